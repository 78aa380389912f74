// Sensor, GPS, display, database and system commands: what reaches the input
// records, the simulated world and the modules, and the texts of their refusals.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/inputs.h"
#include "core/mathpak.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/help_texts.h"
#include "display/dumps.h"
#include "instrument/not_built.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "flight/polar.h"
#include "links/gps_fix.h"
#include "links/gps_state.h"
#include "links/serial_stream.h"
#include "simcmd_test_support.h"
#include "simworld/sensor_sim.h"

namespace {

class InputCommandTest : public SimcmdTest {
protected:
    void SetUp() override {
        SimcmdTest::SetUp();
        // Each test starts with an empty sensor record, so changed is 0 until a command sets it.
        sensorInput = {};
    }
    // The stream on the GPS's port, as the GPS would open it.
    static const SerialStream& openGpsPort() {
        // Opens the GPS's port at 4800 baud, 8 data bits, 1 stop bit and no parity, and returns
        // the stream by reference so later checks see the commands' effects.
        uint8_t handle = nss_initSerialStream(kGpsEmbeddedPort, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        return *nss_stream(handle);
    }
};

TEST_F(InputCommandTest, AnalogInputsGoThroughTheConversions) {
    // I A scales the height by 100 before the conversion: 500.5 becomes 50050.
    EXPECT_EQ(run("I A 500.5"), "<ok>");
    EXPECT_EQ(sensorInput.staticPressure.raw, sensorFromHeight(50050));
    EXPECT_EQ(sensorInput.staticPressure.changed, INPUT_NEW);
    run("i p 100");
    // I P scales the speed by 2777 before the conversion.
    EXPECT_EQ(sensorInput.pitot.raw, pitotFromIndicated(100 * 2777));
    run("I V -2.1");
    EXPECT_EQ(sensorInput.vario.raw[0], sensor_from_true_vario(-2.1));
    // I V writes the same value to both vario channels.
    EXPECT_EQ(sensorInput.vario.raw[1], sensorInput.vario.raw[0]);
    EXPECT_EQ(sensorInput.vario.changed, INPUT_NEW);
    run("I G 1.5");
    EXPECT_EQ(sensorInput.gMeter.raw, indicatedGtoSensor(1.5));
    EXPECT_NE(sensorInput.gMeter.raw, indicatedGtoSensor(1.0));
}

TEST_F(InputCommandTest, BatteryAndTemperatureSetVariables) {
    run("I B 12.5");
    // I B scales volts by 1000: 12.5 gives 12500.
    EXPECT_EQ(voltage.value, 12500);
    EXPECT_EQ(voltage.valueChanged, CHG_ALL);
    run("I T -3.25");
    for (NAV_Variable* v : {&OAT, &lcd_temperature, &sensor_temperature}) {
        // I T scales by 100 and sets all three temperature variables: -3.25 gives -325.
        EXPECT_EQ(v->value, -325);
        EXPECT_EQ(v->valueChanged, CHG_ALL);
    }
    run("I B 1e300");  // absurd input saturates instead of overflowing
    EXPECT_EQ(voltage.value, BIG_AMNT);
    EXPECT_EQ(run("I B nan"), "& I: the value must be a finite number");  // refused, nothing changes
    // The refused NaN leaves the saturated value in place.
    EXPECT_EQ(voltage.value, BIG_AMNT);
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
    // The pitot channel takes at most FFF. Both 1000 and -1 get the same three-line refusal, and
    // the record is not marked changed.
    EXPECT_EQ(run("IX P 1000"),
              "Positive 12-bit hex numbers only.\nLargest value allowed is hex FFF.\nCommand ignored");
    EXPECT_EQ(run("IX P -1"), firstLine(run("IX P 1000")) + "\nLargest value allowed is hex FFF.\nCommand ignored");
    EXPECT_EQ(sensorInput.pitot.changed, 0);
}

TEST_F(InputCommandTest, ForcingWritesTheSensorsAndSaysSo) {
    mc_glide_cal_airspeed.value = 120 * 2777;
    EXPECT_EQ(run("F F"), "<ok>");
    // F F turns the calibrated speed in mc_glide_cal_airspeed into an indicated one and writes the
    // matching pitot reading. At 120 km/h the reading matches, so no mismatch line is logged.
    EXPECT_EQ(sensorInput.pitot.raw, pitotFromIndicated(indicatedFromCalibrated(120 * 2777)));
    EXPECT_TRUE(testHost.hasLine("; Indicated Airspeed forced to 120 kmh"));
    EXPECT_FALSE(testHost.hasLine("& Airspeed mismatch: calibrated 0 should match indicated 120"));
    // 3 km/h is less than half a pitot count of dynamic pressure: the sensor
    // reads back 0 and the command says so.
    mc_glide_cal_airspeed.value = 3 * 2777;
    EXPECT_EQ(run("F F"), "<ok>");
    // The pitot sits at kPitotZero, so the read-back speed is 0 and the mismatch line names both
    // speeds.
    EXPECT_EQ(sensorInput.pitot.raw, kPitotZero);
    EXPECT_TRUE(testHost.hasLine("& Airspeed mismatch: calibrated 0 should match indicated 3"));

    airData.trueAirspeedMps = 30.0;
    // F V forces the vario to the polar's sink at the current true airspeed, with the sign turned
    // so that sinking is negative.
    const double sink = polarSinkAt(30.0);
    char forced[64];
    std::snprintf(forced, sizeof forced, "; Vario forced to %.2f mps true", -sink);
    EXPECT_EQ(run("f v"), "<ok>");
    EXPECT_EQ(sensorInput.vario.raw[0], sensor_from_true_vario(-sink));
    EXPECT_TRUE(testHost.hasLine(forced));
    // Without a debug level set, the trace line is not logged.
    EXPECT_FALSE(testHost.hasLine("; Setting trueSink from TAS: 30.000000"));

    mc_glide_cal_airspeed.value = 120 * 2777;
    // D D 1 turns on the trace lines that the two forcing commands then log.
    run("D D 1");
    run("F V");
    run("F F");
    EXPECT_TRUE(testHost.hasLine("; Setting trueSink from TAS: 30.000000"));
    const unsigned raw = sensorInput.pitot.raw;
    char setting[96];
    std::snprintf(setting, sizeof setting, "; Setting MC STF airspeed=120 kmh, sensor=%u decimal = x%X", raw, raw);
    EXPECT_TRUE(testHost.hasLine(setting));
    char tas[64];
    std::snprintf(tas, sizeof tas, ";   TAS=%ld kmh, CAS=120 kmh",
                  long(int32_t(120 * 2777 * airData.tasFactor) / 2777));
    EXPECT_TRUE(testHost.hasLine(tas));
}

TEST_F(InputCommandTest, SettingsCommandsSaveAndRestoreInEitherCase) {
    // S saves the settings, and r or R restores them, in whichever case the save was given.
    for (const char* save : {"S", "s"}) {
        SCOPED_TRACE(save);
        hght_units.value = 1;
        EXPECT_EQ(run(save), "<ok>");
        hght_units.value = 0;
        EXPECT_EQ(run("r"), "<ok>");
        EXPECT_EQ(hght_units.value, 1);
        hght_units.value = 0;
        EXPECT_EQ(run("R"), "<ok>");
        EXPECT_EQ(hght_units.value, 1);
    }
}

TEST_F(InputCommandTest, GpsFixesInCentimetresAndTrackOnlyWithSpeed) {
    // x and y are in km and become centimetres, so 10.0 gives 1000000, before flatToLatLon turns
    // the flat point into latitude and longitude.
    run("G P 10.0 12.5");
    const LatLon at = flatToLatLon(FlatXY{1000000, 1250000});
    EXPECT_TRUE(gpsFix.positionValid);
    EXPECT_EQ(gpsFix.latitude, at.lat);
    EXPECT_EQ(gpsFix.longitude, at.lon);
    EXPECT_FALSE(gpsFix.speedTrackValid);
    // After G M, neither the position nor the track is valid.
    run("g m -1 2 90");  // a track without a speed does not count
    EXPECT_FALSE(gpsFix.positionValid);
    EXPECT_FALSE(gpsFix.speedTrackValid);
    run("G P 1 2 90 100");
    EXPECT_TRUE(gpsFix.speedTrackValid);
    // The track is kept in hundredths of a degree and the speed is scaled by 2777: 90 gives 9000
    // and 100 gives 277700.
    EXPECT_EQ(gpsFix.track, 9000);
    EXPECT_EQ(gpsFix.groundSpeed, 277700);
}

// Out-of-range fixes never reach the GPS: centimetres beyond 32 bits, a
// track the angle code cannot fold, speeds past what the NMEA input takes.
TEST_F(InputCommandTest, GpsFixesOutOfRangeAreRefused) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"G P 0 0 2147483647 10", "& G: the track must be 0 to 360 degrees"},
        {"G P 0 0 -1 10", "& G: the track must be 0 to 360 degrees"},
        {"G P 0 0 360.1 10", "& G: the track must be 0 to 360 degrees"},
        {"G P 0 0 nan 10", "& G: the track must be 0 to 360 degrees"},
        {"G P 0 0 90 -1", "& G: the speed must be 0 to 185200 km/h"},
        {"G P 0 0 90 185201", "& G: the speed must be 0 to 185200 km/h"},
        {"G P 0 0 90 inf", "& G: the speed must be 0 to 185200 km/h"},
        {"G P 20000.1 0", "& G: x and y must lie within 20000 km of the map origin"},
        {"G M 0 -1e300", "& G: x and y must lie within 20000 km of the map origin"},
        {"G P nan 0 90 10", "& G: x and y must lie within 20000 km of the map origin"},
    };
    // Refused fixes send no message, so the message count stays as it was.
    const auto messages = gpsFix.messageCount;
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.error) << c.line;
    EXPECT_EQ(gpsFix.messageCount, messages);
    // The limits themselves pass: -20000 and 20000 km are -2000000000 and 2000000000 cm, inside
    // int32; 360 degrees is 36000; and 185200 times 2777 is 514300400.
    EXPECT_EQ(run("G P -20000 20000 360 185200"), "<ok>");  // the limits themselves are fine
    const LatLon at = flatToLatLon(FlatXY{-2000000000, 2000000000});
    EXPECT_EQ(gpsFix.latitude, at.lat);
    EXPECT_EQ(gpsFix.longitude, at.lon);
    EXPECT_EQ(gpsFix.track, 36000);
    EXPECT_EQ(gpsFix.groundSpeed, 514300400);
}

// NaN or infinity in any spelling, or an overflow such as 1e999, is refused before it reaches a
// sensor record.
TEST_F(InputCommandTest, SensorValuesMustBeFiniteNumbers) {
    for (const char* line : {"I G nan", "I A inf", "I P -inf", "I V nan", "I B 1e999", "I T NAN"})
        EXPECT_EQ(run(line), "& I: the value must be a finite number") << line;
    EXPECT_EQ(sensorInput.gMeter.changed, 0);
    EXPECT_EQ(sensorInput.staticPressure.changed, 0);
}

TEST_F(InputCommandTest, GpsFilesAreOpenedClosedAndHandedToTheStream) {
    const SerialStream& gps = openGpsPort();
    writeFile("fix.nmea", "$GPRMC\r\n");
    EXPECT_EQ(run("G F " + path("fix.nmea")), "<ok>");
    EXPECT_TRUE(gps.inputFile);
    EXPECT_FALSE(gps.outputFile);
    // G F gives the stream an input file and G L an output file; both stay open until G X.
    EXPECT_EQ(run("G L " + path("out.nmea")), "<ok>");
    EXPECT_TRUE(gps.inputFile && gps.outputFile);
    EXPECT_EQ(gps.pcPort, kNoPort);
    EXPECT_EQ(run("G 1"), "<ok>");
    // G 1 and G 2 connect PC ports 0 and 1, and G 0 disconnects; none of them touches the files.
    EXPECT_EQ(gps.pcPort, 0);
    EXPECT_EQ(run("G 0"), "<ok>");
    EXPECT_EQ(gps.pcPort, kNoPort);
    EXPECT_EQ(run("G 2"), "<ok>");
    EXPECT_EQ(gps.pcPort, 1);
    EXPECT_EQ(run("G 0"), "<ok>");
    EXPECT_TRUE(gps.inputFile && gps.outputFile);
    // A failed open still tells the stream: it must not keep the closed file.
    EXPECT_EQ(run("G F " + path("missing.nmea")), "& Could not open " + path("missing.nmea"));
    EXPECT_FALSE(gps.inputFile);
    EXPECT_TRUE(gps.outputFile);
    // A directory is refused as not a regular file.
    EXPECT_EQ(run("G F " + dir.string()), "& Could not open " + dir.string() + ": not a regular file");
    EXPECT_EQ(run("G X"), "<ok>");
    // G X closes both files, and the output file stays on disk.
    EXPECT_FALSE(gps.inputFile || gps.outputFile);
    EXPECT_TRUE(std::filesystem::exists(path("out.nmea")));
}

TEST_F(InputCommandTest, DisplayControl) {
    run("D D 300");
    // D D keeps the low 8 bits as a signed value: 300 gives 44, and -1 stays -1.
    EXPECT_EQ(debugOutputLevel, 44);  // the low 8 bits
    run("D D -1");
    EXPECT_EQ(debugOutputLevel, -1);
    run("D F");
    EXPECT_FALSE(displayUpdatesOn);
    run("dn");
    // D F stops display updates, and D N, in either case and without a blank, starts them again.
    EXPECT_TRUE(displayUpdatesOn);
    run("D S");
    run("D G");
    EXPECT_TRUE(dumpRequests.screen);
    EXPECT_FALSE(dumpRequests.meters);
    // D S and D G each request their own dump; the meter dump is left alone.
    EXPECT_TRUE(dumpRequests.graph);
    EXPECT_EQ(run("D P " + path("ok.eps")), "<ok>");
    EXPECT_TRUE(std::filesystem::exists(path("ok.eps")));
    const std::string unwritable = path("no_such_dir/fail.eps");
    // D P writes an EPS file at once and reports any path it cannot write.
    EXPECT_EQ(run("D P " + unwritable), "& Could not open or write " + unwritable);
    // The slave display link is not built.
    for (const char* line : {"D 0", "D 1", "D 2", "D Ofile"}) EXPECT_EQ(run(line), kNotInThisBuild) << line;
}

TEST_F(InputCommandTest, LoadTakesTheRestOfTheLineUpToAComment) {
    std::filesystem::copy_file(std::string(KV42_SOURCE_DIR) + "/data/EIFEL.NDB", path("my site.ndb"));
    // The filename runs to a comment or to the end of the line, keeps inner blanks, and drops the
    // blanks around it.
    EXPECT_EQ(run("L  " + path("my site.ndb") + "   ! the club's file"), "<ok>");
    EXPECT_EQ(lastNdbFileName(), path("my site.ndb"));
    EXPECT_NE(run("L " + path("missing.ndb")), "<ok>");
    EXPECT_EQ(lastNdbFileName(), path("my site.ndb"));  // only a success is remembered
    // A command uses 200 characters, so the longest name is 198 characters:
    // what follows is cut off.
    const std::string file = "my site.ndb";
    // Builds a path of exactly 198 characters from ./ steps, so that L, a blank and the name fill
    // 200 characters and the trailing xyz is cut off.
    std::string longName = dir.string() + "/";
    while (longName.size() + file.size() < 198) longName += longName.size() + file.size() + 2 <= 198 ? "./" : "/";
    longName += file;
    ASSERT_EQ(longName.size(), 198u);
    ASSERT_EQ(run("L " + longName + "xyz"), "<ok>");
    EXPECT_EQ(lastNdbFileName(), longName);
}

TEST_F(InputCommandTest, MessageDumpAnnouncesTheTextsAndPostsTheFirst) {
    run("M");
    // One fragment per field help text.
    EXPECT_TRUE(testHost.hasLine("; There are " + std::to_string(helpTextCount) +
                                 " MLT text fragments (x2 languages) to dump..."));
    // M also posts the first help text as the current question.
    EXPECT_EQ(currentQuestion(), allHelpTexts[0]);
}

}  // namespace
