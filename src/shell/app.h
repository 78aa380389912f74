#pragma once
// The application object of the desktop demonstration and the application
// state the shell keeps beside the flags of simcmd/execute.h.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/font.h>
#include <wx/string.h>

class KV42Main;
class LogWindow;
class KV42ModeLessDialog;

extern int language;   // 0 English, 1 German
extern int demoMode;   // 0 competition instrument, 1 club instrument
extern KV42Main* mainFrame;
extern LogWindow* logWindow;
extern KV42ModeLessDialog* modelessDialog;  // the one ScriptControl
// 10 point Swiss bold: the bold buttons and labels.
const wxFont& boldFont();

// The English text for language 0, the German one for 1; any other value
// shows "Unknown Language" and gives English. The third text is never shown.
wxString languageSelect(int language, const wxString& english, const wxString& german,
                        const wxString& third);
// Text of the instrument's own encoding (UTF-8, or Latin-1 when it is not).
wxString fromInstrumentText(const char* text);

// The two demonstration entry points.
void StartNarration();
void StartExperimentFromBanner();
void StartExperimentFromInfoWindow();
// The demonstration script of the current mode and language with the stem
// "KV42demo"/"clubdemo" and the given extension ("tst", "000"); empty for an
// unknown mode.
wxString demonstrationScript(const char* extension);

class App : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    // Everything OnInit does after the command line, for the given arguments
    // (also used by the GUI tests, which start one session per test).
    bool startSession(int argc, const char* const* argv);
    static void startNmeaOut(const std::vector<std::string>& arguments);

private:
    void onIdle(wxIdleEvent& event);
};

wxDECLARE_APP(App);
