// A restart of the start-interval countdown in flight (FLARM's answer to the
// pilot event) is marked in the flight record as a pilot event; on the
// ground it is not.
#include <gtest/gtest.h>

#include <string>

#include "flight/datalogger.h"
#include "flight_fixture.h"
#include "links/timekeeping.h"
#include "navdata/igc_outputs.h"
#include "simworld/gps_sim.h"

namespace {

class StiRecorderTest : public FlightTest {
protected:
    int32_t xCm = 0;
    void fixes(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            gpsSim_fix(true, xCm, 0, true, 9000, 277700);
            xCm += 2800;
            cycle(1);
        }
    }
    // The E records of the stored flight.
    std::vector<std::string> eventRecords() {
        testHost.lines.clear();
        flightrec::outputIGC_NAV out;
        datalog_recorder().render(out);
        std::vector<std::string> events;
        for (const std::string& line : testHost.lines)
            if (line.rfind("; E", 0) == 0) events.push_back(line.substr(2));
        return events;
    }
};

TEST_F(StiRecorderTest, ARestartInFlightIsMarkedAsAPilotEvent) {
    struct Case {
        const char* where;
        double indicatedKmh;
        bool marked;
    };
    const Case cases[] = {
        {"in flight", 100, true},
        {"at 40 km/h, not flying", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        setIndicatedKmh(c.indicatedKmh);
        fixes(2);
        ASSERT_TRUE(StartDatalogger(3));
        fixes(3);
        sti_restart();
        fixes(3);
        const std::vector<std::string> events = eventRecords();
        if (c.marked) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].substr(7), "PEVPilot event button");
        } else {
            EXPECT_TRUE(events.empty());
        }
        StopDatalogger(false);
    }
}

}  // namespace
