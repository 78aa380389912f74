// The File menu's windows on the site's airspaces: the map shows the
// outlines and a click names the airspace under it in the status line; the
// list shows the airspaces of unknown type.
#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui_harness.h"
#include "navdata/airspace_block.h"
#include "navdata/ndb_map.h"
#include "navdata/pointdb.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/ndb_map_window.h"
#include "simcmd/execute.h"
#include "sitecompiler/site_compiler.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRealData = fs::path(KV42_SOURCE_DIR) / ".." / "shared" / "data" / "real";

// Binary mode hands the site compiler the file's bytes as stored, line endings included.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compiles the files into a site, loads it with the "L" command and gives
// the database file's path.
std::string loadSite(const fs::path& cup, const fs::path& openAir) {
    ndbc::SiteOptions o;
    o.waypointsText = readAll(cup);
    o.waypointsName = cup.filename().string();
    o.haveAirspace = true;
    o.airspaceText = readAll(openAir);
    o.airspaceName = openAir.filename().string();
    // A failed compile only records a failure: the test goes on, writing and loading whatever
    // ndbText holds.
    const ndbc::SiteResult r = ndbc::compileSite(o);
    EXPECT_TRUE(r.ok) << r.error;
    const std::string path = scratchFile("site.ndb", r.ndbText);
    // The site is loaded through the command interpreter, as the script line "L <path>" would load
    // it. The two checks after it confirm that the load gave a valid site that carries an airspace
    // block.
    ExecuteCommand(("L " + path).c_str(), false);
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_NE(SiteInfo::airspaceBlock(), nullptr);
    return path;
}

template <typename T>
T* newestWindow() {
    // Walks every top-level window and keeps the last match, so with several windows of type T the
    // one latest in wxTopLevelWindows wins. Gives nullptr when none exists.
    T* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<T*>(w)) found = t;
    return found;
}

AirspaceBlockView siteAirspaces() {
    uint32_t length = 0;
    // airspaceBlock also fills length, the block's size in bytes, and the view is built over
    // exactly that span.
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    return AirspaceBlockView(block, length);
}

// The picture pixel at the middle of an airspace's box, by the picture's
// own definition: the smallest box corner of all at the bottom left, the
// larger side of all boxes across the 1024 pixels.
wxPoint boxCentrePixel(const AirspaceBlockView& v, int index) {
    // The limits start at plus and minus 2^20 (1048576), so the first entry with coordinates
    // inside that range replaces all four. The loop stops at the first index for which entry()
    // returns false.
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
    AirspaceEntry e;
    for (int i = 0; v.entry(i, &e); ++i) {
        minX = std::min<int>(minX, e.boxMin.x);
        minY = std::min<int>(minY, e.boxMin.y);
        maxX = std::max<int>(maxX, e.boxMax.x);
        maxY = std::max<int>(maxY, e.boxMax.y);
    }
    // The larger of the two spans maps to 1024 pixels. For example, boxes spanning x 0..2048 and y
    // 0..1000 give scale = 1024 / 2048 = 0.5.
    const double scale = 1024.0 / std::max(maxX - minX, maxY - minY);
    v.entry(index, &e);
    const double cx = (e.boxMin.x + e.boxMax.x) / 2.0, cy = (e.boxMin.y + e.boxMax.y) / 2.0;
    // Picture y grows downward while box y grows upward, hence the 1024 minus. With minX = minY =
    // 0 and scale 0.5, a centre at (1024, 500) lands on pixel (512, 1024 - 250) = (512, 774).
    return wxPoint(int(scale * (cx - minX)), 1024 - int(scale * (cy - minY)));
}

// Scrolls the picture point into view and clicks it.
void clickPicture(NDBmapWindow* map, wxPoint picture) {
    // Treats one scroll unit as 8 pixels and scrolls so that the point sits about 10 units (80
    // pixels) in from the top-left corner. The origin is clamped at 0 near the picture's edge. The
    // pause lets the scroll finish before CalcScrolledPosition turns picture coordinates into
    // window coordinates.
    map->Scroll(std::max(0, picture.x / 8 - 10), std::max(0, picture.y / 8 - 10));
    runFor(100);
    clickAt(map, map->CalcScrolledPosition(picture));
}

int lightPixels(const wxImage& image) {
    int n = 0;
    const unsigned char* p = image.GetData();
    // Image data is RGB, three bytes a pixel, so p[3 * i] is the red byte. A pixel counts as light
    // only when its red value is above 128.
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        if (p[3 * i] > 128) ++n;
    return n;
}

int indexOf(const AirspaceBlockView& v, const std::string& name) {
    AirspaceEntry e;
    // Returns the index of the first entry whose name matches, or -1 when no entry has that name.
    for (int i = 0; v.entry(i, &e); ++i)
        if (name == e.name) return i;
    return -1;
}

NDBmapFrame* openMap() {
    // The main frame is raised and focused so that the keys for File and its 's' item reach its
    // menu bar.
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    EXPECT_TRUE(chooseMenuByKeys('f', 's'));
    NDBmapFrame* frame = nullptr;
    // Waits until the latest map frame exists and is on screen. On a timeout the expectation fails
    // and the function returns whatever was found, possibly nullptr.
    EXPECT_TRUE(runUntil([&] { return (frame = newestWindow<NDBmapFrame>()) && frame->IsShownOnScreen(); }));
    return frame;
}

std::string statusText(NDBmapFrame* frame) { return frame->GetStatusBar()->GetStatusText().ToStdString(); }

}  // namespace

TEST(NdbMapWindows, OwnSiteOutlinesAndClickNamesTheAirspace) {
    startProgram({"-D"});
    const std::string path =
        loadSite(guiTestData("ndbmap_site.cup"), guiTestData("ndbmap_airspace.txt"));
    NDBmapFrame* frame = openMap();
    ASSERT_NE(frame, nullptr);
    // The map frame's title is the path of the database that was loaded.
    EXPECT_EQ(frame->GetTitle().ToStdString(), path);
    EXPECT_EQ(statusText(frame), "Click on Airspace...");
    // A fixed client size makes the screenshot size known for the light-pixel bounds below.
    frame->SetClientSize(600, 600);
    NDBmapWindow* map = frame->mapWindow();
    map->Scroll(0, 0);
    runFor(200);
    const wxImage shot = screenImage(map);
    ASSERT_TRUE(shot.IsOk());
    if (const char* folder = std::getenv("KV42_GUI_SHOTS")) shot.SaveFile(std::string(folder) + "/ndbmap_own.png");
    // Thin light outlines on a dark ground.
    const int light = lightPixels(shot);
    EXPECT_GT(light, 500);
    // The upper bound is a tenth of the shot's pixels; a 600 by 600 shot would allow at most
    // 36,000 light pixels.
    EXPECT_LT(light, shot.GetWidth() * shot.GetHeight() / 10);

    const AirspaceBlockView v = siteAirspaces();
    const int alpha = indexOf(v, "ALPHA BOX"), mystery = indexOf(v, "MYSTERY");
    ASSERT_GE(alpha, 0);
    ASSERT_GE(mystery, 0);
    clickPicture(map, boxCentrePixel(v, alpha));
    // The click is handled through the event loop, so the test waits for the status line to change
    // before comparing its exact text.
    EXPECT_TRUE(runUntil([&] { return statusText(frame) != "Click on Airspace..."; }));
    EXPECT_EQ(statusText(frame), "Enclosing airspace areas: ALPHA BOX(surface-FL 95)");
    clickPicture(map, boxCentrePixel(v, mystery));
    EXPECT_TRUE(runUntil([&] { return statusText(frame).find("MYSTERY") != std::string::npos; }));
    EXPECT_EQ(statusText(frame), "Enclosing airspace areas: MYSTERY(surface-FL 65)");
    // Between the two boxes: nothing, and the status line is cleared.
    const wxPoint a = boxCentrePixel(v, alpha), m = boxCentrePixel(v, mystery);
    clickPicture(map, wxPoint(m.x, a.y));  // level with the box, above the circle: outside both
    // A click that lands in no airspace leaves the status line empty rather than keeping the
    // previous name.
    EXPECT_TRUE(runUntil([&] { return statusText(frame).empty(); }));

    // The list of unknown types names the circle only.
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    ASSERT_TRUE(chooseMenuByKeys('f', 'u'));
    ListUnknownAirspaces* list = nullptr;
    ASSERT_TRUE(runUntil([&] { return (list = newestWindow<ListUnknownAirspaces>()) && list->IsShownOnScreen(); }));
    EXPECT_EQ(list->GetTitle().ToStdString(), path + ": Airspaces of Unknown Type");
    // The list window's text control is looked up by its window name "text".
    auto* text = dynamic_cast<wxTextCtrl*>(list->FindWindow("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue().ToStdString(), "MYSTERY(surface-FL 65)");
    saveScreenshot("ndbmap_lists");
    // No message box was raised at any point in the test.
    EXPECT_TRUE(recordedBoxes().empty());
}

TEST(NdbMapWindows, WithoutASiteTheMapIsEmptyAndTheListStaysClosed) {
    startProgram({"-D"});
    // Turns flight_NotSetup_mode off, goes to the site setup page, puts the cursor on
    // siteEraseButton and sends "bue" twice. "bue" is the command the remote control's Enter
    // button logs.
    for (const char* c : {":flight_NotSetup_mode 0", "P site_setup_page", "C siteEraseButton", "bue", "bue"})
        ExecuteCommand(c, false);
    ASSERT_FALSE(SiteInfo::siteValid());
    NDBmapFrame* frame = openMap();
    ASSERT_NE(frame, nullptr);
    frame->SetClientSize(300, 300);
    runFor(200);
    // Without a site, the map draws no pixel whose red byte is above 128.
    EXPECT_EQ(lightPixels(screenImage(frame->mapWindow())), 0);
    clickAt(frame->mapWindow(), wxPoint(100, 100));
    EXPECT_TRUE(runUntil([&] { return statusText(frame).empty(); }));
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    ASSERT_TRUE(chooseMenuByKeys('f', 'u'));
    // A fixed wait, since the check is that no list window appears and runUntil cannot wait for an
    // absence.
    runFor(500);
    EXPECT_EQ(newestWindow<ListUnknownAirspaces>(), nullptr);
}

TEST(NdbMapWindows, GermanySiteClickNamesAnAirspace) {
    const fs::path openAir = kRealData / "openair" / "germany_2026-03_OA1.txt";
    const fs::path cup = kRealData / "cup" / "EC25_aachen_west-germany.cup";
    if (!fs::exists(openAir) || !fs::exists(cup)) GTEST_SKIP() << "real data not found at " << kRealData;
    startProgram({"-D"});
    loadSite(cup, openAir);
    NDBmapFrame* frame = openMap();
    ASSERT_NE(frame, nullptr);
    frame->SetClientSize(900, 900);
    NDBmapWindow* map = frame->mapWindow();
    map->Scroll(0, 0);
    runFor(300);
    const wxImage shot = screenImage(map);
    if (const char* folder = std::getenv("KV42_GUI_SHOTS")) shot.SaveFile(std::string(folder) + "/ndbmap_germany.png");
    // A country's many outlines give far more light pixels than the small test site's.
    EXPECT_GT(lightPixels(shot), 5000);

    // The smallest airspace: its box centre lies in its own box, perhaps in others.
    const AirspaceBlockView v = siteAirspaces();
    AirspaceEntry e;
    int smallest = -1;
    long smallestArea = 0;
    for (int i = 0; v.entry(i, &e); ++i) {
        // The product is taken in long so that large boxes do not overflow int.
        const long area = long(e.boxMax.x - e.boxMin.x) * (e.boxMax.y - e.boxMin.y);
        // Boxes of area 400 or less are passed over. Among the rest, the first box with the
        // smallest area is kept.
        if (area > 400 && (smallest < 0 || area < smallestArea)) {
            smallest = i;
            smallestArea = area;
        }
    }
    ASSERT_GE(smallest, 0);
    v.entry(smallest, &e);
    const std::string name = airspaceNameText(e.name);
    clickPicture(map, boxCentrePixel(v, smallest));
    EXPECT_TRUE(runUntil([&] { return statusText(frame) != "Click on Airspace..."; }));
    const std::string status = statusText(frame);
    // rfind with position 0 is a starts-with test on the status text.
    EXPECT_EQ(status.rfind("Enclosing airspace areas: ", 0), 0u) << status;
    // The chosen airspace must appear as "NAME(" among the enclosing areas; other airspaces may be
    // listed beside it.
    EXPECT_NE(status.find(name + "("), std::string::npos) << name << " / " << status;
}
