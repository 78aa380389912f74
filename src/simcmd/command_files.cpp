#include "simcmd/command_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/debuglog.h"
#include "core/regular_files.h"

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

// The log file is written with write(2), one call per text, so that a
// failed write can be cut back to the last whole text and the signal
// handler can add its lines without the C library.
int logFd = -1;
std::string logFileName;
FileIdentity logIdentity;
off_t logGoodSize = 0;        // bytes written by complete texts
bool logAtLineStart = true;   // the last text written ended its line
std::string logFailure;       // the first write failure, reported once
bool closeAtExitArranged = false;

// Other files of the run: the GPS input and output files.
struct OpenFile {
    FILE* file;
    FileUse use;
    std::string what;
};
std::vector<OpenFile> otherFiles;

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

// Program output (";") and error reports ("&") in a script are skipped
// without a cycle, so that a replayed log runs exactly the cycles of the
// run that wrote it.
bool isProgramOutputLine(const std::string& text) {
    for (char c : text) {
        if (std::isspace((unsigned char)c)) continue;
        return c == ';' || c == '&';
    }
    return false;
}

void closeLogAtExit() { closeLogFile(); }

}  // namespace

void commandFiles_reset() {
    closeAllCommandFiles();
    closeLogFile();
    logFailure.clear();
    otherFiles.clear();
    lineBuffer[0] = '\0';
}

void closeCommandFilesAtColdStart(int) { closeAllCommandFiles(); }

void noteOpenFile(FILE* file, FileUse use, const char* what) {
    if (file) otherFiles.push_back(OpenFile{file, use, what});
}

void forgetOpenFile(FILE* file) {
    for (size_t i = 0; i < otherFiles.size(); ++i)
        if (otherFiles[i].file == file) otherFiles.erase(otherFiles.begin() + long(i--));
}

std::string fileInUseConflict(const char* name, FileUse use) {
    const FileIdentity target = identityOf(name);
    if (!target.valid) return {};
    if (target == logIdentity) return "the file is the log file";
    for (const OpenFile& f : otherFiles)
        if ((use == FileUse::Writing || f.use == FileUse::Writing) && target == identityOf(f.file))
            return "the file is " + f.what;
    if (use == FileUse::Writing) {
        for (int i = 0; i <= depth; ++i)
            if (target == identityOf(stack[i].file)) return "the file is a script being run";
    }
    return {};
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

std::string scriptRelativeInput(const std::string& name) {
    std::error_code error;
    if (std::filesystem::exists(name, error)) return name;
    const std::string beside = besideCallingScript(name.c_str());
    if (!beside.empty() && std::filesystem::exists(beside, error)) return beside;
    return name;
}

void openCommandFile(const char* name) {
    if (depth >= kMaxCommandFiles - 1) {
        XXXprintf("& Too many command files.");
        return;
    }
    // A script must not be a file this run writes: it would read its own
    // output for ever.
    std::string path = name;
    std::string why = fileInUseConflict(name, FileUse::Reading);
    bool inUse = !why.empty();
    FILE* file = inUse ? nullptr : openRegularFile(name, "r", &why);
    if (!file && !inUse && errno == ENOENT) {
        const std::string beside = besideCallingScript(name);
        if (!beside.empty()) {
            std::string besideWhy = fileInUseConflict(beside.c_str(), FileUse::Reading);
            inUse = !besideWhy.empty();
            if (!inUse) file = openRegularFile(beside.c_str(), "r", &besideWhy);
            if (file) path = beside;
            else if (inUse || errno == EINVAL) why = besideWhy;
        }
    }
    if (!file) {
        if (inUse || errno == EINVAL)
            XXXprintf("& Could not open %s: %s\n", name, why.c_str());
        else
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
        if (isProgramOutputLine(text)) continue;  // costs no cycle
        got = true;
    }
    if (!got) return nullptr;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    std::memcpy(lineBuffer, text.data(), text.size());
    lineBuffer[text.size()] = '\0';
    return lineBuffer;
}

bool openLogFile(const char* name) {
    if (name && *name) {
        // Refused before the current log is closed: nothing is lost.
        const std::string conflict = fileInUseConflict(name, FileUse::Writing);
        if (!conflict.empty() && identityOf(name) != logIdentity) {
            XXXprintf("& Could not open log file %s: %s\n", name, conflict.c_str());
            return false;
        }
    }
    closeLogFile();
    if (!name || !*name) return false;
    std::string why;
    FILE* file = openRegularFile(name, "w", &why);
    if (!file) {
        if (errno == EINVAL)
            XXXprintf("& Could not open log file %s: %s\n", name, why.c_str());
        else
            XXXprintf("& Could not open log file %s\n", name);
        return false;
    }
    logFd = dup(fileno(file));
    std::fclose(file);
    if (logFd < 0) {
        XXXprintf("& Could not open log file %s\n", name);
        return false;
    }
    fcntl(logFd, F_SETFD, FD_CLOEXEC);
    logFileName.assign(name, strnlen(name, kMaxName));
    logIdentity = identityOf(name);
    logGoodSize = 0;
    logAtLineStart = true;
    setLogFileWriter(writeDebugText);
    setLogFileDescriptor(logFd);
    if (!closeAtExitArranged) {
        closeAtExitArranged = true;
        std::atexit(closeLogAtExit);
    }
    return true;
}

void closeLogFile() {
    setLogFileDescriptor(-1);
    if (logFd >= 0 && ::close(logFd) != 0 && logFailure.empty())
        logFailure = "could not write log file " + logFileName + ": " + std::strerror(errno);
    logFd = -1;
    logFileName.clear();
    logIdentity = FileIdentity{};
}

bool logFileOpen() { return logFd >= 0; }
const std::string& logFileFailure() { return logFailure; }

namespace {

// Writes one whole text. On the first failure the log is cut back to the
// last whole text, closed, and the failure reported once on the log window.
void writeLog(const char* text, size_t length) {
    if (logFd < 0) return;
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(logFd, text + done, length - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int error = n < 0 ? errno : ENOSPC;
            if (ftruncate(logFd, logGoodSize) != 0) {
                // the partial text stays; the report below still tells
            }
            const std::string name = logFileName;
            closeLogFile();
            if (logFailure.empty()) {
                logFailure = "could not write log file " + name + ": " + std::strerror(error);
                logToWindow("& Could not write log file %s: %s\n", name.c_str(), std::strerror(error));
            }
            return;
        }
    }
    logGoodSize += off_t(length);
    if (length > 0) logAtLineStart = text[length - 1] == '\n';
}

}  // namespace

// Program output must replay as nothing: a line of it that does not begin
// with ";" or "&" (an empty line, a point listing, a message text) would run
// as a command, so it gets a ";" in front.
void writeDebugText(const char* text) {
    if (logFd < 0) return;
    std::string out;
    bool lineStart = logAtLineStart;
    for (const char* p = text; *p; ++p) {
        if (lineStart && *p != ';' && *p != '&') out += ';';
        out += *p;
        lineStart = *p == '\n';
    }
    writeLog(out.data(), out.size());
}

void writeCommandLine(const char* text, bool asComment) {
    if (logFd < 0) return;
    // A command starts its own line even after unfinished program output.
    std::string line = logAtLineStart ? "" : "\n";
    if (asComment || depth >= 1) line += ";; ";
    line += text;
    line += '\n';
    writeLog(line.data(), line.size());
}
