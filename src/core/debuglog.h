#pragma once
// The debug log: every line the instrument reports goes to the log window
// (through the host) and, when one is open, to the log file.
#include <cstdarg>

// printf-style; at most 199 characters are kept. Returns the characters written.
int XXXprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int vXXXprintf(const char* fmt, va_list args);
// As XXXprintf, but only to the log window (start-up progress texts).
int logToWindow(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The log file writer installed by the command-file module (text is written
// as is and flushed). nullptr: no log file.
using LogFileWriter = void (*)(const char* text);
void setLogFileWriter(LogFileWriter writer);
// The log file's descriptor (-1: none), for the signal handler, which may
// not use the writer.
void setLogFileDescriptor(int fd);
int logFileDescriptor();

// Hands finished lines to the host; exposed for the tests of the tab rule.
void logWindowPutText(const char* text);
// Drops any partly assembled log-window line.
void logWindowClearLine();

// Logs "ASSERT failed: ..." and lets the host end the run.
[[noreturn]] void assertionFailed(const char* expression, const char* file, int line);

// The instrument's assertion: the expression text is logged in source form.
#define NAV_ASSERT(expr) \
    ((expr) ? static_cast<void>(0) : assertionFailed(#expr, __FILE__, __LINE__))
// The same with an explicit expression text (when the checked form differs).
#define NAV_ASSERT_TEXT(expr, text) \
    ((expr) ? static_cast<void>(0) : assertionFailed(text, __FILE__, __LINE__))

// Drops the log-window line being assembled (program start).
void debugLog_reset();
