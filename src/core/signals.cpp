#include "core/signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/debuglog.h"
#include "core/display_hooks.h"
#include "core/host.h"
#include "core/scheduler.h"

namespace {

constexpr const char* kProcessTag = "SIM ";
constexpr int kMaxSignals = 200;

uint8_t trapped = 0;
char text[SIGNAL_TEXT_SIZE];
bool handlersInstalled = false;

struct HostSignal {
    int host;
    int nav;
};
const HostSignal kSignals[] = {{SIGINT, NAV_SIGINT},   {SIGILL, NAV_SIGILL},   {SIGFPE, NAV_SIGFPE},
                               {SIGSEGV, NAV_SIGSEGV}, {SIGTERM, NAV_SIGTERM}, {SIGABRT, NAV_SIGABRT}};

constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
// The dispositions found before this module first changed each signal.
struct sigaction original[kSignalCount];
bool changed[kSignalCount];
// Whether our handler is what each signal's disposition holds now; only this
// module changes them, so re-arming needs no system call while it does.
bool armed[kSignalCount];

int indexOfHost(int hostSignal) {
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i].host == hostSignal) return i;
    return -1;
}

int hostNumber(int navSignal) {
    for (const HostSignal& s : kSignals)
        if (s.nav == navSignal) return s.host;
    return 0;
}

// Every change of a disposition goes through here, so that a reset can put
// back what the program started with.
void hostHandler(int hostSignal, siginfo_t* info, void*);

void setDisposition(int hostSignal, const struct sigaction& action) {
    const int i = indexOfHost(hostSignal);
    if (i >= 0) armed[i] = (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == hostHandler;
    if (i >= 0 && !changed[i]) {
        sigaction(hostSignal, &action, &original[i]);
        changed[i] = true;
    } else {
        sigaction(hostSignal, &action, nullptr);
    }
}

void ignore(int hostSignal) {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    setDisposition(hostSignal, action);
}

int navNumber(int hostSignal) {
    for (const HostSignal& s : kSignals)
        if (s.host == hostSignal) return s.nav;
    return hostSignal;
}

// The original platform's floating-point sub-codes for the host's.
int navFpeCode(int hostCode) {
    switch (hostCode) {
    case FPE_INTDIV: return NAV_FPE_INTDIV0;
    case FPE_INTOVF: return NAV_FPE_INTOVFLOW;
    case FPE_FLTDIV: return NAV_FPE_ZERODIVIDE;
    case FPE_FLTOVF: return NAV_FPE_OVERFLOW;
    case FPE_FLTUND: return NAV_FPE_UNDERFLOW;
    case FPE_FLTRES: return NAV_FPE_INEXACT;
    case FPE_FLTINV: return NAV_FPE_INVALID;
    default: return NAV_FPE_EXPLICITGEN;  // raised by a program, not the processor
    }
}

// SIGINT and SIGTERM come from outside at any moment, perhaps in the middle
// of a printf or a memory allocation. Their handler only copies prepared
// text, writes it with write(2) to the log window's descriptor and the log
// file, and ends the process with _exit: no C library state is touched.
char interruptHead[96];    // "& Proc SIM : Signal SIGINT ("
char interruptTail[1024];  // " signals now trapped)\n" and the lines after it
constexpr char kForceColdstartLine[] = ";sched_ForceColdstart: exit(1)\n";

void writeAll(int fd, const char* text, size_t length) {
    while (fd >= 0 && length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= size_t(n);
    }
}

void appendText(char* buffer, size_t& length, size_t size, const char* text) {
    for (; *text && length + 1 < size; ++text) buffer[length++] = *text;
}

[[noreturn]] void endOnInterrupt(int nav) {
    const int savedErrno = errno;
    ++trapped;
    if (nav == NAV_SIGINT) {
        char lines[sizeof interruptHead + sizeof interruptTail + 8];
        size_t length = 0;
        appendText(lines, length, sizeof lines, interruptHead);
        char digits[4];
        int count = trapped, n = 0;
        do digits[n++] = char('0' + count % 10);
        while ((count /= 10) > 0);
        while (n > 0 && length + 1 < sizeof lines) lines[length++] = digits[--n];
        appendText(lines, length, sizeof lines, interruptTail);
        appendText(lines, length, sizeof lines, kForceColdstartLine);
        writeAll(host().signalLogDescriptor(), lines, length);
        writeAll(logFileDescriptor(), lines, length);
    }
    errno = savedErrno;
    _exit(1);
}

void hostHandler(int hostSignal, siginfo_t* info, void*) {
    const int nav = navNumber(hostSignal);
    if (nav == NAV_SIGINT || nav == NAV_SIGTERM) endOnInterrupt(nav);
    onSignal(nav, nav == NAV_SIGFPE && info ? navFpeCode(info->si_code) : 0);
}

void install(int hostSignal) {
    struct sigaction action {};
    action.sa_sigaction = hostHandler;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    setDisposition(hostSignal, action);
}

// Under AddressSanitizer its own fault reports are worth more than ours
// (GCC names the build one way, clang the other).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV42_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV42_ADDRESS_SANITIZER 1
#endif
bool leaveToSanitizer(int hostSignal) {
#if defined(KV42_ADDRESS_SANITIZER)
    return hostSignal != SIGINT && hostSignal != SIGTERM;
#else
    (void)hostSignal;
    return false;
#endif
}

}  // namespace

void signals_reset() {
    trapped = 0;
    text[0] = '\0';
    handlersInstalled = false;
    for (int i = 0; i < kSignalCount; ++i) {
        if (changed[i]) sigaction(kSignals[i].host, &original[i], nullptr);
        changed[i] = false;
        armed[i] = false;
    }
}

namespace {

const char* fpeSubName(int code) {
    switch (code) {
    case NAV_FPE_INVALID: return "FPE_INVALID";
    case NAV_FPE_ZERODIVIDE: return "FPE_ZERODIVIDE";
    case NAV_FPE_OVERFLOW: return "FPE_OVERFLOW";
    case NAV_FPE_UNDERFLOW: return "FPE_UNDERFLOW";
    case NAV_FPE_INEXACT: return "FPE_INEXACT";
    case NAV_FPE_EXPLICITGEN: return "FPE_EXPLICITGEN";
    default: return "UNKNOWN";
    }
}

bool fpeRecoverable(int code) {
    return code == NAV_FPE_INVALID || code == NAV_FPE_ZERODIVIDE || code == NAV_FPE_OVERFLOW ||
           code == NAV_FPE_UNDERFLOW || code == NAV_FPE_INEXACT;
}

const char* signalName(int signal) {
    switch (signal) {
    case NAV_SIGINT: return "SIGINT";
    case NAV_SIGILL: return "SIGILL";
    case NAV_SIGFPE: return "SIGFPE ";
    case NAV_SIGSEGV: return "SIGSEGV";
    case NAV_SIGABRT: return "SIGABRT";
    default: return "UNKNOWN";
    }
}

// A signal text as the eight lines of the screen it would fill.
std::string screenTextLines(const char* signalText) {
    char screen[SCREEN_TEXT_SIZE + 1];
    screenFormatText(signalText, screen);
    std::string lines;
    bool ended = false;
    for (int line = 0; line < SCREEN_LINES; ++line) {
        lines += ";>>";
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const char c = screen[line * SCREEN_COLUMNS + column];
            if (c == '\0') ended = true;
            lines += screenPrintableChar(ended ? ' ' : static_cast<unsigned char>(c));
        }
        lines += "<<\n";
    }
    return lines;
}

// The lines an interrupt logs, but for the count, made while it is safe.
void prepareInterruptText() {
    char signalText[SIGNAL_TEXT_SIZE];
    std::snprintf(signalText, sizeof signalText, "%4.4s: %s", kProcessTag, signalName(NAV_SIGINT));
    std::snprintf(interruptHead, sizeof interruptHead, "& Proc %.4s: Signal %s (", kProcessTag,
                  signalName(NAV_SIGINT));
    const std::string tail = " signals now trapped)\n;NAV_signal_buffer=\n" + screenTextLines(signalText) +
                             ";leaving NAV signal handler\n";
    std::snprintf(interruptTail, sizeof interruptTail, "%s", tail.c_str());
}

}  // namespace

void onSignal(int signal, int code) {
    ++trapped;
    if (signal == NAV_SIGTERM) host().exitProgram(1);

    const char* name = signalName(signal);
    const char* subName = nullptr;
    bool fatal = true;
    if (signal == NAV_SIGFPE) {
        subName = fpeSubName(code);
        fatal = !fpeRecoverable(code);
    }

    XXXprintf("& Proc %.4s: Signal %s (%d signals now trapped)", kProcessTag, name, int(trapped));
    if (subName) XXXprintf(" subsignal_name %s ", subName);
    XXXprintf("\n");

    if (subName)
        std::snprintf(text, sizeof text, "%4.4s: %s\n%s", kProcessTag, name, subName);
    else
        std::snprintf(text, sizeof text, "%4.4s: %s", kProcessTag, name);

    if (int hostSignal = hostNumber(signal)) ignore(hostSignal);

    XXXprintf(";NAV_signal_buffer=\n");
    const std::string lines = screenTextLines(text);
    for (size_t start = 0; start < lines.size();) {
        const size_t end = lines.find('\n', start) + 1;
        XXXprintf("%s", lines.substr(start, end - start).c_str());
        start = end;
    }
    XXXprintf(";leaving NAV signal handler\n");

    if (fatal || trapped > kMaxSignals) {
        trapped = 0;
        sched_ForceColdstart();
    }
}

const char* signalText() { return text; }
int signalsTrapped() { return trapped; }

void installSignalHandlers() {
    prepareInterruptText();
    for (const HostSignal& s : kSignals)
        if (!leaveToSanitizer(s.host)) install(s.host);
    handlersInstalled = true;
}

void rearmFpeHandler() {
    if (handlersInstalled && !armed[indexOfHost(SIGFPE)] && !leaveToSanitizer(SIGFPE)) install(SIGFPE);
}

double mathError(int type, const char* function, double arg1, double arg2) {
    XXXprintf("& Math Error type: %d %s(%lf,%lf)\n", type, function, arg1, arg2);
    return 0.0;
}

double mathChecked(const char* function, double result, double arg1, double arg2) {
    if (std::isnan(result)) return mathError(MATH_DOMAIN, function, arg1, arg2);
    if (std::isinf(result) && std::isfinite(arg1) && std::isfinite(arg2))
        return mathError(MATH_OVERFLOW, function, arg1, arg2);
    return result;
}
