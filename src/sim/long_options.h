#pragma once
// The runner's own "--name [value]" options. A module adds one from its own
// file with KV42SIM_OPTION; the handler runs before the instrument starts.
#include <string>
#include <vector>

struct LongOption {
    const char* name;      // without the leading "--"
    const char* valueName; // nullptr for an option without a value
    const char* help;
    void (*apply)(const char* value);  // value is nullptr without one
};

bool registerLongOption(const LongOption& option);

// Applies the "--" options among the arguments; any other argument is
// ignored. Returns false (after a message on standard error) for an unknown
// option or a missing value.
bool applyLongOptions(const std::vector<std::string>& arguments);
// One line per option for the usage text.
void printLongOptions();

#define KV42SIM_OPTION_CONCAT_(a, b) a##b
#define KV42SIM_OPTION_CONCAT(a, b) KV42SIM_OPTION_CONCAT_(a, b)
#define KV42SIM_OPTION(...)                                                            \
    static const bool KV42SIM_OPTION_CONCAT(kv42sim_option_, __LINE__) =              \
        registerLongOption(LongOption{__VA_ARGS__})
