#pragma once
// Helpers of the GUI tests: one session of the desktop program per test
// process, the event loop run until a condition holds, real mouse and
// keyboard input through the toolkit's UI action simulator, and a record of
// the modal boxes the program shows.
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

// Starts the program as from the command line (arguments after its name).
void startProgram(const std::vector<std::string>& arguments);
// Runs the event loop until the condition holds or the time is up.
bool runUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
void runFor(int ms);

// Real input at a point of a window (client coordinates).
void clickAt(wxWindow* window, wxPoint point, int button = 1 /* wxMOUSE_BTN_LEFT */);
void pressAt(wxWindow* window, wxPoint point, int button);
void releaseAt(wxWindow* window, wxPoint point, int button);
void clickButton(wxWindow* button);
void typeText(wxWindow* field, const std::string& text);  // then Enter

// Message boxes are recorded and answered with OK without being shown.
struct RecordedBox {
    std::string title;
    std::string text;
};
std::vector<RecordedBox>& recordedBoxes();
// Called with each dialog shown modally (not message boxes): the button to
// click in it once it is on the screen, 0 for none.
using DialogScript = std::function<int(class wxDialog*)>;
void onModalDialog(DialogScript script);

// File dialogs get this path typed into them.
void onFileDialog(const std::string& path);
// The file dialogs that follow get these paths in turn ("" cancels one).
void onFileDialogs(const std::vector<std::string>& paths);
// One key with modifiers (wxMOD_ALT...) to the focused window.
void typeKeys(int key, int modifiers = 0);
// Opens a menu with Alt+menuKey and, once it is open, picks its item by itemKey;
// false when the menu did not open.
bool chooseMenuByKeys(int menuKey, int itemKey);

// The display window's pixels as on the screen.
class wxImage screenImage(wxWindow* window);

// With KV42_GUI_SHOTS set, the whole screen into that folder as NAME.png.
void saveScreenshot(const std::string& name);
// Clicks the button of a dialog that has this identifier.
void clickButtonById(wxWindow* dialog, int id);

// Test data of the GUI tests and a scratch folder.
std::string guiTestData(const std::string& name);
std::string scratchFile(const std::string& name, const std::string& content);
// Lines of the log window.
std::vector<std::string> logLines();
bool hasLogLine(const std::string& line);
