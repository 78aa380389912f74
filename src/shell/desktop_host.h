#pragma once
// The instrument's host in the desktop program: debug lines to the log
// window, message boxes, the assertion box, the narration commands of the
// Info window, the display window's refresh, the vario tone and the USB stick.
#include <string>

#include "core/host.h"

class DesktopHost : public Host {
public:
    void logWindowLine(std::string_view line) override;
    bool hasLogWindow() const override;
    void messageBox(std::string_view title, std::string_view text) override;
    [[noreturn]] void assertionFailure(const std::string& text) override;
    [[noreturn]] void exitProgram(int status) override;
    const char* narrationCommand(std::string_view line) override;
    void refreshDisplay() override;
    void cycleDone() override;
    // "usb-stick" in the folder the program started in.
    std::string usbStickFolder() const override;
};
