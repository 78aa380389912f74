#pragma once
// The benchmarks' host: the log window is discarded, as in a run without a
// visible log; a failed assertion aborts so that a broken benchmark is loud.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/host.h"

class QuietHost : public Host {
public:
    void logWindowLine(std::string_view) override {}
    void messageBox(std::string_view, std::string_view) override {}
    [[noreturn]] void assertionFailure(const std::string& text) override {
        std::fprintf(stderr, "%s", text.c_str());
        std::abort();
    }
    [[noreturn]] void exitProgram(int status) override { std::exit(status); }
};
