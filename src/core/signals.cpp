#include "core/signals.h"

#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/debuglog.h"
#include "core/display_hooks.h"
#include "core/host.h"
#include "core/registry.h"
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

void hostHandler(int hostSignal, siginfo_t* info, void*) {
    const int nav = navNumber(hostSignal);
    onSignal(nav, nav == NAV_SIGFPE && info ? navFpeCode(info->si_code) : 0);
}

void install(int hostSignal) {
    struct sigaction action {};
    action.sa_sigaction = hostHandler;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    setDisposition(hostSignal, action);
}

// Under AddressSanitizer its own fault reports are worth more than ours.
bool leaveToSanitizer(int hostSignal) {
#if defined(__SANITIZE_ADDRESS__)
    return hostSignal != SIGINT && hostSignal != SIGTERM;
#else
    (void)hostSignal;
    return false;
#endif
}

void resetSignals() {
    trapped = 0;
    text[0] = '\0';
    handlersInstalled = false;
    for (int i = 0; i < kSignalCount; ++i) {
        if (changed[i]) sigaction(kSignals[i].host, &original[i], nullptr);
        changed[i] = false;
        armed[i] = false;
    }
}
KV42_ON_RESET(resetSignals);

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

// The signal text as the eight lines of the screen it would fill.
void logAsScreenText() {
    char screen[SCREEN_TEXT_SIZE + 1];
    screenFormatText(text, screen);
    bool ended = false;
    for (int line = 0; line < SCREEN_LINES; ++line) {
        char rendered[SCREEN_COLUMNS * 2 + 1];
        int length = 0;
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const char c = screen[line * SCREEN_COLUMNS + column];
            if (c == '\0') ended = true;
            for (const char* p = screenPrintableChar(ended ? ' ' : static_cast<unsigned char>(c)); *p;)
                rendered[length++] = *p++;
        }
        rendered[length] = '\0';
        XXXprintf(";>>%s<<\n", rendered);
    }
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
    logAsScreenText();
    XXXprintf(";leaving NAV signal handler\n");

    if (fatal || trapped > kMaxSignals) {
        trapped = 0;
        sched_ForceColdstart();
    }
}

const char* signalText() { return text; }
int signalsTrapped() { return trapped; }

void installSignalHandlers() {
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
