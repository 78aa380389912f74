// FLARM recordings from real units played through the instrument's GPS
// stream, second by second as they were recorded: the target list against
// the PFLAA sentences of the recording (followed here with a plain model of
// the list's rules), the collision page against the alarm levels, and
// captures from the ground that must play without an error.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/refresh.h"
#include "flarm_test_support.h"
#include "golden_png.h"
#include "links/flarm.h"

namespace {

// The recordings are read from the shared data directory. Each test skips rather than fails when
// its file is missing there.
const std::filesystem::path kNmeaDir = std::filesystem::path(KV42_SHARED_DATA) / "nmea";

// Splits on every separator and keeps empty fields. getline alone drops a trailing empty field, so
// one is added back: "a,,b," gives a, "", b, "". An empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A recorded sentence with a good checksum: its fields ([0] the address).
bool recordedFields(const std::string& line, std::vector<std::string>* fields) {
    // Text before the dollar is ignored, and a line without one is not a sentence.
    const size_t dollar = line.find('$');
    if (dollar == std::string::npos) return false;
    std::string body;
    const size_t star = line.find('*', dollar);
    // Two characters must follow the star for the checksum. Only the text from the dollar through
    // those two is checked, so the line end is left out.
    if (star == std::string::npos || star + 3 > line.size()) return false;
    if (!checksumGood(line.substr(dollar, star + 3 - dollar), &body)) return false;
    *fields = split(body.substr(1), ',');
    return true;
}

// The recording's aircraft as the list should hold them, in slot order.
struct Aircraft {
    unsigned long id;
    long north, east, vertical;
    // Climb in tenths as read, so 4.9 gives 49.
    long climbTenths;
    bool turning;
    // Sum of the north and east terms, the value the list compares when full.
    long measure;
    // Second of the last RMC before the aircraft was last heard; the status rule ages slots
    // against it.
    long heardSecond;
};

// Squares the number of whole 32 m steps, capped at 32761 from 5792 m on. For example, 1000 m
// gives 31*31 = 961 and 5791 m gives 180*180.
long term(long metres) {
    const long m = std::labs(metres);
    return m < 5792 ? (m / 32) * (m / 32) : 32761;
}

class ListModel {
public:
    std::vector<Aircraft> slots;
    int replacements = 0;

    // Fields 2 to 4 are north, east and vertical, and field 6 is the id. Sentences with fewer than
    // 7 fields or an empty east field are not listed.
    void traffic(const std::vector<std::string>& f, long second) {
        if (f.size() < 7 || f[3].empty()) return;
        Aircraft a{};
        // Only the leading hex digits count, so "39103C!FJLKN" gives 0x39103C.
        a.id = std::strtoul(f[6].substr(0, f[6].find_first_not_of("0123456789ABCDEFabcdef")).c_str(), nullptr, 16);
        a.north = std::atol(f[2].c_str());
        a.east = std::atol(f[3].c_str());
        a.vertical = std::atol(f[4].c_str());
        // Turn and climb come only from sentences of 12 or more fields. A turn rate in f[8] beyond
        // 15 either way marks the aircraft turning, and f[10] is rounded to tenths. Shorter
        // sentences keep false and 0.
        if (f.size() >= 12) {
            a.turning = std::fabs(std::atof(f[8].c_str())) > 15;
            a.climbTenths = std::lround(std::atof(f[10].c_str()) * 10);
        }
        a.measure = term(a.north) + term(a.east);
        a.heardSecond = second;
        // A known id is overwritten in its own slot, so slots keep their order.
        for (Aircraft& s : slots)
            if (s.id == a.id) {
                s = a;
                return;
            }
        if (slots.size() < 10) {
            slots.push_back(a);
            return;
        }
        // With ten slots full, the first slot with the largest measure is the candidate. A
        // newcomer no further away takes it (ties replace); a further one is ignored and not
        // counted.
        size_t furthest = 0;
        for (size_t k = 1; k < slots.size(); ++k)
            if (slots[k].measure > slots[furthest].measure) furthest = k;
        if (a.measure <= slots[furthest].measure) {
            slots[furthest] = a;
            ++replacements;
        }
    }
    // Only status sentences with at least 10 fields age the list. An alarm of 2 or 3 in f[5] holds
    // every slot; otherwise slots heard more than 5 s earlier are erased, and later ones move down
    // in order.
    void status(const std::vector<std::string>& f, long second) {
        if (f.size() < 10) return;
        const long alarm = std::atol(f[5].c_str());
        if (alarm == 2 || alarm == 3) return;
        for (size_t k = 0; k < slots.size();)
            if (second - slots[k].heardSecond > 5)
                slots.erase(slots.begin() + long(k));
            else
                ++k;
    }
};

class FlarmRealDataTest : public FlarmTest {
protected:
    std::vector<std::string> lines;
    long second = -1;  // of the last RMC with a time
    ListModel model;

    // Appends to lines, so callers clear it before loading another recording. The newline that
    // getline strips is put back.
    bool load(const char* name) {
        std::ifstream in(kNmeaDir / name, std::ios::binary);
        if (!in) return false;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line + "\n");
        return true;
    }
    // One recorded line: an RMC with a time moves the clock on to it first.
    void play(const std::string& line) {
        std::vector<std::string> f;
        const bool good = recordedFields(line, &f);
        int seconds = 0;
        if (good && f[0] == "GPRMC" && f.size() > 1 && f[1].size() >= 6) {
            // Seconds since midnight from hhmmss, e.g. 134830 gives 49710. The instrument is moved
            // on only when the time goes forward from an earlier RMC, so the first RMC and a
            // repeated or earlier time give 0.
            const long s = std::atol(f[1].substr(0, 2).c_str()) * 3600 + std::atol(f[1].substr(2, 2).c_str()) * 60 +
                           std::atol(f[1].substr(4, 2).c_str());
            if (second >= 0 && s > second) seconds = int(s - second);
            second = s;
        }
        // Every raw line reaches the instrument, even one with a bad checksum; only the model
        // skips it. The clock moves first, so both age against the same second.
        feedBytes(line, seconds);
        if (!good) return;
        if (f[0] == "PFLAA") model.traffic(f, second);
        if (f[0] == "PFLAU") model.status(f, second);
    }
    // Compares the count, then each slot field by field in slot order, so the order must match as
    // well as the contents.
    void expectListAsRecorded() {
        const FlarmTargetList& list = flarm_targetList();
        ASSERT_EQ(size_t(list.targetsNowTracked), model.slots.size());
        for (size_t k = 0; k < model.slots.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "slot " << k);
            const Aircraft& a = model.slots[k];
            const FlarmTarget& t = list.slots[k];
            EXPECT_EQ(t.id, a.id);
            EXPECT_EQ(t.relNorth, a.north);
            EXPECT_EQ(t.relEast, a.east);
            EXPECT_EQ(t.relVertical, a.vertical);
            EXPECT_EQ(t.climbRate, a.climbTenths);
            EXPECT_EQ(t.turning, a.turning);
            EXPECT_EQ(t.distanceMeasure, a.measure);
        }
    }
    // Host lines beginning with & or ? are taken as error reports.
    void expectNoErrors() {
        for (const std::string& l : testHost.lines) {
            EXPECT_NE(l.substr(0, 1), "&") << l;
            EXPECT_NE(l.substr(0, 1), "?") << l;
        }
    }
};

// In flight over the Vosges: up to six aircraft at a time, gliders and
// airliners (ids with call signs), Mode-S targets without a direction.
TEST_F(FlarmRealDataTest, VosgesTrafficFillsTheListAsRecorded) {
    if (!load("flarm_inflight_traffic_vosges_2024-12-28.nmea")) GTEST_SKIP() << "no real data in " << kNmeaDir;
    showTargetsPage();
    const char* const moments[] = {"134830", "135000", "135200", "135400", "135545"};
    size_t next = 0, mostTracked = 0;
    for (const std::string& line : lines) {
        // A moment is checked when its RMC line comes up but before it is played, so the list is
        // compared as it stood at the end of the previous second.
        if (next < std::size(moments) && line.rfind("$GPRMC," + std::string(moments[next]), 0) == 0) {
            SCOPED_TRACE(moments[next]);
            expectListAsRecorded();
#ifdef KV42_HAVE_PNG
            if (next == 0) {  // the glider 1.5 km south-west, airliners further out
                refreshDisplay();
                expectScreenLikeGolden("flarm_targets_vosges");
            }
#endif
            ++next;
        }
        play(line);
        mostTracked = std::max(mostTracked, model.slots.size());
    }
    EXPECT_EQ(next, std::size(moments));
    expectListAsRecorded();
    EXPECT_EQ(mostTracked, 6u);
    expectNoErrors();

    // The selected aircraft on the targets page.
    ASSERT_GE(model.slots.size(), 2u);
    // Selection 2 is slot 1. The page figures are expected as metres times 100 and climb tenths
    // times 1000.
    enter(FLARM_TargetSelect, 2);
    cycle();
    const Aircraft& a = model.slots[1];
    char id[16];
    // The id is formatted as six upper-case hex digits, the way the page text shows it.
    std::snprintf(id, sizeof id, "%06lX", a.id);
    EXPECT_EQ(std::string(flarm_targetIdText()), id);
    EXPECT_EQ(FLARM_TargetDist.value, long(std::sqrt(double(a.north * a.north + a.east * a.east)) * 100));
    EXPECT_EQ(FLARM_TargetAbove.value, a.vertical * 100);
    EXPECT_EQ(FLARM_TargetVario.value, a.climbTenths * 1000);
}

// PowerFLARM's head-on collision scenario: the alarm rises 0, 1, 2, 3 as the
// target closes and drops to 0 when it has passed.
TEST_F(FlarmRealDataTest, HeadOnScenarioRaisesAndClearsTheCollisionPage) {
    if (!load("powermouse_flarm_scenario1_headon.txt")) GTEST_SKIP() << "no real data in " << kNmeaDir;
    selectPage(cruise_page);
    bool raised = false;
    int threats = 0, raises = 0;
    for (const std::string& line : lines) {
        play(line);
        std::vector<std::string> f;
        if (!recordedFields(line, &f) || f[0] != "PFLAU") continue;
        const long alarm = std::atol(f[5].c_str());
        // raises counts only rises. raised stays set while a 1 follows a 2 or 3 and clears only at
        // 0. threats counts every urgent sentence, the number the threat counter must reach.
        if ((alarm == 2 || alarm == 3) && !raised) ++raises;
        raised = alarm == 2 || alarm == 3 || (raised && alarm != 0);
        threats += alarm == 2 || alarm == 3;
        SCOPED_TRACE(line);
        EXPECT_EQ(currentPage(), raised ? int(FLARM_warning_page) : int(cruise_page));
    }
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(int(flarm_threat().counter), threats);
    EXPECT_FALSE(raised);
    EXPECT_TRUE(testHost.hasLine("; FLARM threat ID=(noID): angleLeftOfNose=0 (lookLeftCrabDegrees=0), blocksAbove=0"));
    expectNoErrors();
}

TEST_F(FlarmRealDataTest, GroundCapturesPlayWithoutErrors) {
    if (!load("flarm_lxn-redbox_startup_ground_19min.txt")) GTEST_SKIP() << "no real data in " << kNmeaDir;
    for (const std::string& line : lines) play(line);
    expectNoErrors();
    EXPECT_TRUE(flarm_linkState().flarmHeard);
    const std::vector<std::string> texts = pendingTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Detected FLARM\nfirmware v7.22  "), texts.end());

    // Only the fixture's recording state is reset; the instrument carries on from the first
    // capture into the second.
    lines.clear();
    model = ListModel{};
    second = -1;
    if (!load("flarm_ground_pflaa_contact_B88965.txt")) GTEST_SKIP() << "no real data in " << kNmeaDir;
    for (const std::string& line : lines) play(line);
    expectNoErrors();
    ASSERT_EQ(model.slots.size(), 1u);
    EXPECT_EQ(model.slots[0].id, 0xB88965u);
    expectListAsRecorded();
}

}  // namespace
