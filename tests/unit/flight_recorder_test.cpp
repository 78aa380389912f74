// The flight recorder on the stack: fix coding sizes and round trips, the
// IGC rendering of positions, altitudes and events, the security record,
// and a memory that runs full.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "navdata/flight_recorder.h"

namespace {

using namespace flightrec;

// A valid fix with only the basic fields set. Coordinates are in thousandths of a minute, as the
// rendering tests show: 2887038 is 48 × 60000 + 7038 and renders as 4807038N.
loggerBasicFix basicFix(uint32_t t, int32_t lat, int32_t lon, int16_t palt, int16_t galt) {
    loggerBasicFix f;
    f.UTCseconds = t;
    f.lat_TofM = lat;
    f.long_TofM = lon;
    f.valid = 1;
    f.Palt_M = palt;
    f.Galt_M = galt;
    return f;
}

// Copies the basic fields into an extended fix type, so engineering and compass fixes share time,
// position and altitudes with a given basic fix.
template <class Fix>
Fix withBasic(const loggerBasicFix& b) {
    Fix f;
    f.UTCseconds = b.UTCseconds;
    f.lat_TofM = b.lat_TofM;
    f.long_TofM = b.long_TofM;
    f.valid = b.valid;
    f.Palt_M = b.Palt_M;
    f.Galt_M = b.Galt_M;
    return f;
}

loggerEngineeringFix engineeringFix(const loggerBasicFix& b, int g, int tas, int gs, int trk) {
    auto f = withBasic<loggerEngineeringFix>(b);
    f.g_H = int16_t(g);
    f.tas_kph = uint16_t(tas);
    f.trackSpeed_kph = uint16_t(gs);
    f.trackDirectionTrue = uint16_t(trk);
    return f;
}

// The extension values are fixed, so two compass fixes built from different basic fixes differ
// only in the basic fields; 999 and ±99 fill their three-character IGC fields.
loggerCompassEngineeringFix compassFix(const loggerBasicFix& b) {
    auto f = withBasic<loggerCompassEngineeringFix>(b);
    f.g_H = 100;
    f.tas_kph = 90;
    f.trackSpeed_kph = 85;
    f.trackDirectionTrue = 270;
    f.compassTrueHeading = 999;
    f.compassPitchUp = 99;
    f.compassRollLeft = -99;
    return f;
}

// Renders the whole flight into IGC lines and fails the test if rendering reports an error.
std::vector<std::string> renderLines(const FlightRecorder& r) {
    outputIGC_Lines out;
    EXPECT_TRUE(r.render(out));
    return out.lines;
}

// Keeps only the records of one type, picked by their first letter, such as 'B' for fixes.
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, char c) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (!l.empty() && l[0] == c) out.push_back(l);
    return out;
}

// The reference fix: 36000 s is 10:00:00 UTC, and the longitude 380000 is 6 × 60000 + 20000,
// rendered 00620000E.
const loggerBasicFix kBase = basicFix(36000, 2887038, 380000, 1000, 1050);

// ---- coding sizes

TEST(LoggerFixCodingTest, FirstFixIsFullAndASmallStepIsADelta) {
    struct Case {
        const char* kind;
        int full, delta;
    };
    // One second later, with position and altitude steps well inside the delta limits tested next.
    auto nextOf = [](loggerBasicFix f) {
        f.UTCseconds += 1;
        f.lat_TofM += 12;
        f.long_TofM -= 7;
        f.Palt_M += 1;
        f.Galt_M -= 2;
        return f;
    };
    const loggerBasicFix next = nextOf(kBase);
    {
        SCOPED_TRACE("basic");
        // A full basic fix takes 19 bytes and a delta 13. The engineering fields add 12 bytes in
        // full and 4 as a delta (31 and 17), and the compass fields add 4 more each way (35 and
        // 21).
        EXPECT_EQ(kBase.codedSize(nullptr), 19);
        EXPECT_EQ(next.codedSize(&kBase), 13);
    }
    {
        SCOPED_TRACE("engineering");
        const auto a = engineeringFix(kBase, 100, 90, 85, 270);
        const auto b = engineeringFix(next, 102, 91, 84, 271);
        EXPECT_EQ(a.codedSize(nullptr), 31);
        EXPECT_EQ(b.codedSize(&a), 17);
    }
    {
        SCOPED_TRACE("compass");
        const auto a = compassFix(kBase);
        const auto b = compassFix(next);
        EXPECT_EQ(a.codedSize(nullptr), 35);
        EXPECT_EQ(b.codedSize(&a), 21);
    }
}

TEST(LoggerFixCodingTest, WhatForcesAFullFix) {
    struct Case {
        const char* what;
        int dt, dlat, dlon, dpalt, dgalt;
        int expectedSize;
    };
    // A delta holds a time step of 1 to 16 s, a pressure altitude change of −128 to +127 m and
    // position changes of −256 to +255. Anything outside, including a zero or backward time step,
    // falls back to the 19-byte full fix, and a GPS altitude change of 128 already forces it.
    const Case cases[] = {
        {"16 s step", 16, 0, 0, 0, 0, 13},
        {"17 s gap", 17, 0, 0, 0, 0, 19},
        {"same second", 0, 0, 0, 0, 0, 19},
        {"clock back", -1, 0, 0, 0, 0, 19},
        {"climb of 127 m", 1, 0, 0, 127, 0, 13},
        {"climb of 128 m", 1, 0, 0, 128, 0, 19},
        {"sink of 128 m", 1, 0, 0, -128, 0, 13},
        {"sink of 129 m", 1, 0, 0, -129, 0, 19},
        {"GPS climb of 128 m", 1, 0, 0, 0, 128, 19},
        {"latitude +255", 1, 255, 0, 0, 0, 13},
        {"latitude +256", 1, 256, 0, 0, 0, 19},
        {"longitude -256", 1, 0, -256, 0, 0, 13},
        {"longitude -257", 1, 0, -257, 0, 0, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const loggerBasicFix next = basicFix(kBase.UTCseconds + c.dt, kBase.lat_TofM + c.dlat,
                                             kBase.long_TofM + c.dlon, int16_t(kBase.Palt_M + c.dpalt),
                                             int16_t(kBase.Galt_M + c.dgalt));
        EXPECT_EQ(next.codedSize(&kBase), c.expectedSize);
        // Whichever coding was chosen, the fix reads back as it was.
        uint8_t bytes[64];
        // encode returns the bytes written, and decoding against the same previous fix must
        // consume exactly that many.
        const int used = next.encode(bytes, sizeof bytes, &kBase);
        loggerBasicFix back;
        EXPECT_EQ(back.decode(bytes, size_t(used), &kBase), used);
        EXPECT_EQ(back.bRecord(), next.bRecord());
    }
}

TEST(LoggerFixCodingTest, EngineeringDeltaLimits) {
    const auto a = engineeringFix(kBase, 100, 90, 85, 270);
    loggerBasicFix nb = kBase;
    nb.UTCseconds += 1;
    struct Case {
        int g, tas, gs, trk, size;
    };
    // Deltas for g, ground speed and track hold −32 to +31, and for TAS −16 to +15. One step
    // beyond sends the extension in full while the basic part stays a delta, 13 + 12 = 25 bytes.
    const Case cases[] = {
        {131, 105, 116, 301, 17},  // g +31, TAS +15, speed +31, track +31
        {68, 74, 53, 238, 17},     // g -32, TAS -16, speed -32, track -32
        {100, 106, 85, 270, 25},   // TAS +16
        {132, 90, 85, 270, 25},    // g +32
        {100, 90, 85, 302, 25},    // track +32
    };
    for (const Case& c : cases) {
        const auto b = engineeringFix(nb, c.g, c.tas, c.gs, c.trk);
        EXPECT_EQ(b.codedSize(&a), c.size) << c.g << " " << c.tas << " " << c.gs << " " << c.trk;
        uint8_t bytes[64];
        const int used = b.encode(bytes, sizeof bytes, &a);
        loggerEngineeringFix back;
        ASSERT_EQ(back.decode(bytes, size_t(used), &a), used);
        EXPECT_EQ(back.bRecord(), b.bRecord());
    }
}

TEST(LoggerFixCodingTest, PressureAltitudeRangeOfTheFullCoding) {
    struct Case {
        int palt, readBack;
    };
    // 5000 m and the ends of the 13-bit range survive; beyond them the
    // altitude is kept at the nearest end instead of wrapping around.
    const Case cases[] = {{5000, 5000}, {7692, 7692}, {-499, -499}, {-1, -1},
                          {-600, -499}, {7693, 7692}, {9000, 7692}};
    // The 13 bits give 8192 values, −499 to 7692 inclusive. Each fix is encoded with no previous
    // fix, so the full 19-byte coding is the one under test.
    for (const Case& c : cases) {
        const loggerBasicFix f = basicFix(100, 0, 0, int16_t(c.palt), 0);
        uint8_t bytes[32];
        ASSERT_EQ(f.encode(bytes, sizeof bytes, nullptr), 19);
        loggerBasicFix back;
        ASSERT_EQ(back.decode(bytes, sizeof bytes, nullptr), 19);
        EXPECT_EQ(back.Palt_M, c.readBack) << c.palt;
    }
}

TEST(LoggerFixCodingTest, RandomFlightsReadBackFixByFix) {
    // A fixed seed makes the flight repeatable. Steps of up to 20 s, ±300 in position and ±140 m
    // in altitude cross every delta limit above, so full and delta fixes mix.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> step(1, 20), dpos(-300, 300), dalt(-140, 140), small(-40, 40);
    FlightRecorder r;
    // 200000 bytes hold all 2000 fixes even if each one were full: 2000 × 35 = 70000.
    r.setup(200000);
    r.newFlight(FixKind::Compass);
    auto f = compassFix(kBase);
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i) {
        // The time wraps at midnight, so some steps also go backwards in seconds of the day and
        // force a full fix.
        f.UTCseconds = (f.UTCseconds + step(rng)) % 86400;
        f.lat_TofM += dpos(rng);
        f.long_TofM += dpos(rng);
        // Pressure altitude is kept inside the full coding's range, so every fix reads back
        // unchanged; GPS altitude is not clamped.
        f.Palt_M = int16_t(std::clamp(f.Palt_M + dalt(rng), -400, 7000));
        f.Galt_M = int16_t(f.Galt_M + dalt(rng));
        f.g_H = int16_t(std::clamp(f.g_H + small(rng), -500, 900));
        f.tas_kph = uint16_t(std::clamp(f.tas_kph + small(rng), 0, 300));
        f.trackSpeed_kph = uint16_t(std::clamp(f.trackSpeed_kph + small(rng), 0, 300));
        f.trackDirectionTrue = uint16_t((f.trackDirectionTrue + small(rng) + 360) % 360);
        ASSERT_TRUE(r.addFix(f));
        expected.push_back(f.bRecord());
    }
    EXPECT_EQ(linesStartingWith(renderLines(r), 'B'), expected);
}

// ---- rendering

TEST(IgcRenderingTest, CoordinatesAndAltitudes) {
    struct Case {
        int32_t lat, lon;
        int16_t palt, galt;
        const char* expected;
    };
    // −10799999 is 179 × 60000 + 59999, rendered 17959999W. Altitudes take five characters, with a
    // leading minus when negative.
    const Case cases[] = {
        {2887038, 691000, 1000, 1050, "B1000004807038N01131000EA0100001050"},
        {2887038, -691000, 1000, 1050, "B1000004807038N01131000WA0100001050"},
        {-2653000, -10799999, -5, -12, "B1000004413000S17959999WA-0005-0012"},
        {0, 0, 0, 0, "B1000000000000N00000000EA0000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basicFix(36000, c.lat, c.lon, c.palt, c.galt).bRecord(), c.expected);
    // 86399 s is 23:59:59, and 60000 is exactly one degree. An invalid fix is marked V instead of
    // A.
    loggerBasicFix invalid = basicFix(86399, 60000, 60000, 0, 0);
    invalid.valid = 0;
    EXPECT_EQ(invalid.bRecord(), "B2359590100000N00100000EV0000000000");
}

TEST(IgcRenderingTest, ExtensionsAndTheirIRecords) {
    std::string i;
    EXPECT_FALSE(loggerBasicFix().iRecord(i));
    const auto e = engineeringFix(kBase, -35, 95, 110, 7);
    ASSERT_TRUE(e.iRecord(i));
    // The extensions start right after the 35-character B record: GGH 36–39, TAS 40–42, GSP 43–45,
    // TRT 46–48. g is rendered with its sign, so −35 becomes -035.
    EXPECT_EQ(i, "I043639GGH4042TAS4345GSP4648TRT");
    EXPECT_EQ(e.bRecord(), "B1000004807038N00620000EA0100001050-035095110007");
    // firstFreeByte is the one-based position after the last extension: the B record here is 48
    // characters, so it is 49.
    EXPECT_EQ(int(e.bRecord().size()) + 1, e.firstFreeByte());

    const auto c = compassFix(kBase);
    ASSERT_TRUE(c.iRecord(i));
    // The compass fields follow at 49–57, and CMP and CMR carry their sign.
    EXPECT_EQ(i, "I073639GGH4042TAS4345GSP4648TRT4951CMT5254CMP5557CMR");
    EXPECT_EQ(c.bRecord(), "B1000004807038N00620000EA0100001050+100090085270999+99-99");
    EXPECT_EQ(int(c.bRecord().size()) + 1, c.firstFreeByte());
}

TEST(IgcRenderingTest, HeaderLines) {
    FlightRecorder r;
    r.setup(1000);
    r.newFlight(FixKind::Basic);
    // Each setter adds its own H line, and the serial number is rendered zero-padded to five
    // digits in the A record.
    r.setSerialNumber(123);
    r.setDate(150717);
    r.setPilotName("MAX MUSTER");
    r.setGliderType("ASW 19");
    r.setCompetitionId("1G");
    r.setAltimeterSetting(101325);
    ASSERT_TRUE(r.addFix(kBase));
    const std::vector<std::string> expected = {
        "AZVQ00123ZEVA KV-42",   "HFDTE150717",
        "HFFXA050",              "HFPLTPILOT: MAX MUSTER",
        "HFGTYGLIDERTYPE: ASW 19", "HFCID COMPETITIONID: 1G",
        "HFDTM100GPSDATUM: WGS-84", "HFATS101325",
        "B1000004807038N00620000EA0100001050",
    };
    EXPECT_EQ(renderLines(r), expected);
    // Datum code 7 has no known name, so its line carries the code and a question mark, where the
    // default renders 100 and WGS-84.
    r.setDatumCode(7);
    EXPECT_EQ(renderLines(r)[6], "HFDTM007GPSDATUM: ?");
}

TEST(IgcRenderingTest, EventsAmongTheFixes) {
    FlightRecorder r;
    r.setup(2000);
    r.newFlight(FixKind::Basic);
    auto fixAt = [&](uint32_t t) { ASSERT_TRUE(r.addFix(basicFix(t, 2887038, 380000, 1000, 1050))); };
    // Event and fix as a cycle writes them: the events of a fix first.
    ASSERT_TRUE(r.addEvent(99, EV_EON, ""));         // before the first fix
    fixAt(100);
    ASSERT_TRUE(r.addEvent(102, EV_PEV, "Pilot event button"));  // same second as the next fix
    fixAt(102);
    ASSERT_TRUE(r.addEvent(103, EV_STA, "Pilot confirmed START"));  // between two fixes
    // addEvent accepts this EV_NUL event, yet no line for it appears in the expected output.
    ASSERT_TRUE(r.addEvent(103, EV_NUL, "dropped"));
    fixAt(104);
    ASSERT_TRUE(r.addEvent(106, EV_EOF, ""));  // after the last fix
    const auto lines = renderLines(r);
    // The first 8 lines are the A and H records, as in the header test.
    const std::vector<std::string> body(lines.begin() + 8, lines.end());
    // Event times render as hhmmss, so 99 s becomes 000139. Each event appears just before the fix
    // that was added after it.
    const std::vector<std::string> expected = {
        "E000139EON",
        "B0001404807038N00620000EA0100001050",
        "E000142PEVPilot event button",
        "B0001424807038N00620000EA0100001050",
        "E000143STAPilot confirmed START",
        "B0001444807038N00620000EA0100001050",
        "E000146EOF",
    };
    EXPECT_EQ(body, expected);
}

TEST(IgcRenderingTest, AFlightOverMidnightKeepsItsEventsInPlace) {
    FlightRecorder r;
    r.setup(2000);
    r.newFlight(FixKind::Basic);
    // The event at 1 s is rendered after the 23:59:58 fix and before the 00:00:01 one, so the wrap
    // of the day does not move it to the start of the flight.
    ASSERT_TRUE(r.addFix(basicFix(86398, 0, 0, 0, 0)));
    ASSERT_TRUE(r.addEvent(1, EV_PEV, "x"));
    ASSERT_TRUE(r.addFix(basicFix(1, 0, 0, 0, 0)));
    ASSERT_TRUE(r.addFix(basicFix(3, 0, 0, 0, 0)));
    const auto lines = renderLines(r);
    const std::vector<std::string> body(lines.begin() + 8, lines.end());
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0].substr(0, 7), "B235958");
    EXPECT_EQ(body[1], "E000001PEVx");
    EXPECT_EQ(body[2].substr(0, 7), "B000001");
}

TEST(IgcRenderingTest, EventTextIsCutTo39Characters) {
    FlightRecorder r;
    r.setup(500);
    r.newFlight(FixKind::Basic);
    ASSERT_TRUE(r.addFix(kBase));
    ASSERT_TRUE(r.addEvent(36000, EV_PEV, std::string(50, 'x')));
    // The event shares the fix's second yet is rendered first, right after the 8 header lines, and
    // its 50-character text is cut to 39.
    EXPECT_EQ(renderLines(r)[8], "E100000PEV" + std::string(39, 'x'));
}

// ---- security record

// The digest rule written out here on its own: MD5 over each counted line
// followed by a byte of its length.
std::string independentDigest(const std::vector<std::string>& lines) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    for (const std::string& l : lines) {
        // The same selection WhichLinesCount expects from IGC_MD5_digest::counts with ZVQ: G
        // lines, H lines other than HF, L lines other than LZVQ, and empty lines are left out.
        if (l.empty() || l[0] == 'G' || (l[0] == 'H' && l.substr(0, 2) != "HF") ||
            (l[0] == 'L' && l.substr(0, 4) != "LZVQ"))
            continue;
        EVP_DigestUpdate(ctx, l.data(), l.size());
        // After each counted line comes one byte holding its length, which marks where that line
        // ended within the digested stream.
        const unsigned char n = static_cast<unsigned char>(l.size());
        EVP_DigestUpdate(ctx, &n, 1);
    }
    unsigned char md[16];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, md, &len);
    EVP_MD_CTX_free(ctx);
    // The 16 digest bytes become 32 upper-case hex digits, and with the G the record is 33
    // characters.
    std::string hex;
    char buf[3];
    for (unsigned char b : md) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        hex += buf;
    }
    return "G" + hex;
}

TEST(SecurityRecordTest, OnlyAClosedFlightEndsWithItsDigest) {
    FlightRecorder r;
    r.setup(5000);
    r.newFlight(FixKind::Engineering);
    r.setPilotName("PILOT");
    for (uint32_t t = 0; t < 20; ++t) ASSERT_TRUE(r.addFix(engineeringFix(basicFix(3600 + 2 * t, 100 * t, 0, 500, 520), 100, 80, 85, 10)));
    ASSERT_TRUE(r.addEvent(3610, EV_PEV, "Pilot event button"));
    const auto open = renderLines(r);
    // An open flight has no G record yet.
    EXPECT_NE(open.back()[0], 'G');
    EXPECT_FALSE(r.isClosed());

    ASSERT_TRUE(r.closeFlight());
    const auto closed = renderLines(r);
    ASSERT_EQ(closed.size(), open.size() + 1);
    // The digest covers exactly the open flight's lines, so nothing rendered only on closing
    // enters it.
    EXPECT_EQ(closed.back(), independentDigest(open));
    EXPECT_EQ(closed.back().size(), 33u);

    // Closing again gives the same record (the G line itself is left out).
    ASSERT_TRUE(r.closeFlight());
    EXPECT_EQ(renderLines(r).back(), closed.back());
}

TEST(SecurityRecordTest, WhichLinesCount) {
    struct Case {
        const char* line;
        bool counts;
    };
    const Case cases[] = {{"", false},          {"G0123", false},      {"HFDTE150717", true},
                          {"HPPLTPILOT:", false}, {"H", false},        {"LZVQremark", true},
                          {"LXXXremark", false},  {"B1000004807038N", true}, {"E000139EON", true}};
    // The three letters passed in decide which L records count. A lone H counts no more than an HP
    // line does.
    for (const Case& c : cases) EXPECT_EQ(IGC_MD5_digest::counts(c.line, "ZVQ"), c.counts) << c.line;
}

// ---- memory

TEST(FlightMemoryTest, AFullMemoryKeepsWhatWasStoredReadable) {
    FlightRecorder r;
    r.setup(200);
    r.newFlight(FixKind::Engineering);
    // 31 bytes for the first fix, then 17 per second: 10 fixes take 184 bytes.
    int stored = 0;
    std::vector<std::string> expected;
    for (uint32_t t = 0; t < 30; ++t) {
        const auto f = engineeringFix(basicFix(1000 + t, 50 * t, 0, 300, 320), 100, 80, 85, 10);
        if (r.addFix(f)) {
            ++stored;
            expected.push_back(f.bRecord());
        }
    }
    // An eleventh fix would need 184 + 17 = 201 bytes, one more than the 200 set up, so it and
    // every later fix are refused and 16 bytes stay free.
    EXPECT_EQ(stored, 10);
    EXPECT_EQ(r.header().fixCount, 10);
    EXPECT_TRUE(r.memoryFull());
    EXPECT_EQ(r.freeBytes(), 200u - 184u);
    // An event that would still fit is not stored after the memory ran full.
    EXPECT_FALSE(r.addEvent(1100, EV_PEV, ""));
    EXPECT_EQ(r.header().eventCount, 0);
    // Closing still succeeds on a full memory: the fixes stored before it render unchanged,
    // followed by the G record.
    ASSERT_TRUE(r.closeFlight());
    const auto lines = renderLines(r);
    EXPECT_EQ(linesStartingWith(lines, 'B'), expected);
    EXPECT_EQ(lines.back()[0], 'G');
}

TEST(FlightMemoryTest, EventsFillFromTheTop) {
    FlightRecorder r;
    r.setup(100);
    r.newFlight(FixKind::Basic);
    ASSERT_TRUE(r.addFix(kBase));
    // 100 bytes less the 19 of the full first fix.
    EXPECT_EQ(r.freeBytes(), 81u);
    ASSERT_TRUE(r.addEvent(36000, EV_PEV, "Pilot event button"));  // 18 + 9
    EXPECT_EQ(r.freeBytes(), 54u);
    ASSERT_TRUE(r.addEvent(36001, EV_PEV, std::string(39, 'e') + "and more"));  // cut to 39: 48
    EXPECT_EQ(r.freeBytes(), 6u);
    // An event takes 9 bytes even with no text, more than the 6 left, so it is refused and the
    // memory counts as full.
    EXPECT_FALSE(r.addEvent(36002, EV_EON, ""));
    EXPECT_EQ(r.header().eventCount, 2);
    EXPECT_TRUE(r.memoryFull());
}

TEST(FlightMemoryTest, NewFlightAndEraseStartEmpty) {
    FlightRecorder r;
    r.setup(1000);
    r.newFlight(FixKind::Compass);
    ASSERT_TRUE(r.addFix(compassFix(kBase)));
    ASSERT_TRUE(r.closeFlight());
    EXPECT_TRUE(r.hasFlight());

    // A new flight drops the closed one, and its whole memory is free again.
    r.newFlight(FixKind::Basic);
    EXPECT_FALSE(r.hasFlight());
    EXPECT_FALSE(r.isClosed());
    EXPECT_EQ(r.freeBytes(), 1000u);
    ASSERT_TRUE(r.addFix(kBase));
    EXPECT_EQ(r.freeBytes(), 1000u - 19u);  // the first fix of a flight is full

    r.setAltimeterSetting(99000);
    // erase resets the header: the altimeter setting becomes 101324 rather than the 99000 set
    // before, and the fix count goes to zero.
    r.erase();
    EXPECT_EQ(r.header().altimeterSetting, 101324);
    EXPECT_EQ(r.header().kind, FixKind::Basic);
    EXPECT_EQ(r.header().fixCount, 0);
}

TEST(FlightMemoryTest, ArbitraryBytesRenderWithoutReadingOutside) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    // 200 rounds of random memory under a header that claims 1000 fixes and 1000 events, far more
    // than 300 bytes can hold. The three fix kinds are tried in turn, with two further sizes drawn
    // from 0 to 255.
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> memory(300);
        for (auto& b : memory) b = uint8_t(byte(rng));
        FlightHeader h;
        h.kind = FixKind(round % 3);
        h.fixCount = 1000;
        h.eventCount = 1000;
        outputIGC_Lines out;
        EXPECT_TRUE(renderFlightMemory(h, memory.data(), memory.size(), size_t(byte(rng)), size_t(byte(rng)),
                                       out, nullptr));
        // Rendering must still report success, and every character it produces must be printable
        // ASCII, 0x20 to 0x7E.
        for (const std::string& l : out.lines)
            for (char c : l) ASSERT_TRUE(c >= 0x20 && c <= 0x7e) << l;
    }
}

}  // namespace
