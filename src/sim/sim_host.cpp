/*
 * Keeps lists of plain function hooks that option handlers register at start and the runner fires
 * at set points: before the script, after each command line, after each cycle, on display refresh
 * and at exit. SimHost maps the Host interface onto the standard streams and ends the program
 * through the exit hooks. Output failures are only recorded here; outputFailed lets the caller
 * turn them into the exit status.
 */
#include "sim/sim_host.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Each list is a function-local static built at first use, so a hook can be added from any file
// whatever the order of initialization.
std::vector<SimHook>& refreshHooks() {
    static std::vector<SimHook> hooks;
    return hooks;
}
std::vector<SimHook>& exitHooks() {
    static std::vector<SimHook> hooks;
    return hooks;
}
std::vector<SimHook>& startHooks() {
    static std::vector<SimHook> hooks;
    return hooks;
}
std::vector<SimHook>& cycleHooks() {
    static std::vector<SimHook> hooks;
    return hooks;
}
std::vector<SimHook>& stepHooks() {
    static std::vector<SimHook> hooks;
    return hooks;
}
// Set by reportOutputFailure and never cleared.
bool anyOutputFailed = false;
}  // namespace

void reportOutputFailure(const std::string& text) {
    std::fprintf(stderr, "kv42sim: %s\n", text.c_str());
    anyOutputFailed = true;
}
bool outputFailed() { return anyOutputFailed; }

void addDisplayRefreshHook(SimHook hook) { refreshHooks().push_back(hook); }
void addExitHook(SimHook hook) { exitHooks().push_back(hook); }
void addStartHook(SimHook hook) { startHooks().push_back(hook); }
void addStepHook(SimHook hook) { stepHooks().push_back(hook); }
void addCycleHook(SimHook hook) { cycleHooks().push_back(hook); }
// Hooks run in the order they were added; one added twice runs twice.
void runStartHooks() {
    for (SimHook hook : startHooks()) hook();
}
void runStepHooks() {
    for (SimHook hook : stepHooks()) hook();
}

// A second call, such as exitProgram after the runner already ran them, skips the hooks but still
// flushes standard output.
void runExitHooks() {
    static bool ran = false;
    if (!ran) {
        ran = true;
        for (SimHook hook : exitHooks()) hook();
    }
    std::fflush(stdout);
}

void SimHost::logWindowLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void SimHost::messageBox(std::string_view title, std::string_view text) {
    std::fprintf(stderr, "%.*s: %.*s\n", int(title.size()), title.data(), int(text.size()),
                 text.data());
}

// Ends with status 1 without running the exit hooks, so no end-of-run picture or WAV file is
// written.
void SimHost::assertionFailure(const std::string& text) {
    std::fflush(stdout);
    std::fprintf(stderr, "Assertion Failure: %s", text.c_str());
    std::exit(1);
}

void SimHost::exitProgram(int status) {
    runExitHooks();
    std::exit(status);
}

void SimHost::cycleDone() {
    for (SimHook hook : cycleHooks()) hook();
}

void SimHost::refreshDisplay() {
    for (SimHook hook : refreshHooks()) hook();
}
