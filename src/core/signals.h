#pragma once
// Processor signals and math-library errors. Signals are numbered as on the
// instrument's original platform (the handler maps the host's numbers).

enum NavSignal {
    NAV_SIGINT = 2,
    NAV_SIGILL = 4,
    NAV_SIGFPE = 8,
    NAV_SIGSEGV = 11,
    NAV_SIGTERM = 15,
    NAV_SIGABRT = 22,
};

// Sub-codes of NAV_SIGFPE.
enum NavFpeCode {
    NAV_FPE_INTOVFLOW = 126,
    NAV_FPE_INTDIV0 = 127,
    NAV_FPE_INVALID = 129,
    NAV_FPE_ZERODIVIDE = 131,
    NAV_FPE_OVERFLOW = 132,
    NAV_FPE_UNDERFLOW = 133,
    NAV_FPE_INEXACT = 134,
    NAV_FPE_EXPLICITGEN = 140,
};

constexpr int SIGNAL_TEXT_SIZE = 129;

// Handles one signal: counts, logs and shows it as screen text; a fatal one
// (or the 201st) forces a cold start. NAV_SIGTERM ends the program at once.
void onSignal(int signal, int code);
// The text of the last signal ("SIM : <name>" and the sub-name).
const char* signalText();
// Signals trapped so far.
int signalsTrapped();

// Installs the host handlers for the six signals (cold start only).
void installSignalHandlers();
// Installs the floating-point handler again where a handled signal left it
// ignored (called every navigation cycle).
void rearmFpeHandler();

// Error types of the math library.
enum MathErrorType { MATH_DOMAIN = 1, MATH_SING, MATH_OVERFLOW, MATH_UNDERFLOW, MATH_TLOSS, MATH_PLOSS };
// Logs a math-library error and returns the result to use instead (0).
double mathError(int type, const char* function, double arg1, double arg2 = 0.0);
// Checks a math-library result: not a number (domain error) or an infinite
// result from finite arguments (overflow) is logged and becomes 0.
double mathChecked(const char* function, double result, double arg1, double arg2 = 0.0);

// Gives back the handlers this module changed; nothing trapped (program start).
void signals_reset();
