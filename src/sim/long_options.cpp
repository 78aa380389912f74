/*
 * Looks each "--name" argument up by exact name in the option table and calls its handler. When
 * the option takes a value, the next argument is used as that value.
 */
#include "sim/long_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const LongOption* find(const char* name) {
    for (const LongOption& o : longOptions())
        if (std::strcmp(o.name, name) == 0) return &o;
    return nullptr;
}

}  // namespace

void printHelpAndExit(const char*) {
    std::printf("usage: kv42sim [-Fscript | -Sscript] [-Llogfile] [-B] [-Z] [-D] [options]\n"
                "Runs the instrument headless: the script (standard input without -F or -S),\n"
                "one line per cycle; the log window goes to standard output.\n");
    printLongOptions();
    std::exit(0);
}

bool applyLongOptions(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // An argument that does not start with "--" is skipped. A value is taken with ++i, so
        // "--frames --x" gives the value "--x" and is never read as an option.
        if (arg.rfind("--", 0) != 0) continue;
        const LongOption* option = find(arg.c_str() + 2);
        if (!option) {
            std::fprintf(stderr, "kv42sim: unknown option %s (try --help)\n", arg.c_str());
            return false;
        }
        const char* value = nullptr;
        if (option->valueName) {
            if (i + 1 >= arguments.size()) {
                std::fprintf(stderr, "kv42sim: %s needs a value (%s)\n", arg.c_str(),
                             option->valueName);
                return false;
            }
            value = arguments[++i].c_str();
        }
        // Handlers run in command-line order, so a later repeat of an option overrides an earlier
        // one wherever its handler stores a single value.
        option->apply(value);
    }
    return true;
}

void printLongOptions() {
    for (const LongOption& o : longOptions()) {
        std::string left = std::string("--") + o.name;
        if (o.valueName) left += std::string(" ") + o.valueName;
        // Name and value are padded to 20 columns; a longer pair pushes the help text further
        // right.
        std::printf("  %-20s %s\n", left.c_str(), o.help);
    }
}
