// The PC and USB link pages: the IGC file names on the stick, saving the
// stored flight there without ever replacing a file, the PC download, the
// database loads and the pilot's messages when something is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/questions.h"
#include "display/pages.h"
#include "flight/datalogger.h"
#include "flight/link_pages.h"
#include "flight/usb_stick.h"
#include "flight_fixture.h"
#include "simworld/gps_sim.h"

namespace fs = std::filesystem;

namespace {

TEST(IgcLongFileNameTest, DateCodeSerialAndFlightNumber) {
    struct Case {
        long date;
        const char* manufacturer;
        long serial;
        int flight;
        const char* name;
    };
    // Two-digit years from 80 up fall in the 1900s and those up to 79 in the 2000s. The serial
    // keeps its last five digits, so 1234567 gives 34567 and -5 gives 99995. The manufacturer
    // becomes three letters or digits: other characters turn into X, short codes are padded with X
    // and long ones are cut.
    const Case cases[] = {
        {130794, "ZVQ", 42, 1, "1994-07-13-ZVQ-00042-01.IGC"},
        {311299, "ZVQ", 0, 2, "1999-12-31-ZVQ-00000-02.IGC"},
        {10100, "ZVQ", 99999, 99, "2000-01-01-ZVQ-99999-99.IGC"},
        {150379, "ZVQ", 1234567, 12, "2079-03-15-ZVQ-34567-12.IGC"},  // the last five digits
        {150380, "ZVQ", -5, 3, "1980-03-15-ZVQ-99995-03.IGC"},
        // Nothing in the header reaches the name but letters and digits.
        {130794, "../", 1, 1, "1994-07-13-XXX-00001-01.IGC"},
        {130794, "Z", 1, 1, "1994-07-13-ZXX-00001-01.IGC"},
        {130794, "ZVQRS", 1, 1, "1994-07-13-ZVQ-00001-01.IGC"},
    };
    for (const Case& c : cases) {
        flightrec::FlightHeader header;
        header.date = c.date;
        header.manufacturer = c.manufacturer;
        header.serialNumber = c.serial;
        EXPECT_EQ(igcLongFileName(header, c.flight), c.name) << c.manufacturer << " " << c.serial;
    }
}

// Host whose stick folder the test controls; an empty folder means no stick is inserted.
class StickHost : public TestHost {
public:
    std::string folder;
    std::string usbStickFolder() const override { return folder; }
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LinkPagesTest : public FlightTest {
protected:
    StickHost stickHost;
    fs::path stick;

    void SetUp() override {
        FlightTest::SetUp();
        // Each test gets its own folder named after it, and remove_all clears anything left from
        // an earlier run.
        stick = fs::path(::testing::TempDir()) /
                ("kv42-stick-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(stick);
        stickHost.folder = stick.string();
        setHost(&stickHost);
    }
    void TearDown() override {
        // The default host is restored before the folder is removed, so this fixture's host does
        // not outlive it.
        setHost(&testHost);
        fs::remove_all(stick);
        FlightTest::TearDown();
    }

    // A GPS fix every second for the given seconds, flying east.
    void fixes(int seconds) {
        // Each second puts the simulated GPS position 10000 cm further east, then runs one cycle.
        for (int i = 0; i < seconds; ++i) {
            gpsSim_fix(true, xCm, 0, true, 9000, 277700);
            xCm += 10000;
            cycle(1);
        }
    }
    void recordFlight() {
        fixes(2);
        // An ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(StartDatalogger(3));
        fixes(10);
        ASSERT_TRUE(datalog_recorder().hasFlight());
    }
    // Built from the recorder's own header so the expected name matches the one the save writes.
    std::string savedName(int flight) const { return igcLongFileName(datalog_recorder().header(), flight); }

    // Carried across calls, so a second recorded flight continues east from where the first ended.
    int32_t xCm = 0;
};

// The G lines of an IGC text; a flight that was never closed has only zeros.
bool hasSecurityRecord(const std::string& igc) {
    // Looks for G lines after a CRLF. The record is reported as present only if something other
    // than '0', CR, LF or 'G' follows: "\r\nG00\r\n" is false, "\r\nG1A\r\n" is true.
    const size_t g = igc.find("\r\nG");
    if (g == std::string::npos) return false;
    const std::string rest = igc.substr(g + 3);
    return rest.find_first_not_of("0\r\nG") != std::string::npos;
}

TEST_F(LinkPagesTest, StartUpWritesTheUsbStatusLines) {
    std::vector<std::string> labels;
    for (int i = 0; i < pageFieldCount(USBLink_page); ++i) {
        const Field& f = pageFields(USBLink_page)[i];
        // Only variable-less labels on rows 2 and 3 are collected; a null label counts as empty.
        if (!f.variable && (fieldLine(f) == 2 || fieldLine(f) == 3)) labels.push_back(f.label ? f.label : "");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"USB: YO Flights", "USB  Ready"}));
}

TEST_F(LinkPagesTest, SavingWhileRecordingStopsClosesAndNumbersTheFlightsOfTheDay) {
    recordFlight();
    // Saving while recording stops the logger, so mode drops to 0.
    usb_saveLogPressed(&USB_datalog_save_button);
    EXPECT_EQ(datalog_mode(), 0);
    const fs::path first = stick / savedName(1);
    ASSERT_TRUE(fs::exists(first)) << stickHost.transcript();
    const std::string firstText = fileText(first);
    EXPECT_EQ(firstText.rfind("AZVQ", 0), 0u);
    EXPECT_TRUE(hasSecurityRecord(firstText));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Flight saved on the USB stick as " + savedName(1) +
                                                        "\nPress HELP..."}));
    // The saved status is checked after a cycle, since the test expects datalog_status to show it
    // only then.
    cycle();
    EXPECT_EQ(datalog_status.value, 2);  // saved

    // Saved again: a new file beside the first, which stays as it was.
    usb_saveLogPressed(&USB_datalog_save_button);
    EXPECT_TRUE(fs::exists(stick / savedName(2)));
    EXPECT_EQ(fileText(first), firstText);
    EXPECT_EQ(fileText(stick / savedName(2)), firstText);
}

TEST_F(LinkPagesTest, WhatIsMissingIsToldAndNothingStops) {
    struct Case {
        const char* what;
        bool stickInserted;
        bool withFlight;
        const char* message;
    };
    const Case cases[] = {
        {"no stick", false, true, "No USB stick inserted.\nPress HELP..."},
        {"no flight", true, false, "No flight is stored in the KV42.\nPress HELP..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share the fixture, so a flight is recorded only when none is stored yet.
        if (c.withFlight && !datalog_recorder().hasFlight()) recordFlight();
        if (!c.withFlight) datalog_recorderForTests().erase();
        stickHost.folder = c.stickInserted ? stick.string() : "";
        const int modeBefore = datalog_mode();
        usb_saveLogPressed(&USB_datalog_save_button);
        EXPECT_EQ(takeMessages(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(datalog_mode(), modeBefore);
        // The stick folder is either absent or empty, so nothing was written.
        EXPECT_FALSE(fs::exists(stick) && !fs::is_empty(stick));
    }
}

TEST_F(LinkPagesTest, AStickThatIsNotAFolderFailsAndKeepsTheFlightUnsaved) {
    recordFlight();
    // A regular file stands where the stick folder should be.
    std::ofstream(stick) << "a file, not a folder\n";
    usb_saveLogPressed(&USB_datalog_save_button);
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"Saving the flight on the USB stick failed.\nPress HELP..."}));
    EXPECT_TRUE(stickHost.hasLine("& Flight not saved on the USB stick: the USB stick " + stick.string() +
                                  " is not a folder that can be written"));
    cycle();
    // After the cycle, status 0 and a stored flight show the failure left the flight unsaved but
    // still available.
    EXPECT_EQ(datalog_status.value, 0);  // stopped, not saved
    EXPECT_TRUE(datalog_recorder().hasFlight());
    EXPECT_EQ(fileText(stick), "a file, not a folder\n");
    fs::remove(stick);
}

TEST_F(LinkPagesTest, PcDownloadWritesTheClosedFlightToTheLogAndCountsAsSaved) {
    recordFlight();
    stickHost.lines.clear();
    pcl_downloadPressed(&pcl_datalog_download_button);
    EXPECT_EQ(datalog_mode(), 0);
    std::string igc;
    for (const std::string& line : stickHost.lines)  // the debug log shows IGC lines as "; " lines
        if (line.rfind("; ", 0) == 0) igc += line.substr(2) + "\r\n";
    EXPECT_NE(igc.find("AZVQ"), std::string::npos);
    // Starting at the A record skips any log lines written before the flight.
    EXPECT_TRUE(hasSecurityRecord(igc.substr(igc.find("AZVQ")))) << igc;
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Flight log sent to the PC.\nPress HELP..."}));
    cycle();
    EXPECT_EQ(datalog_status.value, 2);

    // Once the flight is erased, a download reports that no flight is stored.
    datalog_recorderForTests().erase();
    pcl_downloadPressed(&pcl_datalog_download_button);
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"No flight is stored in the KV42.\nPress HELP..."}));
}

TEST_F(LinkPagesTest, DatabaseFromTheStick) {
    const std::string site = "V BRAMLONAV4\n"
                             "H \"Stick site\",Timezone 1:00,Magvar 1.5,Home \"Home\"\n"
                             "P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST,\"Home field\"\n"
                             "P \"Other\",48:06.467N,008:45.783E,973 M,LT\n";
    // The folder does not exist yet, so the load fails.
    links_loadDatabasePressed(&USB_load_database_filename);
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"SITE.NDB could not be loaded.\nPress HELP..."}));
    fs::create_directory(stick);
    std::ofstream(stick / "SITE.NDB") << site;
    links_loadDatabasePressed(&USB_load_database_filename);
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"SITE.NDB loaded.\nPress HELP..."}));
    EXPECT_TRUE(stickHost.hasLine("; " + (stick / "SITE.NDB").string() + " loaded"));

    stickHost.folder.clear();
    // With no stick, both the database and the software load give the same notice, using the same
    // variable.
    for (void (*pressed)(NAV_Variable*) : {links_loadDatabasePressed, usb_loadSoftwarePressed}) {
        pressed(&USB_load_database_filename);
        EXPECT_EQ(takeMessages(), (std::vector<std::string>{"No USB stick inserted.\nPress HELP..."}));
    }
}

}  // namespace
