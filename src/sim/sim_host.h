#pragma once
// The host of the headless runner: the log window is standard output.
#include <string>

#include "core/host.h"

class SimHost : public Host {
public:
    void logWindowLine(std::string_view line) override;
    void messageBox(std::string_view title, std::string_view text) override;
    [[noreturn]] void assertionFailure(const std::string& text) override;
    [[noreturn]] void exitProgram(int status) override;
    void refreshDisplay() override;
    void cycleDone() override;
    int signalLogDescriptor() const override { return 1; }  // the log window is standard output
    std::string usbStickFolder() const override;  // --usb-stick DIR, none without it
};


// Work to do whenever the display window would repaint, and before the
// program ends (e.g. writing a picture of the display). Register at start.
using SimHook = void (*)();
void addDisplayRefreshHook(SimHook hook);
void addExitHook(SimHook hook);
// Work before the script starts (after the instrument booted) and after
// every command line the runner takes.
void addStartHook(SimHook hook);
void addStepHook(SimHook hook);
// Work after every instrument cycle a command ran (a failed command runs
// none), e.g. the --frames pictures.
void addCycleHook(SimHook hook);
void runStartHooks();
void runStepHooks();
// Runs the exit hooks (once) and flushes the output.
void runExitHooks();
// An output the run was asked for could not be written: reported on
// standard error at once, and the exit status becomes 1.
void reportOutputFailure(const std::string& text);
bool outputFailed();
