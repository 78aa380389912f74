// Sensor, GPS, display, database and system commands: what reaches the input
// records and the backends, and the texts of their refusals.
#include <cstdio>
#include <string>
#include <vector>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "simcmd_test_support.h"

namespace {

// Records what the backends were asked.
struct Calls {
    std::vector<std::string> log;
    void add(const std::string& s) { log.push_back(s); }
};
Calls calls;

uint16_t fromHeight(int32_t cm) {
    calls.add("height " + std::to_string(cm));
    return 0x0ABC;
}
uint16_t fromVario(double mps) {
    char text[40];
    std::snprintf(text, sizeof text, "vario %.2f", mps);
    calls.add(text);
    return 0x0811;
}
uint16_t fromG(double g) {
    calls.add("g " + std::to_string(int(g * 10)));
    return 0x0222;
}
uint16_t fromIndicated(int32_t ias) {
    calls.add("ias " + std::to_string(ias));
    return 0x0333;
}
int32_t indicatedFromCalibrated(int32_t cas) { return cas + 2777; }
int32_t indicatedFromPitot(uint16_t) { return 100 * 2777; }
int32_t calibratedFromIndicated(int32_t ias) { return ias; }
double tasMps() { return 30.0; }
double sinkMps(double) { return 0.75; }
void fix(bool valid, int32_t x, int32_t y, bool withTrack, int32_t track, int32_t speed) {
    char text[120];
    std::snprintf(text, sizeof text, "fix %d %d %d %d %d %d", valid, x, y, withTrack, track, speed);
    calls.add(text);
}
void redirect(int port, FILE* in, FILE* out) {
    calls.add("redirect " + std::to_string(port) + (in ? " in" : " -") + (out ? " out" : " -"));
}
const char* loader(const char* name) {
    calls.add(std::string("load ") + name);
    return std::string(name) == "bad.ndb" ? "& Could not read bad.ndb" : nullptr;
}
bool eps(const char* name) { return std::string(name) != "fail.eps"; }

class InputCommandTest : public SimcmdTest {
protected:
    void SetUp() override {
        SimcmdTest::SetUp();
        calls.log.clear();
        sensorInput = {};
        CommandBackends& b = commandBackends;
        b.sensorFromHeight = fromHeight;
        b.sensorFromTrueVario = fromVario;
        b.gSensorFromIndicatedG = fromG;
        b.pitotFromIndicatedAirspeed = fromIndicated;
        b.indicatedFromCalibratedAirspeed = indicatedFromCalibrated;
        b.indicatedAirspeedFromPitot = indicatedFromPitot;
        b.calibratedFromIndicatedAirspeed = calibratedFromIndicated;
        b.tasFactor = [] { return 1.25; };
        b.trueAirspeedMps = tasMps;
        b.polarSinkMps = sinkMps;
        b.gpsSimulatedFix = fix;
        b.gpsRedirectStream = redirect;
        b.loadNavigationDatabase = loader;
        b.writeEps = eps;
    }
};

TEST_F(InputCommandTest, AnalogInputsGoThroughTheConversions) {
    EXPECT_EQ(run("I A 500.5"), "<ok>");
    EXPECT_EQ(sensorInput.staticPressure.raw, 0x0ABC);
    EXPECT_EQ(sensorInput.staticPressure.changed, INPUT_NEW);
    run("i p 100");
    EXPECT_EQ(sensorInput.pitot.raw, 0x0333);
    run("I V -2.1");
    EXPECT_EQ(sensorInput.vario.raw[0], 0x0811);
    EXPECT_EQ(sensorInput.vario.raw[1], 0x0811);
    EXPECT_EQ(sensorInput.vario.changed, INPUT_NEW);
    run("I G 1.5");
    EXPECT_EQ(sensorInput.gMeter.raw, 0x0222);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"height 50050", "ias 277700", "vario -2.10",
                                                   "g 15"}));
}

TEST_F(InputCommandTest, BatteryAndTemperatureSetVariables) {
    run("I B 12.5");
    EXPECT_EQ(voltage.value, 12500);
    EXPECT_EQ(voltage.valueChanged, CHG_ALL);
    run("I T -3.25");
    for (NAV_Variable* v : {&OAT, &lcd_temperature, &sensor_temperature}) {
        EXPECT_EQ(v->value, -325);
        EXPECT_EQ(v->valueChanged, CHG_ALL);
    }
    run("I B 1e300");  // absurd input saturates instead of overflowing
    EXPECT_EQ(voltage.value, BIG_AMNT);
    run("I B nan");
    EXPECT_EQ(voltage.value, 0);
}

TEST_F(InputCommandTest, HexInputsAreRawValues) {
    EXPECT_EQ(run("IX A 1000"), "<ok>");
    EXPECT_EQ(sensorInput.staticPressure.raw, 0x1000);
    run("IX A 12345");  // only the low 16 bits
    EXPECT_EQ(sensorInput.staticPressure.raw, 0x2345);
    run("ix g 8f0");
    EXPECT_EQ(sensorInput.gMeter.raw, 0x8F0);
    run("IX P FFF");
    EXPECT_EQ(sensorInput.pitot.raw, 0xFFF);
    run("IX S 960");
    EXPECT_EQ(sensorInput.temperature.raw, 0x960);
    run("I X V 7ff");
    EXPECT_EQ(sensorInput.vario.raw[0], 0x7FF);
    EXPECT_EQ(sensorInput.vario.raw[1], 0x7FF);

    sensorInput.pitot = {};
    EXPECT_EQ(run("IX P 1000"),
              "Positive 12-bit hex numbers only.\nLargest value allowed is hex FFF.\nCommand ignored");
    EXPECT_EQ(run("IX P -1"), firstLine(run("IX P 1000")) + "\nLargest value allowed is hex FFF.\nCommand ignored");
    EXPECT_EQ(sensorInput.pitot.changed, 0);
}

TEST_F(InputCommandTest, ForcingWritesTheSensorsAndSaysSo) {
    mc_glide_cal_airspeed.value = 120 * 2777;
    EXPECT_EQ(run("F F"), "<ok>");
    EXPECT_EQ(sensorInput.pitot.raw, 0x0333);
    EXPECT_EQ(calls.log.back(), "ias " + std::to_string(121 * 2777));
    EXPECT_TRUE(testHost.hasLine("; Indicated Airspeed forced to 120 kmh"));
    // The fake reads the pitot back as 100 km/h: the mismatch is reported.
    EXPECT_TRUE(testHost.hasLine("& Airspeed mismatch: calibrated 100 should match indicated 120"));

    EXPECT_EQ(run("f v"), "<ok>");
    EXPECT_EQ(sensorInput.vario.raw[0], 0x0811);
    EXPECT_EQ(calls.log.back(), "vario -0.75");
    EXPECT_TRUE(testHost.hasLine("; Vario forced to -0.75 mps true"));
    EXPECT_FALSE(testHost.hasLine("; Setting trueSink from TAS: 30.000000"));

    run("D D 1");
    run("F V");
    run("F F");
    EXPECT_TRUE(testHost.hasLine("; true sink: 0.750000 meters/sec"));
    EXPECT_TRUE(testHost.hasLine("; Setting trueSink from TAS: 30.000000"));
    EXPECT_TRUE(testHost.hasLine("; MC sink sensor 2065 hex 811 true rate -0.750000"));
    EXPECT_TRUE(testHost.hasLine("; Setting MC STF airspeed=120 kmh, sensor=819 decimal = x333"));
    EXPECT_TRUE(testHost.hasLine(";   TAS=150 kmh, CAS=120 kmh"));
}

TEST_F(InputCommandTest, WithoutBackendsSensorCommandsSucceedWithoutEffect) {
    commandBackends = CommandBackends{};
    for (const char* line : {"I A 500", "I P 100", "I V 1", "I G 1", "F F", "F V", "T 5",
                             "G P 1 2", "G X", "L x.ndb", "D P x.eps", "Q D", "R", "S", "M"})
        EXPECT_EQ(run(line), "<ok>") << line;
    EXPECT_EQ(sensorInput.staticPressure.changed, 0);
    EXPECT_EQ(sensorInput.pitot.changed, 0);
    EXPECT_EQ(sensorInput.vario.changed, 0);
}

TEST_F(InputCommandTest, GpsFixesInCentimetresAndTrackOnlyWithSpeed) {
    run("G P 10.0 12.5");
    run("g m -1 2 90");
    run("G P 1 2 90 100");
    EXPECT_EQ(calls.log, (std::vector<std::string>{"fix 1 1000000 1250000 0 0 0",
                                                   "fix 0 -100000 200000 0 0 0",
                                                   "fix 1 100000 200000 1 9000 277700"}));
}

TEST_F(InputCommandTest, GpsFilesAreOpenedClosedAndHandedToTheStream) {
    writeFile("fix.nmea", "$GPRMC\r\n");
    EXPECT_EQ(run("G F " + path("fix.nmea")), "<ok>");
    EXPECT_EQ(run("G L " + path("out.nmea")), "<ok>");
    EXPECT_EQ(run("G 1"), "<ok>");
    EXPECT_EQ(run("G 2"), "<ok>");
    EXPECT_EQ(run("G 0"), "<ok>");
    // A failed open still tells the stream: it must not keep the closed file.
    EXPECT_EQ(run("G F " + path("missing.nmea")), "& Could not open " + path("missing.nmea"));
    EXPECT_EQ(run("G F " + dir.string()), "& Could not open " + dir.string());
    EXPECT_EQ(run("G X"), "<ok>");
    EXPECT_EQ(calls.log,
              (std::vector<std::string>{"redirect 255 in -", "redirect 255 in out",
                                        "redirect 0 in out", "redirect 1 in out",
                                        "redirect 255 in out", "redirect 255 - out",
                                        "redirect 255 - out", "redirect 255 - -"}));
    EXPECT_TRUE(std::filesystem::exists(path("out.nmea")));
}

TEST_F(InputCommandTest, DisplayControl) {
    run("D D 300");
    EXPECT_EQ(debugOutputLevel, 44);  // the low 8 bits
    run("D D -1");
    EXPECT_EQ(debugOutputLevel, -1);
    run("D F");
    EXPECT_FALSE(displayUpdatesOn);
    run("dn");
    EXPECT_TRUE(displayUpdatesOn);
    run("D S");
    run("D G");
    EXPECT_TRUE(dumpRequests.screen);
    EXPECT_FALSE(dumpRequests.meters);
    EXPECT_TRUE(dumpRequests.graph);
    EXPECT_EQ(run("D P ok.eps"), "<ok>");
    EXPECT_EQ(run("D P fail.eps"), "& Could not open or write fail.eps");
    for (const char* line : {"D 0", "D 1", "D 2", "D Ofile"}) EXPECT_EQ(run(line), "<ok>") << line;
}

TEST_F(InputCommandTest, LoadTakesTheRestOfTheLineUpToAComment) {
    EXPECT_EQ(run("L  my site.ndb   ! the club's file"), "<ok>");
    EXPECT_EQ(calls.log.back(), "load my site.ndb");
    EXPECT_STREQ(lastNdbFileName(), "my site.ndb");
    EXPECT_EQ(run("L bad.ndb"), "& Could not read bad.ndb");
    EXPECT_STREQ(lastNdbFileName(), "my site.ndb");  // only a success is remembered
    // A command uses 200 characters, so the longest name is 198 characters.
    EXPECT_EQ(run("L " + std::string(250, 'n')), "<ok>");
    EXPECT_EQ(calls.log.back(), "load " + std::string(198, 'n'));
}

TEST_F(InputCommandTest, MessageDumpAnnouncesTheTexts) {
    commandBackends.startMessageDump = [] {
        calls.add("dump");
        return 380;
    };
    run("M");
    EXPECT_TRUE(testHost.hasLine("; There are 380 MLT text fragments (x2 languages) to dump..."));
    EXPECT_EQ(calls.log, std::vector<std::string>{"dump"});
}

}  // namespace
