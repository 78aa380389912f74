// The IGC reader on files as they come: any line end, byte order marks and
// UTF-16, extensions that do not fit, and times that jump about.
#include <gtest/gtest.h>

#include "replay/igc_reader.h"

namespace {

using igcreplay::IgcFlight;
using igcreplay::readIgc;

const std::vector<std::string> kRecords = {
    "AXXX test", "HFDTE150717", "I013638TAS", "B1018264830895N00138319EA0009200191101",
    "B1018304830899N00138400EA0009400193102"};

std::string joined(const std::string& lineEnd) {
    std::string text;
    for (const std::string& r : kRecords) text += r + lineEnd;
    return text;
}

std::string utf16(const std::string& text, bool bigEndian, bool mark) {
    std::string out;
    if (mark) out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

TEST(IgcReaderFormatTest, AnyLineEndMarkAndEncodingReadsTheSameFixes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"LF", joined("\n"), {}},
        {"CR LF", joined("\r\n"), {}},
        {"CR", joined("\r"), {}},
        {"no final line end", joined("\n").substr(0, joined("\n").size() - 1), {}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + joined("\r\n"), {}},
        {"UTF-16 with mark", utf16(joined("\r\n"), false, true), {"UTF-16 text read as ASCII"}},
        {"UTF-16 without mark", utf16(joined("\r\n"), false, false), {"UTF-16 text read as ASCII"}},
        {"UTF-16 big-endian", utf16(joined("\n"), true, true), {"UTF-16 (big-endian) text read as ASCII"}},
    };
    for (const Case& c : cases) {
        const IgcFlight f = readIgc(c.bytes);
        ASSERT_EQ(f.fixes.size(), 2u) << c.name;
        EXPECT_TRUE(f.hasDate) << c.name;
        EXPECT_EQ(f.fixes[1].time, 1500113910) << c.name;  // 2017-07-15 10:18:30 UTC
        EXPECT_DOUBLE_EQ(f.fixes[1].trueAirspeedKmh, 102) << c.name;
        EXPECT_EQ(f.fixes[1].line, 5) << c.name;
        EXPECT_EQ(f.problems, c.problems) << c.name;
    }
}

// An I record that does not describe the B records is reported once, and
// the fixes are kept without their extensions.
TEST(IgcReaderFormatTest, ExtensionsThatDoNotFit) {
    struct Case {
        const char* name;
        const char* iRecord;
        std::vector<std::string> problems;
        double tas;
    };
    const Case cases[] = {
        {"beyond the B records", "I023638FXA6264GSP",
         {"line 2: I record does not fit the B records: their extensions are ignored"}, -1},
        {"count larger than the record", "I033638FXA3942TAS",
         {"line 2: malformed I record: the B records' extensions are ignored"}, -1},
        {"overlapping fields", "I023640FXA3942TAS",
         {"line 2: malformed I record: the B records' extensions are ignored"}, -1},
        {"a 19-digit TAS field", "I013654TAS", {"line 2: TAS extension of 19 digits ignored"}, -1},
        {"TAS in tenths", "I023638FXA3942TAS", {}, 10.2},
    };
    for (const Case& c : cases) {
        std::string igc = std::string("HFDTE150717\n") + c.iRecord + "\n";
        for (int s = 0; s < 500; ++s) {
            char b[80];
            std::snprintf(b, sizeof b, "B10%02d%02d4830895N00138319EA00092001910100102%s\n", s / 60, s % 60,
                          "9999999999999999999");
            igc += b;
        }
        const IgcFlight f = readIgc(igc);
        EXPECT_EQ(f.fixes.size(), 500u) << c.name;
        EXPECT_EQ(f.problems, c.problems) << c.name;
        EXPECT_DOUBLE_EQ(f.fixes.back().trueAirspeedKmh, c.tas) << c.name;
    }
}

// A file of bad lines gives a short report: ten lines of each kind, then a count.
TEST(IgcReaderFormatTest, RepeatedProblemsAreCounted) {
    std::string igc = "HFDTE150717\nB1018264830895N00138319EA0009200191\n";
    for (int i = 0; i < 3436; ++i) igc += "B10182x\n";
    const IgcFlight f = readIgc(igc);
    ASSERT_EQ(f.problems.size(), 11u);
    EXPECT_EQ(f.problems[0], "line 3: malformed B record skipped");
    EXPECT_EQ(f.problems[9], "line 12: malformed B record skipped");
    EXPECT_EQ(f.problems[10], "3426 more lines: malformed B record skipped");
}

std::string bRecord(const char* hhmmss) { return std::string("B") + hhmmss + "4830895N00138319EA0009200191\n"; }

// Times that go back or jump far ahead: midnight only when the step across it
// is short, a far jump only when the next fix carries on from it.
TEST(IgcReaderTimeTest, BackwardsAndHugeSteps) {
    struct Case {
        const char* name;
        std::vector<const char*> times;
        int64_t span;  // seconds from the first fix kept to the last
        size_t kept;
        size_t problems;
    };
    const Case cases[] = {
        {"two times half a day apart, alternating",
         {"000000", "120001", "000000", "120001", "000000", "120001"}, 0, 1, 5},
        {"across midnight", {"235958", "000003", "000008"}, 10, 3, 0},
        {"back by an hour and a second", {"120000", "105959"}, 0, 1, 1},
        {"a gap of two hours that the recording carries on from", {"100000", "120000", "120004"}, 7204, 3, 1},
        {"one fix two hours ahead", {"100000", "120000", "100004"}, 4, 2, 1},
        {"a repeated time", {"100000", "100000", "100004"}, 4, 2, 1},
    };
    for (const Case& c : cases) {
        std::string igc = "HFDTE150717\n";
        for (const char* t : c.times) igc += bRecord(t);
        const IgcFlight f = readIgc(igc);
        ASSERT_EQ(f.fixes.size(), c.kept) << c.name;
        EXPECT_EQ(f.fixes.back().time - f.fixes.front().time, c.span) << c.name;
        EXPECT_EQ(f.problems.size(), c.problems) << c.name;
    }
}

// A new date record after the fixes starts the next day; and however the
// times go, the flight is cut a day after its first fix.
TEST(IgcReaderTimeTest, NewDateAndTheOneDayLimit) {
    const IgcFlight nextDay = readIgc("HFDTE150717\n" + bRecord("235000") + "HFDTE160717\n" + bRecord("000500"));
    ASSERT_EQ(nextDay.fixes.size(), 2u);
    EXPECT_EQ(nextDay.fixes[1].time - nextDay.fixes[0].time, 15 * 60);

    std::string days = "HFDTE150717\n";
    for (int day = 0; day < 4; ++day)
        for (const char* t : {"000000", "004000", "012000", "020000", "024000", "032000", "040000", "044000",
                              "052000", "060000", "064000", "072000", "080000", "084000", "092000", "100000",
                              "104000", "112000", "120000", "124000", "132000", "140000", "144000", "152000",
                              "160000", "164000", "172000", "180000", "184000", "192000", "200000", "204000",
                              "212000", "220000", "224000", "232000"})
            days += bRecord(t);
    const IgcFlight f = readIgc(days);
    EXPECT_LE(f.fixes.back().time - f.fixes.front().time, igcreplay::kMaxFlightSeconds);
    EXPECT_GE(f.fixes.back().time - f.fixes.front().time, igcreplay::kMaxFlightSeconds - 2400);
    ASSERT_FALSE(f.problems.empty());
    EXPECT_NE(f.problems.front().find("B record beyond the first 24 hours ignored"), std::string::npos);
}

}  // namespace
