/*
 * Formats debug text into a 200-byte buffer and feeds it both to the log-window line assembler
 * and, when one is installed, to the log-file writer. The assembler gathers characters into
 * windowLine until a line feed, then passes the line to the host only if it has a log window.
 * Assertion failures travel the same path before the host ends the run.
 */
#include "core/debuglog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/host.h"

namespace {

constexpr int kBufferSize = 200;
LogFileWriter logFileWriter = nullptr;
volatile int logFd = -1;  // read by the signal handler
std::string windowLine;  // the log-window line being assembled

}  // namespace

void debugLog_reset() { windowLine.clear(); }

namespace {

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

void setLogFileWriter(LogFileWriter writer) { logFileWriter = writer; }
void setLogFileDescriptor(int fd) { logFd = fd; }
int logFileDescriptor() { return logFd; }

void logWindowPutText(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            if (host().hasLogWindow()) host().logWindowLine(windowLine);
            windowLine.clear();
        } else if (*p == '\t') {
            // Pads to the next multiple of 8 and always adds at least one blank: 3 characters plus
            // a tab make 8, and 8 make 16.
            do windowLine.push_back(' ');
            while (windowLine.size() % 8 != 0);
        } else {
            windowLine.push_back(*p);
        }
    }
}

void logWindowClearLine() { windowLine.clear(); }

int vXXXprintf(const char* fmt, va_list args) {
    char buffer[kBufferSize];
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    logWindowPutText(buffer);
    if (logFileWriter) logFileWriter(buffer);
    // vsnprintf reports the full length, so the count is capped at the 199 characters actually
    // kept; an error gives 0.
    return n < 0 ? 0 : std::min(n, kBufferSize - 1);
}

int XXXprintf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int n = vXXXprintf(fmt, args);
    va_end(args);
    return n;
}

int logToWindow(const char* fmt, ...) {
    char buffer[kBufferSize];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    logWindowPutText(buffer);
    return n < 0 ? 0 : std::min(n, kBufferSize - 1);
}

void assertionFailed(const char* expression, const char* file, int line) {
    char text[kBufferSize * 2];
    std::snprintf(text, sizeof text, "ASSERT failed: %s, file %s, line %d\n", expression,
                  baseName(file), line);
    XXXprintf("%.199s", text);
    // Flushes every C stream before the host ends the run.
    std::fflush(nullptr);
    host().assertionFailure(text);
    std::abort();  // a host that returns is a bug of the host
}
