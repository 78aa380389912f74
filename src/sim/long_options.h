#pragma once
// The runner's own "--name [value]" options. They are all listed in one
// table (sim/option_table.cpp); each handler lives in its option's file and
// runs before the instrument starts.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LongOption {
    const char* name;      // without the leading "--"
    const char* valueName; // nullptr for an option without a value
    const char* help;
    void (*apply)(const char* value);  // value is nullptr without one
};

// The table, in the order the usage text lists it.
std::span<const LongOption> longOptions();

// Applies the "--" options among the arguments; any other argument is
// ignored. Returns false (after a message on standard error) for an unknown
// option or a missing value.
bool applyLongOptions(const std::vector<std::string>& arguments);
// One line per option for the usage text.
void printLongOptions();
// "--help": the usage text, then the program ends.
void printHelpAndExit(const char* value);

// A table in which two options share a name would hide the second one.
constexpr bool namesAreUnique(std::span<const LongOption> options) {
    for (size_t i = 0; i < options.size(); ++i)
        for (size_t j = i + 1; j < options.size(); ++j)
            if (std::string_view(options[i].name) == options[j].name) return false;
    return true;
}
