#pragma once
// The host of the headless runner: the log window is standard output.
#include "core/host.h"

class SimHost : public Host {
public:
    void logWindowLine(std::string_view line) override;
    void messageBox(std::string_view title, std::string_view text) override;
    [[noreturn]] void assertionFailure(const std::string& text) override;
    [[noreturn]] void exitProgram(int status) override;
    void refreshDisplay() override;
};

// Work to do whenever the display window would repaint, and before the
// program ends (e.g. writing a picture of the display). Register at start.
using SimHook = void (*)();
void addDisplayRefreshHook(SimHook hook);
void addExitHook(SimHook hook);
// Runs the exit hooks (once) and flushes the output.
void runExitHooks();
