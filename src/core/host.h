#pragma once
// The instrument's one window on the program that runs it. The desktop shell,
// the headless runner and the tests each install their own host.
#include <string>
#include <string_view>

class Host {
public:
    virtual ~Host() = default;

    // A finished log-window line (without its line feed).
    virtual void logWindowLine(std::string_view line) = 0;
    // Whether a log window exists; without one, assembled lines are dropped.
    virtual bool hasLogWindow() const { return true; }
    // A modal message box with an OK button.
    virtual void messageBox(std::string_view title, std::string_view text) = 0;
    // A failed assertion has been logged; the host ends the run (desktop: box
    // and exit status 1, headless: standard error and exit 1, tests: throw).
    [[noreturn]] virtual void assertionFailure(const std::string& text) = 0;
    // Ends the program with the given status (sched_ForceColdstart, SIGTERM).
    [[noreturn]] virtual void exitProgram(int status) = 0;
    // The A command (narration window). Returns an error text or nullptr.
    virtual const char* narrationCommand(std::string_view line) { return nullptr; }
    // The composite bitmap changed and display updates are on.
    virtual void refreshDisplay() {}
    // A command's instrument cycle is complete (the sound hardware takes the
    // tone the audio step left).
    virtual void cycleDone() {}
    // Where an interrupt's log lines go, written with write(2) from the
    // signal handler: the log window cannot be reached from there (default:
    // standard error).
    virtual int signalLogDescriptor() const { return 2; }
    // The folder that stands for the USB stick in the instrument's USB port;
    // empty while no stick is inserted (default).
    virtual std::string usbStickFolder() const { return {}; }
};

// The current host; a plain stderr host until one is installed.
Host& host();
// Installs a host (not owned). nullptr restores the default host.
void setHost(Host* h);
