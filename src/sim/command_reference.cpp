// "--commands": the command reference, made of the interpreter's own help
// texts (what "?" and each command's short help form answer), so that it can
// never say something else than the program does.
#include "sim/command_reference.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "simcmd/interpreter.h"

namespace {

struct HelpEntry {
    const char* heading;
    const char* line;  // the command that answers with the help text
};

const HelpEntry kEntries[] = {
    {"All commands", "?"},
    {"Variables (=, +, -, :)", "= ?"},
    {"Pages (P)", "P ?"},
    {"Buttons (B)", "B"},
    {"Display (D)", "D"},
    {"Forced airspeed and sink (F)", "F"},
    {"GPS (G)", "G"},
    {"Sensor inputs (I)", "I"},
    {"Sensor inputs in hexadecimal (IX)", "IX"},
    {"Boot conditions (Q)", "Q"},
};

// Tabs expanded to stops of 8, each line indented by 4 (a Markdown code block).
std::string asCodeBlock(const char* text) {
    std::string out, line;
    auto endLine = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line.empty() ? "\n" : "    " + line + "\n";
        line.clear();
    };
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            endLine();
        else if (*p == '\t')
            line.append(8 - line.size() % 8, ' ');
        else
            line += *p;
    }
    if (!line.empty()) endLine();
    return out;
}

}  // namespace

void printCommandReference(const char*) {
    std::printf("Each command's help is what the program answers to the command shown.\n");
    for (const HelpEntry& entry : kEntries) {
        const char* text = Interpret(entry.line);
        std::printf("\n### %s: `%s`\n\n%s", entry.heading, entry.line, asCodeBlock(text ? text : "").c_str());
    }
    std::exit(0);
}
