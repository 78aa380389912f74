// The converter as the desktop program and kv42igc call it: IGC text in,
// NMEA and script texts out, with its messages.
#include <gtest/gtest.h>

#include "replay/igc_replay.h"

namespace {

using igcreplay::convertIgcFlight;
using igcreplay::ReplayOptions;
using igcreplay::ReplayResult;

ReplayOptions optionsFor(const std::string& igc, const std::string& nmeaName = "flight.nmea") {
    ReplayOptions o;
    o.igcText = igc;
    o.igcName = "flight.igc";
    o.nmeaName = nmeaName;
    return o;
}

const char* const kTwoFixes =
    "HFDTE150717\n"
    "B1018264830895N00138319EA0009200191\n"
    "B10182x\n"
    "B1018304830899N00138400EA0009400193\n";

TEST(IgcReplayTest, ConvertsWithItsMessages) {
    const ReplayResult r = convertIgcFlight(optionsFor(kTwoFixes));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.fixes, 2);
    EXPECT_EQ(r.seconds, 5);
    EXPECT_EQ(r.messages, std::vector<std::string>{"line 3: malformed B record skipped"});
    EXPECT_NE(r.scriptText.find("\nG F flight.nmea\n"), std::string::npos);
    EXPECT_NE(r.nmeaText.find("$GPRMC,101826,"), std::string::npos);
}

TEST(IgcReplayTest, NoFixesIsAnErrorWithTheReasons) {
    const ReplayResult r = convertIgcFlight(optionsFor("HFDTE150717\nBgarbage\n"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "no fixes");
    EXPECT_EQ(r.messages, std::vector<std::string>{"line 2: malformed B record skipped"});
    EXPECT_TRUE(r.nmeaText.empty());
    EXPECT_TRUE(r.scriptText.empty());
}

// The command language ends a file name at the first blank, so a name the
// script could not open is refused rather than written.
TEST(IgcReplayTest, NmeaNamesTheScriptCannotOpenAreRefused) {
    for (const char* name : {"my flight.nmea", "", "tab\tname.nmea", "line\nbreak.nmea"}) {
        const ReplayResult r = convertIgcFlight(optionsFor(kTwoFixes, name));
        EXPECT_FALSE(r.ok) << name;
        EXPECT_NE(r.error.find("G F command cannot name"), std::string::npos) << name;
        EXPECT_TRUE(r.scriptText.empty());
    }
    EXPECT_TRUE(convertIgcFlight(optionsFor(kTwoFixes, "/tmp/dir/my_flight.nmea")).ok);
}

}  // namespace
