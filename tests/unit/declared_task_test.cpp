// Declared tasks: the C records and zone lines of IGC files, the task
// section of CUP files, their zones in the instrument's terms, and the
// command lines that step a task onto a compiled site.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sitecompiler/cup_task.h"
#include "sitecompiler/igc_task.h"
#include "sitecompiler/task_script.h"

using namespace ndbc;

namespace {

// Degrees, minutes and thousandths of a minute in 1/100 arc-second.
int32_t units(int deg, int min, int thousandths) { return deg * 360000 + min * 6000 + thousandths * 6; }

// Reads a shared test file whole, in binary so CR LF line ends reach the parsers as they are. An
// unopenable file gives an empty string, which the tests below take as the data being absent; an
// empty file looks the same.
std::string readShared(const std::string& name) {
    std::ifstream in(std::string(KV42_SHARED_DATA) + "/" + name, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A latitude is DDMMmmm and a longitude DDDMMmmm, each followed by its hemisphere, with S and W
// negative. For example, 5108483N is 51 degrees, 8 minutes and 483 thousandths, so 51*360000 +
// 8*6000 + 483*6 = 18410898 units.
TEST(IgcTask, CoordinatesAndHemispheres) {
    EXPECT_EQ(parseIgcCoordinate("5108483N", true), units(51, 8, 483));
    EXPECT_EQ(parseIgcCoordinate("4346000S", true), -units(43, 46, 0));
    EXPECT_EQ(parseIgcCoordinate("00659117E", false), units(6, 59, 117));
    EXPECT_EQ(parseIgcCoordinate("17007700W", false), -units(170, 7, 700));
    // In order, these are refused: 60 minutes, 91 degrees, a non-digit, a longitude hemisphere on
    // a latitude, and one digit too few.
    for (const char* bad : {"5160000N", "9100000N", "51084X3N", "5108483E", "510848N"})
        EXPECT_FALSE(parseIgcCoordinate(bad, true)) << bad;
    EXPECT_FALSE(parseIgcCoordinate("18100000E", false));
}

// The C records are the header, the takeoff, three points, one point at 0/0 and the landing at
// 0/0. Line ends mix LF and CR LF, and one name has trailing blanks. Zone 0 has two lines, and the
// LLXVOZ one comes first.
const char kSmallTask[] =
    "AXXX001\n"
    "C150717085720000000000202\r\n"
    "C5050000N00610000ETAKEOFF HOME\r\n"
    "C5108483N00659117EStart Here  \r\n"
    "C5049450N00611217ETP One\r\n"
    "C0000000N00000000ENO POSITION\r\n"
    "C5105867N00702217EGoal\r\n"
    "C0000000N00000000E\r\n"
    "LLXVOZ=-1,Style=2,R1=10000m,A1=180,Line=1\n"
    "LLXVOZ=0,Style=1,R1=500m,A1=45\n"
    "LXCMOZ=0,Style=1,R1=9km,A1=180\n"
    "LLXVOZ=1,Style=3,R1=3.5km,A1=180\n"
    "B1101355206343N00006198WA0058700558\n";

// The takeoff is the first C record after the header, and the landing is the last one.
TEST(IgcTask, ReadsPointsPlacesAndZones) {
    const IgcDeclaredTask t = readIgcTask(kSmallTask);
    ASSERT_TRUE(t.present);
    ASSERT_TRUE(t.takeoff);
    EXPECT_EQ(t.takeoff->name, "TAKEOFF HOME");
    EXPECT_FALSE(t.landing);  // 0/0 is no place
    // The 0/0 point inside the task is dropped rather than kept as a point, which leaves Start
    // Here, TP One and Goal.
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_EQ(t.points[0].name, "Start Here");
    EXPECT_EQ(t.points[0].lat, units(51, 8, 483));
    EXPECT_EQ(t.points[0].lon, units(6, 59, 117));
    EXPECT_EQ(t.points[2].name, "Goal");
    ASSERT_EQ(t.problems.size(), 1u);  // the point without a position
    EXPECT_NE(t.problems[0].find("NO POSITION"), std::string::npos);
    // The first zone line of a number wins over another recorder's form.
    const InstrumentZones z = igcTaskZones(t);
    // The zone numbers in these lines run from -1 for the start, so -1, 0 and 1 give the start,
    // turnpoint and finish of this three-point task. R1=10000m is 1000000 cm, and a line is stored
    // at twice that. The 45-degree sector becomes type 2 at 500 m, which is 50000 cm. The 3.5 km
    // cylinder becomes type 1 at 350000 cm.
    ASSERT_TRUE(z.start && z.turnpoint && z.finish);
    EXPECT_EQ(z.start->type, 3);
    EXPECT_EQ(z.start->size, 2000000);  // a line twice R1 long
    EXPECT_EQ(z.turnpoint->type, 2);
    EXPECT_EQ(z.turnpoint->size, 50000);
    EXPECT_EQ(z.finish->type, 1);
    EXPECT_EQ(z.finish->size, 350000);
    EXPECT_FALSE(t.areaTask);
}

TEST(IgcTask, UnusableDeclarationsAreReportedAndIgnored) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"no C records", "AXXX\nB1101355206343N00006198WA0058700558\n"},
        {"non-standard header", "C300518111228000000000100MyFlight\nC07FRW 6.42Flight2Flight\n"},
        {"short header", "C1507170857\nC5108483N00659117EA\n"},
        {"too few points", "C150717085720000000000200\nC0000000N00000000E\nC5108483N00659117EA\n"},
        {"one real point",
         "C150717085720000000000200\nC0000000N00000000E\nC5108483N00659117EA\nC0000000N00000000EB\n"
         "C0000000N00000000E\n"},
        {"bad coordinates", "C150717085720000000000200\nC0000000N00000000E\nC51084Z3N00659117EA\n"},
    };
    // Whatever the reason, nothing partial is kept. Every case except the file without C records
    // must also say why it was refused.
    for (const Case& c : cases) {
        const IgcDeclaredTask t = readIgcTask(c.text);
        EXPECT_FALSE(t.present) << c.what;
        EXPECT_TRUE(t.points.empty()) << c.what;
        if (std::string(c.what) != "no C records") {
            EXPECT_FALSE(t.problems.empty()) << c.what;
        }
    }
}

// Units may be m or km. Negative radii, miles, a non-numeric zone number and a nan angle are
// refused with a reason. 40 km is 4000000 cm, which is above the notifier's largest size, so it is
// cut down to that size.
TEST(ObservationZones, ReadAndTranslated) {
    struct Case {
        const char* text;
        bool ok;
        int type;
        int32_t size;
    } cases[] = {
        {"0,Style=1,R1=20000m,A1=45", true, 2, 2000000},
        {"1,Style=1,R1=20.000km,A1=180", true, 1, 2000000},
        {"-1,Style=2,R1=1000m,A1=180,Line=1", true, 3, 200000},
        {"2,Style=1,R1=40000m,A1=180", true, 1, kMaxNotifierZoneSize},  // cut to the largest size
        {"3,Style=1,R1=5000m,A1=60", true, 1, 500000},                  // other sectors: a cylinder
        {"x,R1=1m", false, 0, 0},
        {"0,R1=-5m", false, 0, 0},
        {"0,R1=5miles", false, 0, 0},
        {"0,A1=nan", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        const std::optional<ObservationZone> z = parseObservationZone(c.text, why);
        EXPECT_EQ(z.has_value(), c.ok) << c.text;
        if (!z) {
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        // Each zone is renumbered 0 so that it comes back as the start, whatever number it had.
        // This lets one check read off the type and size of every shape.
        ObservationZone asStart = *z;
        asStart.index = 0;
        const InstrumentZones iz = instrumentZones({asStart}, 0, 0);
        ASSERT_TRUE(iz.start) << c.text;
        EXPECT_EQ(iz.start->type, c.type) << c.text;
        EXPECT_EQ(iz.start->size, c.size) << c.text;
    }
}

// The names keep the prefixes each recorder writes. Whether a takeoff, a landing or an area task
// is found differs by recorder even for the same flight.
TEST(IgcTask, RealFlights) {
    struct Case {
        const char* file;
        size_t points;
        const char* start;
        const char* finish;
        bool takeoff, landing, area;
    } cases[] = {
        {"igc/2017-07-15_lxnav-lx8080_ASW19_1G.igc", 6, "006Langenfeld-Wiescheid", "002Zielkreis", false, false, true},
        {"igc/2017-07-15_filser-lx5000_E1.igc", 6, "006LANGN", "002ZIELK", true, true, false},
        {"igc/2017-07-15_lx-eos_SW.igc", 6, "006Lange", "002Zielk", false, false, false},
        {"igc/2012-05-26_seeyou-mobile_aat_outlanding.igc", 6, "TLSP7", "TLFP1 NS", false, false, true},
        {"igc/2016-11-08_xcsoar_DuoDiscus_NZ_midnight.igc", 4, "L235-MT COOK", "001-OMARAMA", false, false, false},
        {"igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc", 4, "1", "4", false, false, false},
    };
    for (const Case& c : cases) {
        const std::string text = readShared(c.file);
        // Skipping from inside the loop ends the whole test at the first missing file, so the
        // later checks never run without data.
        if (text.empty()) GTEST_SKIP() << "real data not found: " << KV42_SHARED_DATA;
        const IgcDeclaredTask t = readIgcTask(text);
        ASSERT_TRUE(t.present) << c.file;
        ASSERT_EQ(t.points.size(), c.points) << c.file;
        EXPECT_EQ(t.points.front().name, c.start) << c.file;
        EXPECT_EQ(t.points.back().name, c.finish) << c.file;
        EXPECT_EQ(t.takeoff.has_value(), c.takeoff) << c.file;
        EXPECT_EQ(t.landing.has_value(), c.landing) << c.file;
        EXPECT_EQ(t.areaTask, c.area) << c.file;
    }
    // The same six points on the three 2017-07-15 flights, within the
    // rounding of their recorders (a thousandth of a minute).
    const IgcDeclaredTask a = readIgcTask(readShared(cases[0].file));
    const IgcDeclaredTask b = readIgcTask(readShared(cases[2].file));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(a.points[i].lat, b.points[i].lat, 6) << i;
        EXPECT_NEAR(a.points[i].lon, b.points[i].lon, 6) << i;
    }
    // The LX8080's zones: a 20 km start line, 10 km turnpoint cylinders
    // (the 30 km one is noted), a 2 km finish cylinder.
    const InstrumentZones z = igcTaskZones(a);
    ASSERT_TRUE(z.start && z.turnpoint && z.finish);
    EXPECT_EQ(z.start->type, 3);
    EXPECT_EQ(z.start->size, 2000000);
    EXPECT_EQ(z.turnpoint->type, 1);
    EXPECT_EQ(z.turnpoint->size, 1000000);
    EXPECT_EQ(z.finish->type, 1);
    EXPECT_EQ(z.finish->size, 200000);
    EXPECT_FALSE(z.notes.empty());
    // The PowerFLARM's non-standard C records give no task.
    const std::string md = readShared("igc/2018-05-30_powerflarm-igc_JS1C_MD_enl.igc");
    EXPECT_FALSE(readIgcTask(md).present);
}

// Tasks follow the Related Tasks marker. Each task line holds a description, a takeoff, the points
// and a landing, and the Options and ObsZone lines after it belong to that task.
TEST(CupTask, ReadsTheTaskSection) {
    const char text[] =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "\"A\",,,5046.725N,00614.618E,287m,1,,,,\n"
        "-----Related Tasks-----\n"
        "\"First\",\"A\",\"A\",\"B\",\"C\",\"A\",\"\"\r\n"
        "Options,NoStart=12:34:56\n"
        "ObsZone=0,Style=2,R1=1000m,A1=180,Line=1\n"
        "ObsZone=1,Style=1,R1=500m,A1=45\n"
        "ObsZone=2,Style=1,R1=bad\n"
        "ObsZone=3,Style=3,R1=3000m,A1=180\n"
        "\"Short\",\"\",\"A\",\"\"\n"
        "\"Second\",\"\",\"B\",\"A\",\"\"\n";
    std::vector<std::string> warnings;
    const std::vector<CupTask> tasks = readCupTasks(text, warnings);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].description, "First");
    EXPECT_EQ(tasks[0].takeoff, "A");
    EXPECT_EQ(tasks[0].landing, "");
    EXPECT_EQ(tasks[0].points, (std::vector<std::string>{"A", "B", "C", "A"}));
    // ObsZone=2 has an unreadable radius, so it is warned about and dropped, leaving three zones.
    // ObsZone=3 at 3000 m gives the finish size of 300000 cm.
    EXPECT_EQ(tasks[0].zones.size(), 3u);
    const InstrumentZones z = cupTaskZones(tasks[0]);
    ASSERT_TRUE(z.start && z.turnpoint && z.finish);
    EXPECT_EQ(z.start->type, 3);
    EXPECT_EQ(z.turnpoint->type, 2);
    EXPECT_EQ(z.finish->size, 300000);
    // "Short" holds only one point between its empty takeoff and landing, so it is warned about
    // and dropped rather than kept as a task.
    EXPECT_EQ(tasks[1].points, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(warnings.size(), 2u);  // the bad zone and the one-point task
    // A file without a task section has no tasks.
    warnings.clear();
    EXPECT_TRUE(readCupTasks("name,code\n\"A\",\"A\"\n", warnings).empty());
}

// This is a real file with one task and no warnings. The zone sizes are in centimetres: the 1 km
// start is 100000, and the 20 km turnpoint sector is 2000000.
TEST(CupTask, RealTriangle) {
    const std::string text = readShared("cup/709km_triangle_aachen_with_task.cup");
    if (text.empty()) GTEST_SKIP() << "real data not found";
    std::vector<std::string> warnings;
    const std::vector<CupTask> tasks = readCupTasks(text, warnings);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(tasks[0].points, (std::vector<std::string>{"Aachen Stolberg TV", "Wendepunkt", "Helmstadter Berg",
                                                          "Linnich Station", "Aachen Stolberg TV"}));
    const InstrumentZones z = cupTaskZones(tasks[0]);
    ASSERT_TRUE(z.start && z.turnpoint && z.finish);
    EXPECT_EQ(z.start->type, 1);  // a 1 km circle (no line flag)
    EXPECT_EQ(z.start->size, 100000);
    EXPECT_EQ(z.turnpoint->type, 2);
    EXPECT_EQ(z.turnpoint->size, 2000000);
    EXPECT_EQ(z.finish->size, 100000);
}

// Each selector that is set is first turned down by back steps and then up to its point. The last
// task name always goes to taskPoints[11], while selectors 3 to 10 between them are only turned
// down. Only the finish zone was given, so only its two values are written.
TEST(TaskScript, StepsThroughTheNameIndex) {
    TaskScriptInput in;
    // Name order: ALPHA, TP2, TP10, ZULU (digits compare by value).
    in.siteShortNames = {"ZULU", "TP10", "ALPHA", "TP2"};
    in.taskShortNames = {"TP2", "ZULU", "TP10", "ALPHA"};
    in.zones.finish = InstrumentZone{1, 200000};
    const TaskScript s = makeTaskScript(in);
    ASSERT_TRUE(s.ok) << s.error;
    const int back = 4 + 1 + 32;
    std::string expected = "! Task: TP2 ZULU TP10 ALPHA\n";
    expected += "- taskPoints[0] " + std::to_string(back) + "\n+ taskPoints[0] 2\n";   // position 2
    expected += "- taskPoints[1] " + std::to_string(back) + "\n+ taskPoints[1] 5\n";   // from "no point"
    expected += "- taskPoints[2] " + std::to_string(back) + "\n+ taskPoints[2] 4\n";
    for (int i = 3; i <= 10; ++i) expected += "- taskPoints[" + std::to_string(i) + "] " + std::to_string(back) + "\n";
    expected += "- taskPoints[11] " + std::to_string(back) + "\n+ taskPoints[11] 1\n";
    expected += ": datalog_finishNotifyType 1\n: datalog_finishNotifySize 200000\n";
    EXPECT_EQ(s.text, expected);
}

// A time is either whole seconds with an "s" or HH:MM:SS with two-digit fields; 03:30:00 is 3*3600
// + 30*60 = 12600 s. Zero, anything over 86400, a one-digit hour, 60 minutes and text without
// digits give no time.
TEST(IgcTask, AreaTaskTimes) {
    struct Case {
        const char* value;
        std::optional<int32_t> seconds;
    } cases[] = {
        {"9000s", 9000}, {"03:30:00", 12600}, {"00:00:59", 59}, {"0s", std::nullopt},
        {"86401s", std::nullopt}, {"3:30:00", std::nullopt}, {"03:60:00", std::nullopt},
        {"12x00s", std::nullopt}, {"", std::nullopt}, {"s", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseTaskTime(c.value), c.seconds) << c.value;
    // The first of the recorders' task lines wins; a broken one is reported.
    const std::string head = "C260512105638220503000002\nC0000000N00000000E\nC5206700N00557100ETLSP7\n"
                             "C5208400N00636600ENeede\nC5203500N00556500ETLFP1\nC0000000N00000000E\n"
                             "LXCMOZ=0,Style=1,R1=20.000km,A1=180,AAT=1\n";
    // The LXCMTSK line comes first, so its 9000 s beats SEEYOU's 12600 s. The AAT=1 on the zone
    // line is what marks an area task.
    IgcDeclaredTask t = readIgcTask(head + "LXCMTSK,TaskTime=9000s\nLSEEYOU TSK,NoStart=13:29:00,TaskTime=03:30:00,\n");
    EXPECT_TRUE(t.areaTask);
    EXPECT_EQ(t.taskTimeSeconds, 9000);
    t = readIgcTask(head + "LXCMTSK,TaskTime=soon\n");
    EXPECT_FALSE(t.taskTimeSeconds);
    ASSERT_EQ(t.problems.size(), 1u);
    EXPECT_NE(t.problems[0].find("task time 'soon'"), std::string::npos);
}

// An AreaZone reads as type, two radials, a minimum radius and a maximum radius. Type 0 is a
// cylinder and type 1 a sector.
TEST(ObservationZones, AssignedAreas) {
    struct Case {
        const char* text;
        AreaZone area;
        bool noted;
    } cases[] = {
        {"1,Style=1,R1=20.000km,A1=180,AAT=1", {0, 0, 0, 0, 2000000}, false},
        {"1,Style=0,R1=6000m,A1=60,R2=2000m,A12=0,AAT=1", {1, 30000, 6000, 200000, 600000}, false},
        {"1,Style=0,R1=10km,A1=45,A12=350.5,AAT=1", {1, 30550, 3550, 0, 1000000}, false},
        {"1,Style=1,R1=10km,A1=45,AAT=1", {0, 0, 0, 0, 1000000}, true},  // no direction: a cylinder
        {"1,R1=300km,A1=180,AAT=1", {0, 0, 0, 0, kMaxAreaRadius}, true},  // cut to the largest radius
    };
    // The radials are A12 minus and plus A1, in hundredths of a degree and wrapped into a full
    // circle. For example, 350.5 - 45 = 305.5 gives 30550, and 350.5 + 45 = 395.5 wraps to 35.5,
    // giving 3550. R2 becomes the minimum radius, in centimetres.
    for (const Case& c : cases) {
        std::string why;
        const std::optional<ObservationZone> z = parseObservationZone(c.text, why);
        ASSERT_TRUE(z) << c.text;
        std::vector<std::string> notes;
        const std::vector<AreaZone> a = areaZones({*z}, 0, 1, notes);
        ASSERT_EQ(a.size(), 1u) << c.text;
        EXPECT_EQ(a[0].type, c.area.type) << c.text;
        EXPECT_EQ(a[0].radial1, c.area.radial1) << c.text;
        EXPECT_EQ(a[0].radial2, c.area.radial2) << c.text;
        EXPECT_EQ(a[0].minRadius, c.area.minRadius) << c.text;
        EXPECT_EQ(a[0].maxRadius, c.area.maxRadius) << c.text;
        EXPECT_EQ(!notes.empty(), c.noted) << c.text;
    }
    // A turnpoint without a zone takes the first area's cylinder, and says so.
    std::string why;
    std::vector<std::string> notes;
    // One zone is given but two areas are asked for. The second area copies the first one's 5 km
    // cylinder, 500000 cm, and leaves one note.
    const std::vector<AreaZone> a = areaZones({*parseObservationZone("1,R1=5km,A1=180,AAT=1", why)}, 0, 2, notes);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].maxRadius, 500000);
    EXPECT_EQ(notes.size(), 1u);
}

// The areas go on the area page after the turnpoints. A cylinder writes only its maximum radius,
// while a sector writes both radials and both radii. The 9000 s task time becomes 675000, which is
// 75 times as many.
TEST(TaskScript, AreaTaskOnTheAreaPage) {
    TaskScriptInput in;
    in.siteShortNames = {"ZULU", "TP10", "ALPHA", "TP2"};
    in.taskShortNames = {"ALPHA", "TP2", "TP10", "ALPHA"};
    in.zones.turnpoint = InstrumentZone{1, 50000};
    in.areas = {AreaZone{0, 0, 0, 0, 2000000}, AreaZone{1, 30000, 6000, 200000, 600000}};
    in.taskTimeSeconds = 9000;
    const TaskScript s = makeTaskScript(in);
    ASSERT_TRUE(s.ok) << s.error;
    // The turnpoint zone stays set for a pilot who flies the targets as turnpoints.
    EXPECT_NE(s.text.find(": datalog_TPnotifySize 50000\n"), std::string::npos);
    const int back = 4 + 1 + 32;
    const std::string areas = "! Area task: the areas around the turnpoints\n: competitionRules 1\nP AAT_setup_page\n"
                              ": aats_AreaNo 1\n- aats_Point " + std::to_string(back) + "\n+ aats_Point 3\n"
                              ": aats_AreaType 0\n: aats_Max_Radius 2000000\n"
                              ": aats_AreaNo 2\n- aats_Point " + std::to_string(back) + "\n+ aats_Point 4\n"
                              ": aats_AreaType 1\n: aats_Radial_1 30000\n: aats_Radial_2 6000\n"
                              ": aats_Min_Radius 200000\n: aats_Max_Radius 600000\n"
                              "P title_page\n: task_max_time 675000\n";
    ASSERT_GE(s.text.size(), areas.size());
    EXPECT_EQ(s.text.substr(s.text.size() - areas.size()), areas);
    // Seven areas are more than the script takes, and the refusal names the count.
    in.areas.resize(7);
    EXPECT_NE(makeTaskScript(in).error.find("7 areas"), std::string::npos);
}

// The refusals, in order: a task of one name, a name that is not on the site (the refusal quotes
// it), and thirteen names against a limit of 11 turnpoints.
TEST(TaskScript, Refusals) {
    TaskScriptInput in;
    in.siteShortNames = {"A", "B"};
    in.taskShortNames = {"A"};
    EXPECT_FALSE(makeTaskScript(in).ok);
    in.taskShortNames = {"A", "C"};
    EXPECT_NE(makeTaskScript(in).error.find("'C'"), std::string::npos);
    in.taskShortNames = std::vector<std::string>(13, "A");
    EXPECT_NE(makeTaskScript(in).error.find("11 turnpoints"), std::string::npos);
}

}  // namespace
