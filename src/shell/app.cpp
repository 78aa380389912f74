/*
 * Application glue for the desktop demonstration. startSession installs the desktop host and wires
 * the simulation. It registers the modal hook and idle handler once, applies the switches, boots
 * the instrument and opens the NMEA output. Then it shows the language, mode and banner dialogs,
 * or in developer mode the log window and a given script. Script lines advance one per idle event
 * through idleStep, and none run while ModalDepth counts an open modal dialog. The chosen language
 * and demoMode pick the demonstration script names; mainFrame and modelessDialog are shared with
 * the other shell files.
 */
#include "shell/app.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "display/dumps.h"
#include "shell/command_dialogs.h"
#include "shell/data_files.h"
#include "shell/desktop_host.h"
#include "shell/display_window.h"
#include "shell/info_window.h"
#include "shell/log_window.h"
#include "shell/main_frame.h"
#include "shell/startup_dialogs.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/simulation_wiring.h"
#include "simcmd/switches.h"
#include "simworld/nmea_out_port.h"

int language = 0;
int demoMode = 0;
KV42Main* mainFrame = nullptr;
LogWindow* logWindow = nullptr;
KV42ModeLessDialog* modelessDialog = nullptr;

wxIMPLEMENT_APP_NO_MAIN(App);

namespace {

// Modal dialogs (banner, file dialogs, message boxes) hold the scripts:
// no script line runs while one is open.
class ModalDepth : public wxModalDialogHook {
public:
    // Counts nested modal dialogs; onIdle takes no script step while it is above zero.
    int depth = 0;

protected:
    int Enter(wxDialog*) override {
        ++depth;
        // Returning wxID_NONE lets the dialog show normally; the hook only counts.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { --depth; }
};
ModalDepth modalDepth;

// Handed to idleStep through IdleActions for the end of a demonstration script. It does nothing
// when there is no frame.
void demoScriptEnded() {
    if (!mainFrame) return;
    mainFrame->closeInfoWindow();
    mainFrame->arrangeToolWindows();
    mainFrame->enableSizeItems();
}

// Any error text ExecuteCommand returns is ignored here.
void executeWithoutEcho(const wxString& command) { ExecuteCommand(command.utf8_str().data(), false); }

// Outside developer mode the demonstration scripts name their data files
// relative to their own directory.
void enterDemonstrationDirectory() {
    const std::string script = findDataFile("KV42demo.tst");
    // The working directory becomes the script's own directory; it stays unchanged when the script
    // is not found.
    if (!script.empty()) wxSetWorkingDirectory(wxFileName(wxString::FromUTF8(script)).GetPath());
}

}  // namespace

const wxFont& boldFont() {
    // Built once on the first call; startSession calls it early so the font exists before any
    // window uses it.
    static const wxFont font(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false);
    return font;
}

wxString languageSelect(int lang, const wxString& english, const wxString& german, const wxString&) {
    // The third text is ignored, so the French script names in demonstrationScript are never
    // chosen.
    if (lang == 0) return english;
    if (lang == 1) return german;
    wxMessageBox("Unknown Language", "Error in languageSelect", wxOK);
    return english;
}

wxString fromInstrumentText(const char* text) {
    wxString s = wxString::FromUTF8(text);
    // FromUTF8 gives an empty string for invalid UTF-8, so non-empty text that came back empty is
    // read again as Latin-1. A null or empty text gives an empty string.
    if (s.empty() && text && *text) s = wxString(text, wxConvISO8859_1);
    return s;
}

wxString demonstrationScript(const char* extension) {
    wxString stem;
    if (demoMode == 0)
        stem = languageSelect(language, "KV42demo", "KV42demg", "KV42demf/FRENCH");
    else if (demoMode == 1)
        stem = languageSelect(language, "clubdemo", "clubdemg", "clubdemf/FRENCH");
    else
        return wxEmptyString;
    // For example language 1, mode 1 and extension "000" give "clubdemg.000".
    return stem + "." + extension;
}

void StartNarration() {
    demoScriptRunning = true;
    if (mainFrame) mainFrame->displayWindow()->Show();
    const wxString script = demonstrationScript("tst");
    // The "@" prefix runs a script file. With no script for the mode, an empty command is
    // executed.
    executeWithoutEcho(script.empty() ? wxString() : "@" + script);
}

void StartExperimentFromBanner() {
    demoScriptRunning = true;
    const wxString script = demonstrationScript("000");
    executeWithoutEcho(script.empty() ? wxString() : "@" + script);
    if (mainFrame) {
        mainFrame->arrangeToolWindows();
        mainFrame->enableSizeItems();
    }
}

void StartExperimentFromInfoWindow() {
    // Open command files are closed and the pause cleared, so the experiment script starts fresh
    // and unpaused.
    closeAllCommandFiles();
    demoScriptRunning = true;
    scriptPaused = false;
    const wxString script = demonstrationScript("000");
    executeWithoutEcho(script.empty() ? wxString() : "@" + script);
    if (mainFrame) mainFrame->closeInfoWindow();
}

bool App::OnInit() {
    // The switches are the program's own (-F..., -L...): wxApp's parser is
    // not used.
    std::vector<std::string> arguments;
    // The pointers are taken in a second loop, after arguments is complete. push_back can
    // reallocate and move the strings, which would leave earlier c_str() pointers dangling.
    std::vector<const char*> pointers;
    for (int i = 0; i < argc; ++i) arguments.push_back(std::string(argv[i].utf8_str()));
    for (const std::string& a : arguments) pointers.push_back(a.c_str());
    return startSession(int(pointers.size()), pointers.data());
}

namespace {
std::unique_ptr<NmeaOutPort> nmeaOutPort;
}

// "--nmea-out SPEC": the GPS stream for a navigation program on this machine.
void App::startNmeaOut(const std::vector<std::string>& arguments) {
    // The port is static, so it survives a session started again.
    if (nmeaOutPort) return;  // a session started again keeps its port
    std::string error;
    bool wait = false;
    nmeaOutPort = nmeaOut_openFromArguments(arguments, &error, &wait);
    if (!nmeaOutPort) {
        // No port and an empty error leave nothing to report.
        if (error.empty()) return;
        std::fprintf(stderr, "kv42demo: --nmea-out: %s\n", error.c_str());
        wxMessageBox(wxString::FromUTF8(error), "NMEA output", wxOK | wxICON_ERROR);
        return;
    }
    std::fprintf(stderr, "kv42demo: NMEA output on %s%s\n", nmeaOutPort->pseudoTerminal() ? "pseudo-terminal " : "",
                 nmeaOutPort->name().c_str());
    nmeaOut_attach(nmeaOutPort.get());
    if (wait) {
        std::fprintf(stderr, "kv42demo: waiting for a client on %s\n", nmeaOutPort->name().c_str());
        // The session blocks here, before the main frame is created.
        nmeaOutPort->waitForClient(-1);
    }
}

bool App::startSession(int count, const char* const* arguments) {
    // Static, so the host outlives each session; setHost is still called for every session.
    static DesktopHost desktopHost;
    setHost(&desktopHost);
    wireSimulation();
    static bool hooked = false;
    // startSession can run once per GUI test; the flag keeps the modal hook and the idle binding
    // from being registered twice.
    if (!hooked) {
        modalDepth.Register();
        Bind(wxEVT_IDLE, &App::onIdle, this);
        hooked = true;
    }
    boldFont();

    const CommandLineSwitches switches = parseSwitches(count, arguments);
    applySwitches(switches);

    bootInstrument();
    startNmeaOut(switches.otherArguments);
    // In developer mode the current directory is kept.
    if (!debugMode) enterDemonstrationDirectory();

    auto* frame = new KV42Main(switches.hasScript ? switches.scriptName : std::string());
    SetTopWindow(frame);
    frame->Show();

    if (!debugMode) {
        frame->languageDialog()->CentreOnScreen();
        frame->languageDialog()->ShowModal();
        frame->demoModeDialog()->CentreOnScreen();
        frame->demoModeDialog()->ShowModal();
        epsDumpsEnabled = false;
        // The idle steps held back while the dialogs were open would have
        // found no script and switched the display window's refresh on.
        displayRefreshEnabled = true;
    } else {
        // The log window exists only in developer mode.
        logWindow = new LogWindow(frame, "KV42 Log Window");
    }
    frame->buildHelpMenu();

    if (!debugMode) {
        // Exit on the banner closes the frame, and the start still returns true.
        if (frame->banner(language)->ShowModal() == BannerDialog::ID_EXIT) {
            frame->Close(true);
            return true;
        }
    } else {
        frame->arrangeToolWindows();
        frame->enableSizeItems();
        if (switches.hasScript) {
            // In developer mode the script from the command line starts at once, without the
            // banner.
            runScriptFile(wxString::FromUTF8(switches.scriptName));
            displayRefreshEnabled = true;
        }
        frame->commandDialog()->focusField();
    }
    frame->Refresh();
    frame->Show();
    return true;
}

int App::OnExit() {
    // The port is detached before it is destroyed, so nothing writes to a freed port; the host is
    // cleared last.
    nmeaOut_attach(nullptr);
    nmeaOutPort.reset();
    setHost(nullptr);
    return wxApp::OnExit();
}

void App::onIdle(wxIdleEvent& event) {
    // Skip lets other idle handlers still run.
    event.Skip();
    if (modalDepth.depth > 0 || !mainFrame) return;
    static const IdleActions actions{destroyScriptControl, demoScriptEnded};
    switch (idleStep(&actions)) {
    case IdleResult::LineRun:
        // Asks for another idle event at once, so a script keeps running without user input.
        event.RequestMore();
        break;
    case IdleResult::BatchEnd:
        // Close(false) may be vetoed.
        mainFrame->Close(false);
        break;
    default:
        break;
    }
}
