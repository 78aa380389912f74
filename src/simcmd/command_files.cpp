#include "simcmd/command_files.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/registry.h"

namespace {

constexpr size_t kMaxName = 200;

// One open script. Two characters of push-back let the reader look past a
// carriage return at the 200-character boundary.
struct CommandFile {
    FILE* file = nullptr;
    std::string name;
    bool quiet = false;  // a stream handed in: no start/end lines, not closed here
    int pushed[2];
    int pushedCount = 0;

    int get() {
        if (pushedCount > 0) return pushed[--pushedCount];
        int c = getc_unlocked(file);  // scripts are read by one thread only
        return c == EOF && std::ferror(file) ? EOF : c;  // a read error ends the file
    }
    void unget(int c) {
        if (c != EOF && pushedCount < 2) pushed[pushedCount++] = c;
    }
};

CommandFile stack[kMaxCommandFiles];
int depth = -1;
char lineBuffer[kMaxScriptLine + 1];

FILE* logFile = nullptr;
std::string logFileName;
bool closeAtExitArranged = false;

void closeEntry(CommandFile& entry) {
    if (entry.file && !entry.quiet) std::fclose(entry.file);
    entry = CommandFile{};
}

void push(FILE* file, const char* name, bool quiet) {
    CommandFile& entry = stack[++depth];
    entry = CommandFile{};
    entry.file = file;
    entry.name.assign(name, strnlen(name, kMaxName));
    entry.quiet = quiet;
}

// Reads one piece of at most 200 characters of the current line into text.
// A line end right after the 200th character belongs to that piece, so a line
// of exactly 200 characters is one command. Returns false at end of file.
bool readPiece(CommandFile& entry, std::string& text) {
    text.clear();
    bool lineEnded = false;
    while (text.size() < kMaxScriptLine) {
        int c = entry.get();
        if (c == EOF) break;
        if (c == '\n') {
            lineEnded = true;
            break;
        }
        if (c == '\r') {
            int next = entry.get();
            if (next == '\n') {
                lineEnded = true;
                break;
            }
            entry.unget(next);
        }
        text.push_back(char(c));
    }
    if (!lineEnded && text.size() == kMaxScriptLine) {
        int c = entry.get();
        if (c == '\r') {
            int next = entry.get();
            if (next != '\n') {
                entry.unget(next);
                entry.unget(c);
            }
        } else if (c != '\n') {
            entry.unget(c);
        }
    }
    return lineEnded || !text.empty();
}

bool isCommentLine(const std::string& text) {
    for (char c : text) {
        if (std::isspace((unsigned char)c)) continue;
        return c == ';';
    }
    return false;
}

void closeLogAtExit() { closeLogFile(); }

void resetCommandFiles() {
    closeAllCommandFiles();
    closeLogFile();
    lineBuffer[0] = '\0';
}
KV42_ON_RESET(resetCommandFiles);

void closeCommandFilesAtColdStart(int) { closeAllCommandFiles(); }
KV42_ENTRY_POINT(CloseCommandFiles, closeCommandFilesAtColdStart);

}  // namespace

FILE* openRegularFile(const char* name, const char* mode) {
    FILE* file = std::fopen(name, mode);
    if (!file) return nullptr;
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

// A script names its nested scripts relative to itself: a relative name not
// found from the working directory is looked up beside the innermost script
// (read from a file) that names it. "" when there is no such place.
std::string besideCallingScript(const char* name) {
    if (name[0] == '/' || depth < 0 || stack[depth].quiet) return "";
    const std::string& caller = stack[depth].name;
    const size_t slash = caller.rfind('/');
    if (slash == std::string::npos) return "";
    return caller.substr(0, slash + 1) + name;
}

void openCommandFile(const char* name) {
    if (depth >= kMaxCommandFiles - 1) {
        XXXprintf("& Too many command files.");
        return;
    }
    std::string path = name;
    FILE* file = openRegularFile(name, "r");
    if (!file) {
        const std::string beside = besideCallingScript(name);
        if (!beside.empty() && (file = openRegularFile(beside.c_str(), "r"))) path = beside;
    }
    if (!file) {
        XXXprintf("& Could not open %s\n", name);
        return;
    }
    XXXprintf("; ==== start of command file %s ====\n", path.c_str());
    push(file, path.c_str(), false);
}

void openCommandStream(FILE* stream, const char* name) {
    if (depth >= kMaxCommandFiles - 1) {
        XXXprintf("& Too many command files.");
        return;
    }
    push(stream, name, true);
}

void closeAllCommandFiles() {
    for (; depth >= 0; --depth) closeEntry(stack[depth]);
}

bool anyCommandFileOpen() { return depth >= 0; }
int commandFileDepth() { return depth; }

const char* readNextScriptLine() {
    lineBuffer[0] = '\0';
    std::string text;
    bool got = false;
    while (depth >= 0 && !got) {
        CommandFile& entry = stack[depth];
        if (!readPiece(entry, text)) {
            std::string name = entry.name;
            bool quiet = entry.quiet;
            closeEntry(entry);
            --depth;
            if (!quiet) XXXprintf("; ==== end of command file (%s) ====\n", name.c_str());
            continue;
        }
        if (isCommentLine(text)) continue;  // program output: costs no cycle
        got = true;
    }
    if (!got) return nullptr;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    std::memcpy(lineBuffer, text.data(), text.size());
    lineBuffer[text.size()] = '\0';
    return lineBuffer;
}

bool openLogFile(const char* name) {
    closeLogFile();
    if (!name || !*name) return false;
    FILE* file = openRegularFile(name, "w");
    if (!file) {
        XXXprintf("& Could not open log file %s\n", name);
        return false;
    }
    logFile = file;
    logFileName.assign(name, strnlen(name, kMaxName));
    setLogFileWriter(writeDebugText);
    if (!closeAtExitArranged) {
        closeAtExitArranged = true;
        std::atexit(closeLogAtExit);
    }
    return true;
}

void closeLogFile() {
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
    logFileName.clear();
}

bool logFileOpen() { return logFile != nullptr; }

void writeDebugText(const char* text) {
    if (!logFile) return;
    std::fputs(text, logFile);
    std::fflush(logFile);
}

void writeCommandLine(const char* text, bool asComment) {
    if (!logFile) return;
    if (asComment || depth >= 1) std::fputs(";; ", logFile);
    std::fputs(text, logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}
