// The narration commands of scripts ("A" and a letter): the main frame's
// handler that drives the Info window.
#include <cctype>

#include "shell/app.h"
#include "shell/info_window.h"
#include "shell/main_frame.h"
#include "simcmd/execute.h"

namespace {

// "A", the letter, blanks, then the argument.
struct NarrationLine {
    char letter = 0;
    const char* argument = "";
};

// Skips leading whitespace and the command character, upper-cases the next character as the
// letter, then skips blanks and tabs. "  at  Hello" gives letter 'T' and argument "Hello"; a bare
// "A" gives letter 0 and an empty argument.
NarrationLine parseNarration(const char* text) {
    NarrationLine line;
    while (std::isspace((unsigned char)*text)) ++text;
    if (*text) ++text;  // the command character
    if (!*text) return line;
    line.letter = char(std::toupper((unsigned char)*text++));
    while (*text == ' ' || *text == '\t') ++text;
    line.argument = text;
    return line;
}

void placeRightOfFrame(wxWindow* window, const wxWindow* frame) {
    const wxRect r = frame->GetRect();
    window->Move(r.GetRight() + 1 + 30, r.GetTop());
}

}  // namespace

// Returns null for a handled letter and the help text for any other letter, including a missing
// one. Appending, erasing or pausing without a window does nothing.
const char* KV42Main::narrationCommand(const std::string& text) {
    const NarrationLine line = parseNarration(text.c_str());
    const wxString argument = fromInstrumentText(line.argument);
    switch (line.letter) {
    case 'A':
    case 'T':
        if (info_) info_->append(argument, line.letter == 'T');
        return nullptr;
    case 'C':
        if (!info_) {
            // C only opens a window when none exists, so a second C keeps the first window and its
            // title.
            info_ = new InfoWindow(this, argument.empty() ? wxString("KV42 Infowindow") : argument);
            placeRightOfFrame(info_, this);
            info_->Show();
            info_->Refresh();
        }
        return nullptr;
    case 'E':
        if (info_) info_->erase();
        return nullptr;
    case 'R':
        closeInfoWindow();
        return nullptr;
    // Z turns waits back on (unless in batch mode) and then pauses like W; W itself does not pause
    // while waits are disabled.
    case 'Z':
        if (!batchMode) {
            waitsDisabled = false;
            tickWaitItems();
        }
        [[fallthrough]];
    case 'W':
        if (info_ && !waitsDisabled) info_->pause();
        return nullptr;
    default:
        return kNarrationHelp;
    }
}
