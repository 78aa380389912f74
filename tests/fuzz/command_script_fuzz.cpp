// libFuzzer target: arbitrary bytes as a command script run through the
// interpreter on a booted instrument, one line per instrument cycle as
// kv42sim runs them (nested scripts, log files, dumps, GPS files and
// database loads included). It must never crash, hang or fail an assertion.
//
// Each run starts in a fresh scratch folder holding copies of the
// demonstration data and the scenario fixtures. File names with a "/" are not run, so that
// nothing outside the scratch folder is read or written, and "W" lines are
// not run, because they wait in real time.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "simcmd/simulation_wiring.h"
#include "fuzz_host.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"

namespace {

namespace fs = std::filesystem;

// A program exit (a reset question answered yes, SIGTERM) ends the script;
// it is no fault.
struct ProgramExit {};

class ScriptFuzzHost : public FuzzHost {
public:
    [[noreturn]] void exitProgram(int) override { throw ProgramExit{}; }
};

ScriptFuzzHost fuzzHost;
fs::path scratch;    // the working folder of a run
fs::path originals;  // the files every run starts with
fs::path startFolder;

void removeScratch() {
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch.parent_path(), ignored);
}

void copyRegularFiles(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        if (entry.is_regular_file() && entry.file_size() < 1 << 20)
            fs::copy_file(entry.path(), to / entry.path().filename(),
                          fs::copy_options::overwrite_existing, error);
    }
}

// What one run wrote must not reach the next: every input runs alone.
void freshScratch() {
    std::error_code error;
    fs::remove_all(scratch, error);
    fs::create_directory(scratch, error);
    copyRegularFiles(originals, scratch);
}

bool namesFileOutsideScratch(const char* line) {
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    switch (*p) {
    case '@': case '>': case 'L': case 'l': case 'G': case 'g': case 'D': case 'd':
        return std::strchr(p, '/') != nullptr;
    default:
        return false;
    }
}

bool waitsInRealTime(const char* line) {
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    return *p == 'W' || *p == 'w';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/kv42_command_fuzz_XXXXXX";
    if (!mkdtemp(pattern)) __builtin_trap();
    const fs::path top = pattern;
    scratch = top / "run";
    originals = top / "originals";
    std::atexit(removeScratch);
    std::error_code error;
    fs::create_directory(originals, error);
    const fs::path source(KV42_SOURCE_DIR);
    copyRegularFiles(source / "data", originals);
    for (const fs::directory_entry& scenario : fs::directory_iterator(source / "tests/scenarios", error))
        if (scenario.is_directory()) copyRegularFiles(scenario.path(), originals);
    startFolder = fs::current_path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetAllModules();
    FILE* script = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!script) return 0;
    freshScratch();
    if (chdir(scratch.c_str()) != 0) __builtin_trap();
    try {
        bootInstrument();
        openCommandStream(script, "fuzz input");
        while (const char* line = readNextScriptLine()) {
            if (namesFileOutsideScratch(line) || waitsInRealTime(line)) continue;
            ExecuteCommand(line, true);
        }
    } catch (const ProgramExit&) {
    }
    resetAllModules();  // closes the files the script opened
    std::fclose(script);
    if (chdir(startFolder.c_str()) != 0) __builtin_trap();
    return 0;
}
