/*
 * Implements the core Host interface for the desktop program by forwarding to the shell's global
 * windows: the log window, the main frame, its display window and its vario sound. Calls that
 * reach a window check its global pointer first, so they do nothing or return null while that
 * window is absent. Instrument text goes through fromInstrumentText before it reaches a widget.
 */
#include "shell/desktop_host.h"

#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/app.h"
#include "shell/display_window.h"
#include "shell/log_window.h"
#include "shell/main_frame.h"
#include "shell/vario_sound.h"

namespace {

// A string_view need not end in a null byte, so a std::string copy is made wherever a C string is
// passed on.
std::string copy(std::string_view text) { return std::string(text.data(), text.size()); }

// The button handling's notice about a field the pilot may not change.
bool isOutputOnlyNotice(std::string_view title) {
    // The title is matched in both languages the instrument shows; only this notice gets the
    // warning icon, and every other box shows a plain OK.
    return title == "Output-Only Field" || title == "Nur-Ausgabefeld";
}

wxWindow* boxParent() { return mainFrame; }

}  // namespace

void DesktopHost::logWindowLine(std::string_view line) {
    if (logWindow) logWindow->addLine(fromInstrumentText(copy(line).c_str()));
}

bool DesktopHost::hasLogWindow() const { return logWindow != nullptr; }

void DesktopHost::messageBox(std::string_view title, std::string_view text) {
    long style = wxOK | (isOutputOnlyNotice(title) ? wxICON_WARNING : 0);
    wxMessageBox(fromInstrumentText(copy(text).c_str()), fromInstrumentText(copy(title).c_str()), style,
                 boxParent());
}

void DesktopHost::assertionFailure(const std::string& text) {
    // Flushes every C output stream before the box and the exit, so buffered debug output is
    // written out.
    std::fflush(nullptr);
    wxMessageBox(fromInstrumentText(text.c_str()), "Assertion Failure", wxOK | wxICON_ERROR, boxParent());
    std::exit(1);
}

void DesktopHost::exitProgram(int status) {
    std::fflush(nullptr);
    std::exit(status);
}

const char* DesktopHost::narrationCommand(std::string_view line) {
    return mainFrame ? mainFrame->narrationCommand(copy(line)) : nullptr;
}

void DesktopHost::refreshDisplay() {
    if (mainFrame) mainFrame->displayWindow()->Refresh(false);
}

void DesktopHost::cycleDone() {
    if (mainFrame) mainFrame->varioSound().follow();
}

std::string DesktopHost::usbStickFolder() const {
    // Taken once, so that a later change of the working folder moves nothing.
    static const std::string folder = [] {
        std::error_code ec;
        const std::filesystem::path start = std::filesystem::current_path(ec);
        // When the current folder cannot be read, "." is used instead, giving "./usb-stick".
        return ((ec ? std::filesystem::path(".") : start) / "usb-stick").string();
    }();
    return folder;
}
