// The airspace check over the airspaces of a block: which airspaces are
// looked at, what is logged, the warning message and the MOA and outline
// rules.
#include <gtest/gtest.h>

#include <string>

#include "airspace_block_builder.h"
#include "core/questions.h"
#include "display/pages.h"
#include "flight/airspace_warning.h"
#include "test_host.h"

namespace {

// 100 km/h over 150 s: 102 map units, scale 1, 188 seconds in the image.
constexpr int32_t kLength100Kmh = 416667;

class AirspaceCheckTest : public InstrumentTest {
protected:
    std::vector<uint8_t> block;
    AirspaceCheckInputs inputs(int32_t now, int32_t track = 36000) {
        AirspaceCheckInputs in{};
        in.block = block.data();
        in.blockLength = uint32_t(block.size());
        in.present = MapPoint16{0, 0};
        in.expected = MapPoint16{0, 102};
        in.expectedLength = kLength100Kmh;
        in.track = track;
        in.now = now;
        in.includeMOA = false;
        return in;
    }
    int countLines(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : testHost.lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

// A square across the track from y = 40 to 80 map units ahead.
TestAirspace squareAhead(const char* name, int nearY = 40) {
    TestAirspace a = polygonAirspace({{-20, int16_t(nearY)}, {20, int16_t(nearY)}, {20, 80}, {-20, 80}}, 122);
    a.name = name;
    return a;
}

TEST_F(AirspaceCheckTest, BoundaryAheadIsWarnedWithItsLogAndMessage) {
    block = buildTestAirspaceBlock({squareAhead("TEST AREA")});
    EXPECT_EQ(airspace_check(inputs(1000)), 0);
    const char* expected[] = {
        "; point inside airspace(0)'s BB",
        "; vectorLengthMXY= 102 MapXY_T, scale=1.000000, image height= 5333 meters, secondsToEnd=188",
        "; presentPosIXY<12,0> => expectedPosIXY<12,102>",
        // 40 pixels: 40 * 1000 / 24 = 1666 m, 40 * 188 / 128 = 58 s.
        "; crossingDetected at y=40, pixelsAway=40, distance=1666 meters, seconds=58",
        "; Airspace Proximity! Airspace:   TEST AREA, floor surface, ceiling FL 95, distance=1666 meters",
        "; Airspace Proximity! box lowerLeft<-142,-82> upperRight<142,202>",
    };
    for (const char* line : expected) EXPECT_TRUE(testHost.hasLine(line)) << line << "\n" << testHost.transcript();
    // The picture: the path down to the boundary, the boundary across it.
    EXPECT_EQ(countLines("; "), 6 + 128);
    EXPECT_TRUE(testHost.hasLine(";             *           "));
    EXPECT_TRUE(testHost.hasLine("; ************************"));
    // The message: duration ":00:58" and 1.0 statute miles (the default unit).
    MLText q = currentQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(airspace_warningOnScreen());
    EXPECT_EQ(std::string(q->english),
              " !! Airspace !!\n !! Warning  !!\n \n   TEST AREA\n in \x8A"
              "0\x8F"
              "8    1\x80mi\nAlt:     surface\n to        FL 95\nENTER for map...");
}

TEST_F(AirspaceCheckTest, NearAndFar) {
    struct Case {
        int nearY;
        bool warned;
        const char* line;
    };
    const Case cases[] = {
        {72, true, "; crossingDetected at y=72, pixelsAway=72, distance=3000 meters, seconds=105"},
        {73, false, "; ... Too far away"},                   // 3041 m and 107 s
        {120, false, "; ... Too far away"},
        {0, true, "; crossingDetected at y=0, pixelsAway=0, distance=0 meters, seconds=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nearY);
        resetAllModules();
        testHost.lines.clear();
        TestAirspace a = polygonAirspace({{-20, int16_t(c.nearY)}, {20, int16_t(c.nearY)}, {20, 300}, {-20, 300}}, 122);
        block = buildTestAirspaceBlock({a});
        EXPECT_EQ(airspace_check(inputs(1000)) == 0, c.warned);
        EXPECT_TRUE(testHost.hasLine(c.line)) << testHost.transcript();
    }
}

TEST_F(AirspaceCheckTest, FastGliderIsWarnedUnder90SecondsFartherThan3Km) {
    // 250 km/h: 1041667 cm in 150 s, L = 254 map units, k = 128/254, the
    // rows cover 150 s. A boundary 153 map units ahead is row 77: 90 s,
    // 6.4 km; at 155 map units row 78: 91 s and too far.
    const double k = 128.0 / 254;
    struct Case {
        int ahead;
        int row;
        bool warned;
    };
    const Case cases[] = {{153, 77, true}, {155, 78, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        resetAllModules();
        testHost.lines.clear();
        TestAirspace a = polygonAirspace({{-60, int16_t(c.ahead)}, {60, int16_t(c.ahead)}, {60, 400}, {-60, 400}});
        a.boxMin = MapPoint{-500, -500};
        block = buildTestAirspaceBlock({a});
        AirspaceCheckInputs in = inputs(1000);
        in.expectedLength = 1041667;
        in.expected = MapPoint16{0, 254};
        EXPECT_EQ(airspace_check(in) == 0, c.warned);
        char line[160];
        std::snprintf(line, sizeof line, "; crossingDetected at y=%d, pixelsAway=%d, distance=%d meters, seconds=%d",
                      c.row, c.row, int(c.row * 1000 / (24 * k)), c.row * 150 / 128);
        EXPECT_TRUE(testHost.hasLine(line)) << line << "\n" << testHost.transcript();
    }
}

TEST_F(AirspaceCheckTest, EnterOpensTheMapHelpOnlyCloses) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter);
        resetAllModules();
        selectPage(cruise_page);
        block = buildTestAirspaceBlock({squareAhead("TEST")});
        ASSERT_EQ(airspace_check(inputs(1000)), 0);
        ASSERT_TRUE(airspace_warningOnScreen());
        EXPECT_EQ(answerQuestion(enter), 2);
        deliverAnswers();
        EXPECT_FALSE(airspace_warningOnScreen());
        EXPECT_EQ(currentPage(), enter ? int(map_page) : int(cruise_page));
    }
}

TEST_F(AirspaceCheckTest, OnlyAirspacesWhoseBoxHoldsTheGliderAreChecked) {
    TestAirspace outside = squareAhead("OUTSIDE");
    outside.boxMin = MapPoint{1, -10};  // the glider at x = 0 is just outside
    TestAirspace edge = squareAhead("EDGE");
    edge.boxMin = MapPoint{0, 0};       // boxes are inclusive
    block = buildTestAirspaceBlock({edge, outside});
    EXPECT_EQ(airspace_check(inputs(1000)), 0);
    EXPECT_FALSE(testHost.hasLine("; point inside airspace(1)'s BB"));
}

TEST_F(AirspaceCheckTest, LastAirspaceFirstAndOneWarningPerFix) {
    block = buildTestAirspaceBlock({squareAhead("FIRST"), squareAhead("SECOND", 50)});
    EXPECT_EQ(airspace_check(inputs(1000)), 1);
    EXPECT_FALSE(testHost.hasLine("; point inside airspace(0)'s BB"));
    // The next fix: the second is timed out, the first is warned.
    testHost.lines.clear();
    EXPECT_EQ(airspace_check(inputs(1001)), 0);
    EXPECT_TRUE(testHost.hasLine("; ... Too soon to check again -119"));
}

TEST_F(AirspaceCheckTest, MoaOnlyWhenWanted) {
    struct Case {
        uint8_t typeByte;
        bool includeMOA;
        bool warned;
    };
    const Case cases[] = {
        {11, false, false}, {11, true, true}, {0x80 | 11, false, false}, {10, false, true}, {0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typeByte));
        resetAllModules();
        testHost.lines.clear();
        TestAirspace a = squareAhead("MOA");
        a.typeByte = c.typeByte;
        block = buildTestAirspaceBlock({a});
        AirspaceCheckInputs in = inputs(1000);
        in.includeMOA = c.includeMOA;
        EXPECT_EQ(airspace_check(in) == 0, c.warned);
        EXPECT_EQ(testHost.hasLine("; ...ignore MOA enabled; skip this MOA."), !c.warned);
    }
}

TEST_F(AirspaceCheckTest, OpenOutlineIsNotClosed) {
    // The outline runs (20,40) (20,80) (-20,80) (-20,40): only the closing
    // line crosses the path at 40 map units; without it the next is at 80.
    TestAirspace a = polygonAirspace({{20, 40}, {20, 80}, {-20, 80}, {-20, 40}}, 122);
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        resetAllModules();
        testHost.lines.clear();
        a.typeByte = open ? 0x80 : 0;
        block = buildTestAirspaceBlock({a});
        airspace_check(inputs(1000));
        EXPECT_TRUE(testHost.hasLine(open ? "; crossingDetected at y=80, pixelsAway=80, distance=3333 meters, seconds=117"
                                          : "; crossingDetected at y=40, pixelsAway=40, distance=1666 meters, seconds=58"))
            << testHost.transcript();
    }
}

TEST_F(AirspaceCheckTest, ConicBoundaryAhead) {
    // A circle of radius 30 map units centred 70 ahead, as four conics: its
    // near side crosses the path 40 map units ahead.
    TestAirspace a;
    a.name = "CIRCLE";
    a.boxMin = MapPoint{-200, -100};
    a.boxMax = MapPoint{200, 200};
    const MapPoint n{0, 100}, w{-30, 70}, s{0, 40}, e{30, 70};
    a.elements = {{kElementConic, {e, n, {30, 100}}}, {kElementConic, {n, w, {-30, 100}}},
                  {kElementConic, {w, s, {-30, 40}}}, {kElementConic, {s, e, {30, 40}}}};
    block = buildTestAirspaceBlock({a});
    EXPECT_EQ(airspace_check(inputs(1000)), 0);
    EXPECT_TRUE(testHost.hasLine("; crossingDetected at y=40, pixelsAway=40, distance=1666 meters, seconds=58"))
        << testHost.transcript();
}

TEST_F(AirspaceCheckTest, BoundaryBesideThePathIsASideHit) {
    // Flying north along a boundary 6 map units to the right (column 18,
    // gap 2): warned at g + 0 = 6 pixels.
    TestAirspace a = polygonAirspace({{6, -50}, {6, 300}, {200, 300}, {200, -50}}, 122);
    block = buildTestAirspaceBlock({a});
    EXPECT_EQ(airspace_check(inputs(1000)), 0);
    EXPECT_TRUE(testHost.hasLine("; crossingDetected at y=0, pixelsAway=6, distance=250 meters, seconds=8"))
        << testHost.transcript();
}

TEST_F(AirspaceCheckTest, TrackAwayFromTheBoundaryFindsNothing) {
    block = buildTestAirspaceBlock({squareAhead("BEHIND")});
    EXPECT_EQ(airspace_check(inputs(1000, 18000)), -1);
    EXPECT_TRUE(testHost.hasLine("; No crossingDetected"));
    EXPECT_EQ(currentQuestion(), nullptr);
}

TEST_F(AirspaceCheckTest, ANewerWarningReplacesAnUnansweredOne) {
    block = buildTestAirspaceBlock({squareAhead("FIRST"), squareAhead("SECOND", 50)});
    ASSERT_EQ(airspace_check(inputs(1000)), 1);
    ASSERT_EQ(airspace_check(inputs(1001)), 0);
    MLText q = currentQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(std::string(q->english).find("FIRST"), std::string::npos);
    EXPECT_EQ(answerQuestion(true), 2);
    EXPECT_EQ(currentQuestion(), nullptr);
}

TEST_F(AirspaceCheckTest, BrokenElementsStopTheDrawingNotTheCheck) {
    TestAirspace a = squareAhead("BROKEN");
    a.elements.push_back(TestElement{kElementPolyline, {}});
    std::vector<uint8_t> good = buildTestAirspaceBlock({a});
    // The second element's header claims more bytes than the block holds.
    const size_t second = good.size() - 1 - 2;
    good[second] = 0xFF;
    good[second + 1] = 0x1F;
    block = good;
    EXPECT_EQ(airspace_check(inputs(1000)), 0);
}

}  // namespace
