#pragma once
// The host of the fuzz targets: log output is dropped; a failed assertion or
// a program exit is a crash the fuzzer reports.
#include <cstdio>
#include <string>

#include "core/host.h"

class FuzzHost : public Host {
public:
    void logWindowLine(std::string_view) override {}
    void messageBox(std::string_view, std::string_view) override {}
    [[noreturn]] void assertionFailure(const std::string& text) override {
        std::fprintf(stderr, "%s", text.c_str());
        __builtin_trap();
    }
    [[noreturn]] void exitProgram(int) override { __builtin_trap(); }
};

// Stops the fuzz run on a broken expectation of the target.
#define FUZZ_EXPECT(cond)                                               \
    do {                                                                \
        if (!(cond)) {                                                  \
            std::fprintf(stderr, "expectation failed: %s\n", #cond);    \
            __builtin_trap();                                           \
        }                                                               \
    } while (0)

#include <sys/mman.h>
#include <unistd.h>

// A file in memory with the given bytes, named by a path the loaders can open.
inline std::string memoryFile(const void* data, size_t size) {
    static int fd = memfd_create("kv42_fuzz", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0) __builtin_trap();
    if (size && pwrite(fd, data, size, 0) != ssize_t(size)) __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd);
}
