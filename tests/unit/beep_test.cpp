/*
 * Checks every beep kind from -1 to 7, then the SOS beep, against the test host's log lines in
 * order. Kinds 0 to 6 each log one sound by name. The two out-of-range kinds log an error followed
 * by the unknown sound. The SOS beep logs that it should not happen in simulation.
 */
#include "core/beep.h"

#include <gtest/gtest.h>

#include "test_host.h"

namespace {

class BeepTest : public InstrumentTest {};

TEST_F(BeepTest, EachKindIsLoggedByName) {
    for (int kind = -1; kind <= 7; ++kind) beep(kind);
    sosBeep();
    EXPECT_EQ(testHost.lines, (std::vector<std::string>{
                                  "& Unrecognized beep type: -1",
                                  ";Triggering UNKNOWN_BEEP sound",
                                  ";Triggering QUESTION_BEEP sound",
                                  ";Triggering FINAL_GLIDE_BEEP sound",
                                  ";Triggering LIFT_ALERT_BEEP sound",
                                  ";Triggering ACK_BEEP sound",
                                  ";Triggering NACK_BEEP sound",
                                  ";Triggering ERROR_BEEP sound",
                                  "& Unrecognized beep type: 7",
                                  ";Triggering UNKNOWN_BEEP sound",
                                  "& SOS beep shouldn't happen in simulation",
                              }));
}

}  // namespace
