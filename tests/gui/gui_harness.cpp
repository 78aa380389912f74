#include "gui_harness.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/apptrait.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <unistd.h>

#include "shell/app.h"
#include "shell/log_window.h"

namespace {

// Clicks a button of a modal dialog once it is on the screen. It works from
// a timer inside the dialog's own loop: a loop run from there would take
// the dialog's end for its own.
class ModalClicker : public wxTimer {
public:
    ModalClicker(wxDialog* dialog, int id) : dialog_(dialog), id_(id) { Start(20); }

    void Notify() override {
        if (!dialog_ || (clicked_ && !dialog_->IsModal())) {
            Stop();
            wxTheApp->CallAfter([this] { delete this; });
            return;
        }
        wxWindow* button = dialog_->FindWindow(id_);
        if (!button || !button->IsShownOnScreen() || ++ticks_ % 25 != 3) return;  // retry every 0.5 s
        const wxSize size = button->GetClientSize();
        wxUIActionSimulator sim;
        sim.MouseMove(button->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
        sim.MouseClick();
        clicked_ = true;
    }

private:
    wxWeakRef<wxDialog> dialog_;  // the dialog may go with its frame
    int id_;
    int ticks_ = 0;
    bool clicked_ = false;
};

// Types a path into a file dialog once it is on the screen (a path that
// starts with "/" opens the location field of the file chooser).
class FileDialogTyper : public wxTimer {
public:
    FileDialogTyper(wxDialog* dialog, std::string path) : dialog_(dialog), path_(std::move(path)) { Start(50); }

    void Notify() override {
        if (!dialog_ || !dialog_->IsModal()) {
            Stop();
            wxTheApp->CallAfter([this] { delete this; });
            return;
        }
        ++ticks_;
        // A busy machine may lose the first attempt: the chooser gets the
        // focus and the path again every two seconds while it is open.
        const int phase = ticks_ % 40;
        wxUIActionSimulator sim;
        if (phase == 4) {
            // No window manager gives the chooser the focus: a click on its
            // empty lower part does.
            const wxRect r = dialog_->GetScreenRect();
            sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
            sim.MouseClick();
        }
        if (path_.empty()) {
            // Cancelled with Escape, repeated until the chooser has gone.
            if (ticks_ >= 8 && ticks_ % 4 == 0) sim.Char(WXK_ESCAPE);
            return;
        }
        if (phase != 8) return;  // give the chooser time to come up
        if (ticks_ > 40) sim.Char('a', wxMOD_CONTROL);  // replace what the last attempt typed
        sim.Text(path_.c_str());
        sim.Char(WXK_RETURN);
    }

private:
    wxWeakRef<wxDialog> dialog_;
    std::string path_;
    int ticks_ = 0;
};

class BoxRecorder : public wxModalDialogHook {
public:
    std::vector<RecordedBox> boxes;
    DialogScript script;
    std::deque<std::string> filePaths;  // the last one answers every later dialog
    wxDialog* lastFileDialog = nullptr;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            boxes.push_back({std::string(box->GetTitle().utf8_str()), std::string(box->GetMessage().utf8_str())});
            std::fprintf(stderr, "[box] %s: %s\n", boxes.back().title.c_str(), boxes.back().text.c_str());
            return wxID_OK;
        }
        if (dynamic_cast<wxFileDialog*>(dialog)) {
            // The hook can be entered twice for one file dialog: one path each.
            if (!filePaths.empty() && dialog != lastFileDialog) {
                new FileDialogTyper(dialog, filePaths.front());
                if (filePaths.size() > 1) filePaths.pop_front();
            }
            lastFileDialog = dialog;
            return wxID_NONE;
        }
        if (script) {
            const int id = script(dialog);
            if (id) new ModalClicker(dialog, id);
        }
        return wxID_NONE;
    }
};

// Counts the input events the program receives, so that a simulated click
// is waited for rather than timed.
class InputWatcher : public wxEventFilter {
public:
    int downs = 0, ups = 0, keys = 0, menuOpens = 0;
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN) ++menuOpens;
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) ++downs;
        if (type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP) ++ups;
        if (type == wxEVT_KEY_UP) ++keys;
        return Event_Skip;
    }
};

InputWatcher& watcher() {
    static InputWatcher* w = [] {
        auto* filter = new InputWatcher;
        wxEvtHandler::AddFilter(filter);
        return filter;
    }();
    return *w;
}

// Waits until the watched count has grown, then lets the program react.
void waitFor(const int& counter, int before) {
    if (!runUntil([&] { return counter > before; }, 3000)) std::fprintf(stderr, "[input event not seen]\n");
    runFor(20);
}

BoxRecorder& recorder() {
    static BoxRecorder* r = [] {
        auto* hook = new BoxRecorder;
        hook->Register();
        return hook;
    }();
    return *r;
}

wxPoint screenPoint(wxWindow* window, wxPoint point) { return window->ClientToScreen(point); }

}  // namespace

// The tests pump this loop themselves (runUntil).
wxEventLoopBase& testLoop() {
    static wxEventLoopBase* loop = wxTheApp->GetTraits()->CreateEventLoop();
    return *loop;
}

void startProgram(const std::vector<std::string>& arguments) {
    recorder();
    watcher();
    testLoop();
    wxInitAllImageHandlers();
    std::vector<const char*> argv{"kv42demo"};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    ASSERT_TRUE(wxGetApp().startSession(int(argv.size()), argv.data()));
    runFor(100);
}

bool runUntil(const std::function<bool()>& condition, int timeoutMs) {
    if (condition()) return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    wxEventLoopBase& loop = testLoop();
    // The loop runs as the program's main loop would, idle events included;
    // a timer ends it when the condition holds or the time is up.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxEventLoopBase::GetActive() != &loop) return;  // a modal dialog's loop runs inside
        if (condition() || std::chrono::steady_clock::now() > end) loop.Exit();
    });
    timer.Start(5);
    loop.Run();
    timer.Stop();
    return condition();
}

void runFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    runUntil([&] { return std::chrono::steady_clock::now() > end; }, ms + 1000);
}

void pressAt(wxWindow* window, wxPoint point, int button) {
    wxUIActionSimulator sim;
    sim.MouseMove(screenPoint(window, point));
    runFor(20);
    const int before = watcher().downs;
    sim.MouseDown(button);
    waitFor(watcher().downs, before);
}

void releaseAt(wxWindow* window, wxPoint point, int button) {
    wxUIActionSimulator sim;
    sim.MouseMove(screenPoint(window, point));
    runFor(20);
    const int before = watcher().ups;
    sim.MouseUp(button);
    waitFor(watcher().ups, before);
}

void clickAt(wxWindow* window, wxPoint point, int button) {
    pressAt(window, point, button);
    releaseAt(window, point, button);
}

void clickButton(wxWindow* button) {
    const wxSize size = button->GetClientSize();
    clickAt(button, wxPoint(size.x / 2, size.y / 2));
}

void typeText(wxWindow* field, const std::string& text) {
    clickButton(field);
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    const int before = watcher().keys;
    sim.Char(WXK_RETURN);
    waitFor(watcher().keys, before);
}

std::vector<RecordedBox>& recordedBoxes() { return recorder().boxes; }

void onModalDialog(DialogScript script) { recorder().script = std::move(script); }

void onFileDialog(const std::string& path) { recorder().filePaths = {path}; }
void onFileDialogs(const std::vector<std::string>& paths) {
    recorder().filePaths.assign(paths.begin(), paths.end());
}

void typeKeys(int key, int modifiers) {
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    runFor(200);
}

// A key typed before the window system has shown the menu goes to the frame
// and leaves the menu open, so the item key waits for the menu to open.
bool chooseMenuByKeys(int menuKey, int itemKey) {
    wxUIActionSimulator sim;
    const int opensBefore = watcher().menuOpens;
    sim.Char(menuKey, wxMOD_ALT);
    if (!runUntil([&] { return watcher().menuOpens > opensBefore; }, 5000)) return false;
    runFor(50);
    // The item's command may run a script in a loop of its own, and the menu
    // is reported closed only after it: the caller waits for what it expects.
    sim.Char(itemKey);
    runFor(200);
    return true;
}

wxImage screenImage(wxWindow* window) {
    window->Refresh();
    window->Update();
    runFor(100);
    // The X server's own pixels: the screen as the user sees it.
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    const wxSize size = window->GetClientSize();
    const std::string file = scratchFile("screen.png", "");
    const std::string command = "import -window root -crop " + std::to_string(size.x) + "x" +
                                std::to_string(size.y) + "+" + std::to_string(origin.x) + "+" +
                                std::to_string(origin.y) + " +repage " + file;
    if (std::system(command.c_str()) != 0) return wxImage();
    wxImage image;
    image.LoadFile(file, wxBITMAP_TYPE_PNG);
    return image;
}

void saveScreenshot(const std::string& name) {
    const char* folder = std::getenv("KV42_GUI_SHOTS");
    if (!folder) return;
    runFor(100);
    const std::string command = "import -window root " + std::string(folder) + "/" + name + ".png";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "screenshot %s failed\n", name.c_str());
}

void clickButtonById(wxWindow* dialog, int id) {
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    ASSERT_TRUE(runUntil([button] { return button->IsShownOnScreen(); }));
    runFor(50);
    clickButton(button);
}

std::string guiTestData(const std::string& name) { return std::string(KV42_GUI_TEST_DATA) + "/" + name; }

std::string scratchFile(const std::string& name, const std::string& content) {
    static const std::string dir = [] {
        char pattern[] = "/tmp/kv42gui.XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    const std::string path = dir + "/" + name;
    std::ofstream(path) << content;
    return path;
}

std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    if (!logWindow) return lines;
    for (const wxString& line : logWindow->lines()) lines.push_back(std::string(line.utf8_str()));
    return lines;
}

bool hasLogLine(const std::string& line) {
    for (const std::string& l : logLines())
        if (l == line) return true;
    return false;
}
