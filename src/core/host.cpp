/*
 * Holds the current host as a pointer that starts at a built-in host writing to standard error, so
 * logging and assertions work before another host is installed; setHost swaps it without taking
 * ownership, and nullptr brings the built-in one back.
 */
#include "core/host.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Used before any host is installed: lines go to standard error.
class DefaultHost : public Host {
public:
    void logWindowLine(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }
    // False, so the debug-log assembler drops its lines instead of passing them here.
    bool hasLogWindow() const override { return false; }
    void messageBox(std::string_view title, std::string_view text) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", int(title.size()), title.data(), int(text.size()),
                     text.data());
    }
    [[noreturn]] void assertionFailure(const std::string& text) override {
        std::fprintf(stderr, "%s", text.c_str());
        std::exit(1);
    }
    [[noreturn]] void exitProgram(int status) override { std::exit(status); }
};

DefaultHost defaultHost;
Host* current = &defaultHost;

}  // namespace

Host& host() { return *current; }
void setHost(Host* h) { current = h ? h : &defaultHost; }
