/*
 * Builds the top-level frame around the instrument display, owns the tool dialogs and routes every
 * menu command. The constructor creates the dialogs and the display before the menus, because
 * building the menus reads the display scale; the language-dependent Help menu is appended later
 * by buildHelpMenu. Menu clicks go through onMenu to handlers that pick files and either send
 * interpreter commands through ExecuteCommand or call conversion helpers whose output is then
 * loaded or run as a script. Tool windows are placed relative to the frame and to one another, so
 * the order of placement matters. The frame reads and writes the shared mainFrame, logWindow,
 * debugMode, demoScriptRunning and waitsDisabled.
 */
#include "shell/main_frame.h"

#include <wx/accel.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "shell/app.h"
#include "shell/command_dialogs.h"
#include "shell/data_files.h"
#include "shell/display_window.h"
#include "shell/free_run.h"
#include "shell/help_viewer.h"
#include "shell/icons.h"
#include "shell/info_window.h"
#include "shell/log_window.h"
#include "shell/ndb_map_window.h"
#include "shell/remote_control.h"
#include "shell/startup_dialogs.h"
#include "shell/vario_sound.h"
#include "core/debuglog.h"
#include "flight/datalogger.h"
#include "navdata/pointdb.h"
#include "shell/pilot_files.h"
#include "simcmd/execute.h"

namespace {

// One Help menu entry; index 0 of label and keyword is English, index 1 German, and select picks
// between them for the current language.
struct HelpTopic {
    int id;  // 0: a separator
    const char* label[2];
    const char* keyword[2];
};

// The Help menu: labels and help-file keywords, English and German.
const HelpTopic kHelpTopics[] = {
    {KV42Main::ID_HELP_OPERATE,
     {"&How to Operate Demo", "&Wie benutzen Sie die Demo"},
     {"While Demonstration Script Is Running...", "While Demonstration Script Is Running..."}},
    {0, {}, {}},
    {KV42Main::ID_HELP_KV42, {"The &KV42", "Das &KV42"}, {"What is the KV42 ?", "Das KV42 ?"}},
    {KV42Main::ID_HELP_VARIOMETER,
     {"&Variometer Display", "&Variometer Display"},
     {"Variometer Display", "Variometer Anzeige"}},
    {KV42Main::ID_HELP_DEMONSTRATION,
     {"This &Demonstration", "Dieses &Demonstrationsprogramm"},
     {"KV42 Demonstration Software", "KV42 Demonstrationssoftware"}},
    {KV42Main::ID_HELP_ZEVA, {"About &ZEVA", "Über &ZEVA"}, {"About ZEVA", "Über ZEVA"}},
    {KV42Main::ID_HELP_BRAMLO,
     {"&Bramlo && Associates", "&Bramlo && Associates"},
     {"About Bramlo & Associates", "Über Bramlo & Associates"}},
    {KV42Main::ID_HELP_TEAM,
     {"The KV42 Design &Team", "Das KV42 Entwicklungs &Team"},
     {"The KV42 Design Team", "KV42 Entwicklungsteam"}},
    {KV42Main::ID_HELP_FEATURES,
     {"New KV42 &Features", "Neue KV42 &Eigenschaften"},
     {"New KV42 Features", "Neue KV42 Eigenschaften"}},
    {0, {}, {}},
    {KV42Main::ID_HELP_DEALERS, {"&Contacting An KV42 Dealer", "KV42 &Händler"}, {"KV42 Dealers", "ZEVA Händler"}},
    {KV42Main::ID_HELP_ORDERING,
     {"&Ordering An KV42", "KV42 &Bestellinformationen"},
     {"Ordering Information", "Bestellinformationen"}},
};

// Converts both UTF-8 entries so that umlauts in the German texts survive, then lets
// languageSelect choose by the current language.
wxString select(const char* const texts[2]) {
    return languageSelect(language, wxString::FromUTF8(texts[0]), wxString::FromUTF8(texts[1]), wxEmptyString);
}

// Tool-window placement: 30 pixels right of, or below, a reference window.
void placeRightOf(wxWindow* window, const wxWindow* reference) {
    // GetRight is the last pixel column of the reference, so +1 is the first column past it and
    // +30 the gap: a reference at x=100 with width 400 has GetRight 499, which puts the window at
    // x=530, level with its top.
    const wxRect r = reference->GetRect();
    window->Move(r.GetRight() + 1 + 30, r.GetTop());
}
void placeBelow(wxWindow* window, const wxWindow* reference) {
    // Same rule vertically: a reference whose top is 50 and height 300 has GetBottom 349, so the
    // window goes to y=380, aligned with the reference's left edge.
    const wxRect r = reference->GetRect();
    window->Move(r.GetLeft(), r.GetBottom() + 1 + 30);
}

}  // namespace

KV42Main::KV42Main(const std::string& startupScriptName)
    : wxFrame(nullptr, wxID_ANY, "ZEVA KV42 Demonstration", wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "KV42main") {
    // Publishes the frame through mainFrame before the child dialogs are built, so code reached
    // from their constructors can already find it.
    mainFrame = this;
    SetIcon(projectIcon("ICON_CLOUD", 32));
    bannerEnglish_ = new BannerDialog(this, 0);
    bannerGerman_ = new BannerDialog(this, 1);
    languageDialog_ = new ChooseLanguageDialog(this);
    commandDialog_ = new KV42SimulationCommandDialog(this);
    demoModeDialog_ = new ChooseDemoModeDialog(this);
    rcu_ = new KV42RCU(this);
    freeRun_ = new KV42FreeRun(this);
    startupScriptName_ = startupScriptName;
    // The display must exist before buildMenus, which reads display_->scale() to tick the matching
    // Size item.
    display_ = new TLXWindow(this);
    help_ = std::make_unique<HelpViewer>(this);
    sound_ = std::make_unique<VarioSound>();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(display_, 0);
    SetSizer(sizer);
    buildMenus();
    display_->setScale(display_->scale());  // the menu bar changed the frame

    // F1 is mapped to wxID_HELP, which onMenu routes to showHelpSearch; wxEVT_HELP is bound as
    // well and leads to the same search.
    wxAcceleratorEntry help(wxACCEL_NORMAL, WXK_F1, wxID_HELP);
    SetAcceleratorTable(wxAcceleratorTable(1, &help));
    Bind(wxEVT_MENU, &KV42Main::onMenu, this);
    Bind(wxEVT_CLOSE_WINDOW, &KV42Main::onClose, this);
    Bind(wxEVT_MOVE, &KV42Main::onMove, this);
    Bind(wxEVT_HELP, &KV42Main::onHelpKey, this);
}

KV42Main::~KV42Main() {
    // Clears mainFrame only if it still points here, so a newer frame that has replaced it is not
    // forgotten.
    if (mainFrame == this) mainFrame = nullptr;
}

void KV42Main::buildMenus() {
    auto* menuBar = new wxMenuBar;
    auto* file = new wxMenu;
    // Run Script, the Wait menu and the Test menu exist only in debug mode; onMenu still lists
    // their IDs, but without debug mode no such click can arrive.
    if (debugMode) file->Append(ID_RUN_SCRIPT, "&Run Script");
    file->Append(ID_LOAD_NDB, "&Load NDB Database");
    file->Append(ID_COMPILE_SITE, "&Compile Site from CUP File...");
    file->Append(ID_REPLAY_IGC, "Replay &IGC Flight...");
    file->Append(ID_SAVE_IGC, "Save &Flight as IGC...");
    file->Append(ID_NDB_MAP, "&Show NDB Map");
    file->Append(ID_NDB_UNKNOWN, "NDB - list &Unknown Airspaces");
    file->AppendCheckItem(ID_SOUND, "Vario &Tone Sound");
    file->Append(ID_EXIT, "&Exit");
    menuBar->Append(file, "&File");

    auto* size = new wxMenu;
    // Each Size item's ID minus 100 is its scale factor: ID_SIZE_3 is 103, labelled "x 3" and
    // selecting scale 3.
    for (int id = ID_SIZE_1; id <= ID_SIZE_4; ++id) size->AppendCheckItem(id, wxString::Format("x &%d", id - 100));
    menuBar->Append(size, "&Size");

    if (debugMode) {
        auto* wait = new wxMenu;
        wait->AppendCheckItem(ID_WAIT_DISABLE, "&Disable");
        wait->AppendCheckItem(ID_WAIT_ENABLE, "&Enable");
        menuBar->Append(wait, "&Wait");
        auto* test = new wxMenu;
        test->Append(ID_TEST_HOOK, "Call &Test Hook");
        menuBar->Append(test, "&Test");
    }
    SetMenuBar(menuBar);
    // The Size items are ticked for the current scale but stay disabled until enableSizeItems is
    // called.
    for (int id = ID_SIZE_1; id <= ID_SIZE_4; ++id) {
        menuBar->Check(id, id - 100 == display_->scale());
        menuBar->Enable(id, false);
    }
    if (debugMode) {
        // Waits start enabled, matching the initial state that tickWaitItems later mirrors from
        // waitsDisabled.
        menuBar->Check(ID_WAIT_ENABLE, true);
        menuBar->Check(ID_WAIT_DISABLE, false);
    }
}

// Appends to the existing menu bar, so buildMenus must already have run; it uses the language in
// force when called, and both the labels and the help file follow it.
void KV42Main::buildHelpMenu() {
    auto* help = new wxMenu;
    for (const HelpTopic& topic : kHelpTopics) {
        // An entry with id 0 becomes a separator, so the table order is the menu order.
        if (topic.id == 0)
            help->AppendSeparator();
        else
            help->Append(topic.id, select(topic.label));
    }
    GetMenuBar()->Append(help, languageSelect(language, "&Help", "&Hilfe", wxEmptyString));
    helpFile_ = languageSelect(language, "KV42demo.CHM", "KV42demg.CHM", wxEmptyString);
    const std::string path = findDataFile(helpFile_.ToStdString());
    // The help file is opened only when findDataFile locates it; otherwise the viewer stays
    // unopened and topic lookups may fail with the message in onHelpTopic.
    if (!path.empty()) help_->open(wxString::FromUTF8(path));
}

void KV42Main::enableSizeItems() {
    for (int id = ID_SIZE_1; id <= ID_SIZE_4; ++id) GetMenuBar()->Enable(id, true);
}

// Order matters: the command dialog is placed before the remote control is placed below it, and
// the remote control before the log window is placed to its right. While a demo script runs, the
// remote control and free-run window stay hidden.
void KV42Main::arrangeToolWindows() {
    if (debugMode) {
        placeRightOf(commandDialog_, this);
        commandDialog_->Show();
    }
    display_->Show();
    if (!demoScriptRunning) {
        if (debugMode) {
            placeBelow(freeRun_, this);
            freeRun_->Show();
            placeBelow(rcu_, commandDialog_);
        } else {
            placeRightOf(rcu_, this);
        }
        rcu_->Show();
    }
    if (debugMode && logWindow) {
        placeRightOf(logWindow, rcu_);
        logWindow->Show();
    }
}

// Outside debug mode the Wait menu does not exist, so there are no items to tick.
void KV42Main::tickWaitItems() {
    if (!debugMode) return;
    GetMenuBar()->Check(ID_WAIT_ENABLE, !waitsDisabled);
    GetMenuBar()->Check(ID_WAIT_DISABLE, waitsDisabled);
}

// Fixed IDs are handled first; any other ID is looked up in the help topic table, and only an ID
// found nowhere produces the warning. Separators have id 0, and no menu item uses that ID, so they
// never match.
void KV42Main::onMenu(wxCommandEvent& event) {
    const int id = event.GetId();
    switch (id) {
    case ID_SIZE_1:
    case ID_SIZE_2:
    case ID_SIZE_3:
    case ID_SIZE_4:
        // Passes the scale factor: ID_SIZE_2 (102) gives scale 2.
        onSize(id - 100);
        return;
    case ID_TEST_HOOK:
        wxMessageBox("Your test code or breakpoint should be executed next", "Test Hook", wxOK, this);
        return;
    case ID_RUN_SCRIPT: {
        wxFileDialog dialog(this, "Run Script File", wxEmptyString, wxEmptyString, "*.tst",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK) runScriptFile(dialog.GetPath());
        return;
    }
    case ID_EXIT:
        Close(true);
        return;
    case ID_WAIT_ENABLE:
    case ID_WAIT_DISABLE:
        // Both Wait items share one flag: Disable sets waitsDisabled to true, Enable sets it to
        // false, and tickWaitItems moves the ticks to match.
        waitsDisabled = id == ID_WAIT_DISABLE;
        tickWaitItems();
        return;
    case ID_LOAD_NDB:
        onLoadDatabaseMenu();
        return;
    case ID_REPLAY_IGC:
        onReplayFlightMenu();
        return;
    case ID_COMPILE_SITE:
        onCompileSiteMenu();
        return;
    case ID_SAVE_IGC:
        onSaveFlightMenu();
        return;
    case ID_NDB_MAP:
        showNdbMap(this);
        return;
    case ID_NDB_UNKNOWN:
        showUnknownAirspaces(this);
        return;
    case ID_SOUND:
        onSoundMenu();
        return;
    case wxID_HELP:
        showHelpSearch();
        return;
    default:
        break;
    }
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.id == id) {
            onHelpTopic(id);
            return;
        }
    }
    wxMessageBox(languageSelect(language, "Unknown Menu Click...", wxString::FromUTF8("Unbekanntes Menü, klick..."),
                                wxEmptyString),
                 "Warning", wxOK, this);
}

// Moves the tick to the chosen item, rescales the display (which resizes the frame), then moves
// the shown tool windows so they stay clear of the new frame edges.
void KV42Main::onSize(int scale) {
    for (int id = ID_SIZE_1; id <= ID_SIZE_4; ++id) GetMenuBar()->Check(id, id - 100 == scale);
    display_->setScale(scale);
    rearrangeToolWindows();
}

// Only windows already shown are moved; as in arrangeToolWindows, the command dialog goes before
// the remote control and the remote control before the log window, because each is placed against
// the previous one.
void KV42Main::rearrangeToolWindows() {
    if (debugMode && commandDialog_->IsShown()) placeRightOf(commandDialog_, this);
    if (freeRun_->IsShown()) placeBelow(freeRun_, this);
    if (rcu_->IsShown()) {
        if (debugMode)
            placeBelow(rcu_, commandDialog_);
        else
            placeRightOf(rcu_, this);
    }
    if (logWindow && logWindow->IsShown()) placeRightOf(logWindow, rcu_);
    if (info_ && info_->IsShown()) placeRightOf(info_, this);
}

// Finds the topic by ID and asks the viewer for its keyword in the current language; a failed
// lookup gets a message box. An ID missing from the table does nothing.
void KV42Main::onHelpTopic(int id) {
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.id != id) continue;
        if (!help_->showKeyword(select(topic.keyword)))
            wxMessageBox("Sorry, help not found...", "Oooops", wxOK | wxICON_ERROR, this);
        return;
    }
}

void KV42Main::showHelpSearch() { help_->showSearch(); }

void KV42Main::onLoadDatabaseMenu() {
    // Ignored while a demo script runs, like the replay and compile-site items.
    if (demoScriptRunning) return;
    wxFileDialog dialog(this, "Load NDB KV42 Database File", wxGetCwd(), wxEmptyString, "NDB Files|*.ndb;*.NDB;*.Ndb;*.ndb.txt;*.NDB.TXT;*.NDB.txt",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    loadDatabase(dialog.GetPath());
}

// Checks the length of the UTF-8 bytes, not the characters, because the bytes go into the command
// line: a path of 150 characters with many umlauts can still exceed 195 bytes and be refused.
void KV42Main::loadDatabase(const wxString& path) {
    // The "L" command line holds at most 200 bytes: the path may take 195.
    const wxScopedCharBuffer utf8 = path.utf8_str();
    if (utf8.length() > kMaxDatabasePath) {
        wxMessageBox(path, wxString::Format("File name longer than %d characters", int(kMaxDatabasePath)), wxOK,
                     this);
        return;
    }
    // Clear the current site through the instrument's own site page.
    for (const char* command : {":flight_NotSetup_mode 0", "P site_setup_page", "C siteEraseButton",
                                "bue ! clear site", "bue ! yes dammit"})
        ExecuteCommand(command, false);
    const std::string load = std::string("L ") + utf8.data();
    // ExecuteCommand returns null when the load gave no message; otherwise it returns the text of
    // errors and warnings.
    const char* result = ExecuteCommand(load.c_str(), false);
    const std::string error = result ? result : "";  // valid only until the next command
    ExecuteCommand("! force screen update of site page", false);
    // The message box comes after the screen-update command, so the site page already shows the
    // result of the load while the box is open.
    if (result)
        wxMessageBox(fromInstrumentText(error.c_str()), "Error(s) and Warning(s) in file " + path, wxOK, this);
}

// The conversion's report goes to the log; what it left out or changed is
// also shown, so that the pilot knows what the instrument is given.
void KV42Main::reportToPilot(const PilotFileResult& result, const wxString& title) {
    // Each summary line goes to the log prefixed with "; " and cut to 150 characters. A one-line
    // summary is only logged. For "a\nb" two log lines are written and a box also shows the whole
    // text; an empty summary logs nothing and shows nothing.
    constexpr size_t kLogLine = 150;
    size_t start = 0;
    while (start < result.summary.size()) {
        size_t end = result.summary.find('\n', start);
        if (end == std::string::npos) end = result.summary.size();
        XXXprintf("; %s\n", result.summary.substr(start, std::min(end - start, kLogLine)).c_str());
        // Skips the newline; after the last line end equals the size, so start goes one past it
        // and the loop stops.
        start = end + 1;
    }
    if (result.summary.find('\n') != std::string::npos)
        wxMessageBox(wxString::FromUTF8(result.summary), title, wxOK | wxICON_INFORMATION, this);
}

void KV42Main::onReplayFlightMenu() {
    if (demoScriptRunning) return;
    wxFileDialog dialog(this, "Replay IGC Flight", wxGetCwd(), wxEmptyString,
                        "IGC flights (*.igc)|*.igc;*.IGC|All files|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    replayFlight(dialog.GetPath());
}

// A failed conversion shows its error and runs nothing; a success reports its summary and runs the
// converted file as a script at the path the conversion returned.
void KV42Main::replayFlight(const wxString& igcPath) {
    const PilotFileResult converted = convertFlightForReplay(std::string(igcPath.utf8_str()));
    if (!converted.ok) {
        wxMessageBox(wxString::FromUTF8(converted.error), "Replay IGC Flight", wxOK | wxICON_ERROR, this);
        return;
    }
    reportToPilot(converted, "Replay IGC Flight");
    runScriptFile(wxString::FromUTF8(converted.path));
}

// The recorded flight (closed with its G record first if still recording)
// as an IGC file the pilot names; saved, it no longer counts as unsaved.
void KV42Main::onSaveFlightMenu() {
    // Without a recorded flight no file dialog opens.
    if (!datalog_recorder().hasFlight()) {
        wxMessageBox("The flight recorder holds no flight.", "Save Flight as IGC", wxOK | wxICON_INFORMATION, this);
        return;
    }
    wxFileDialog dialog(this, "Save Flight as IGC", wxGetCwd(), "flight.igc", "IGC flights (*.igc)|*.igc;*.IGC",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    std::string error;
    if (!datalog_saveFlightAsIgc(std::string(dialog.GetPath().utf8_str()), error))
        wxMessageBox(wxString::FromUTF8(error), "Save Flight as IGC", wxOK | wxICON_ERROR, this);
    // The datalogger page shows the flight as saved.
    ExecuteCommand("T 0", false);
}

void KV42Main::onCompileSiteMenu() {
    if (demoScriptRunning) return;
    wxFileDialog waypoints(this, "Compile Site: Waypoint File", wxGetCwd(), wxEmptyString,
                           "CUP waypoint files (*.cup)|*.cup;*.CUP|All files|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (waypoints.ShowModal() != wxID_OK) return;
    // The airspace is optional: cancelling this dialog compiles the points alone.
    wxFileDialog airspace(this, "Compile Site: OpenAir Airspace File (Cancel: none)", waypoints.GetDirectory(),
                          wxEmptyString, "OpenAir files (*.txt, *.air)|*.txt;*.TXT;*.air;*.AIR|All files|*",
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const wxString airspacePath = airspace.ShowModal() == wxID_OK ? airspace.GetPath() : wxString();
    compileAndLoadSite(waypoints.GetPath(), airspacePath);
}

// Compiles for SiteInfo::currentSite() and loads the output through loadDatabase, so the 195-byte
// path limit and the site clearing apply to the compiled file too. An empty airspace path is
// passed on as an empty string.
void KV42Main::compileAndLoadSite(const wxString& cupPath, const wxString& airspacePath) {
    const PilotFileResult compiled = compileSiteFiles(std::string(cupPath.utf8_str()),
                                                      std::string(airspacePath.utf8_str()), SiteInfo::currentSite());
    if (!compiled.ok) {
        wxMessageBox(wxString::FromUTF8(compiled.error), "Compile Site", wxOK | wxICON_ERROR, this);
        return;
    }
    reportToPilot(compiled, "Compile Site");
    loadDatabase(wxString::FromUTF8(compiled.path));
}

void KV42Main::closeInfoWindow() {
    // Clears info_ before destroying, so narration commands that arrive in the meantime see no
    // window and calling this twice does nothing.
    if (!info_) return;
    InfoWindow* window = info_;
    info_ = nullptr;
    window->Hide();
    window->Destroy();
}

// The close is never vetoed: the log window is hidden and destroyed, with logWindow cleared first
// so nothing reaches it, and then the frame destroys itself.
void KV42Main::onClose(wxCloseEvent&) {
    if (logWindow) {
        LogWindow* window = logWindow;
        logWindow = nullptr;
        window->Hide();
        window->Destroy();
    }
    Destroy();
}

// Each tool dialog records its position when the frame moves; Skip lets the default move handling
// run as well.
void KV42Main::onMove(wxMoveEvent& event) {
    rcu_->rememberPosition();
    commandDialog_->rememberPosition();
    freeRun_->rememberPosition();
    event.Skip();
}

void KV42Main::onHelpKey(wxHelpEvent&) { showHelpSearch(); }

// The check item follows the device: a machine without sound says so once
// and the demonstration goes on silent.
void KV42Main::onSoundMenu() {
    // Toggles the sound device; the tick is set from isOpen afterwards, so an open that fails
    // leaves the item unchecked.
    if (sound_->isOpen()) {
        sound_->close();
    } else {
        std::string why;
        if (!sound_->open(&why))
            wxMessageBox("The vario tone cannot be played: " + wxString::FromUTF8(why) +
                             "\nThe demonstration goes on without sound.",
                         "Sound", wxOK | wxICON_WARNING, this);
    }
    GetMenuBar()->Check(ID_SOUND, sound_->isOpen());
}
