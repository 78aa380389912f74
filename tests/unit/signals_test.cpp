/*
 * Drives the signal module through onSignal with the instrument's own signal numbers, then reads
 * back what it logged through testHost and the trap counter. A recoverable floating-point signal
 * logs a framed dump of the signal buffer and counts one trap. Fatal signals, an unknown signal or
 * sub-code, and a 201st trap each log a cold-start line, throw ProgramExit and leave the counter
 * at zero; termination throws without logging anything. Further cases check the process's
 * sigaction state around handled signals, re-arming and resetAllModules, raise real host signals
 * in child processes, and check that mathChecked logs failed results.
 */
#include "core/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "test_host.h"

namespace {

class SignalTest : public InstrumentTest {};

TEST_F(SignalTest, RecoverableFloatingPointErrorIsLoggedAsScreenText) {
    // A division by zero is recoverable, so onSignal returns normally. It logs the header, the
    // signal buffer as eight 16-character rows framed by >> and <<, and a closing line.
    onSignal(NAV_SIGFPE, NAV_FPE_ZERODIVIDE);
    EXPECT_EQ(testHost.lines,
              (std::vector<std::string>{
                  "& Proc SIM : Signal SIGFPE  (1 signals now trapped) subsignal_name FPE_ZERODIVIDE ",
                  ";NAV_signal_buffer=",
                  ";>>SIM : SIGFPE    <<",
                  ";>>FPE_ZERODIVIDE  <<",
                  ";>>                <<",
                  ";>>                <<",
                  ";>>                <<",
                  ";>>                <<",
                  ";>>                <<",
                  ";>>                <<",
                  ";leaving NAV signal handler",
              }));
    EXPECT_STREQ(signalText(), "SIM : SIGFPE \nFPE_ZERODIVIDE");
    EXPECT_EQ(signalsTrapped(), 1);
}

TEST_F(SignalTest, FatalSignalsForceAColdStart) {
    struct Case {
        int signal, code;
        const char* first;
    };
    // A sub-code the handler has no name for (127) and a signal number it does not know (99) are
    // both named UNKNOWN; of these cases, only the SIGFPE lines carry a subsignal_name part.
    const Case cases[] = {
        {NAV_SIGFPE, NAV_FPE_EXPLICITGEN,
         "& Proc SIM : Signal SIGFPE  (1 signals now trapped) subsignal_name FPE_EXPLICITGEN "},
        {NAV_SIGFPE, 127, "& Proc SIM : Signal SIGFPE  (1 signals now trapped) subsignal_name UNKNOWN "},
        {NAV_SIGSEGV, 0, "& Proc SIM : Signal SIGSEGV (1 signals now trapped)"},
        {NAV_SIGABRT, 0, "& Proc SIM : Signal SIGABRT (1 signals now trapped)"},
        {99, 0, "& Proc SIM : Signal UNKNOWN (1 signals now trapped)"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that front() is this case's first line, not the previous one's.
        testHost.lines.clear();
        EXPECT_THROW(onSignal(c.signal, c.code), ProgramExit);
        ASSERT_FALSE(testHost.lines.empty());
        EXPECT_EQ(testHost.lines.front(), c.first);
        EXPECT_EQ(testHost.lines.back(), ";sched_ForceColdstart: exit(1)");
        // The cold start puts the counter back to zero, which is why every case reports exactly
        // one trapped signal.
        EXPECT_EQ(signalsTrapped(), 0);
    }
}

TEST_F(SignalTest, TerminationEndsAtOnce) {
    EXPECT_THROW(onSignal(NAV_SIGTERM, 0), ProgramExit);
    EXPECT_TRUE(testHost.lines.empty());
}

TEST_F(SignalTest, TooManySignalsForceAColdStart) {
    // Inexact results are recoverable up to 200 traps; the 201st forces the cold start and clears
    // the count.
    for (int i = 0; i < 200; ++i) onSignal(NAV_SIGFPE, NAV_FPE_INEXACT);
    EXPECT_EQ(signalsTrapped(), 200);
    EXPECT_THROW(onSignal(NAV_SIGFPE, NAV_FPE_INEXACT), ProgramExit);
    EXPECT_EQ(signalsTrapped(), 0);
}

TEST_F(SignalTest, HandledSignalIsIgnoredUntilReset) {
    // SIGINT is fatal, and handling it leaves the process ignoring SIGINT until resetAllModules
    // puts the default disposition back.
    EXPECT_THROW(onSignal(NAV_SIGINT, 0), ProgramExit);
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    resetAllModules();
    sigaction(SIGINT, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

// A handled floating-point signal leaves SIGFPE ignored; the next cycle's
// re-arm puts the handler back, and a reset gives back the program's own.
TEST_F(SignalTest, FloatingPointHandlerIsReArmedAfterAHandledSignal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "fault signals are left to the address sanitizer";
#endif
    const auto handlerOfSIGFPE = [] {
        struct sigaction current {};
        sigaction(SIGFPE, nullptr, &current);
        return current;
    };
    const struct sigaction before = handlerOfSIGFPE();
    installSignalHandlers();
    const struct sigaction ours = handlerOfSIGFPE();
    // With SA_SIGINFO set, the handler lives in sa_sigaction, so that field is compared rather
    // than sa_handler.
    ASSERT_TRUE(ours.sa_flags & SA_SIGINFO);
    rearmFpeHandler();
    EXPECT_EQ(handlerOfSIGFPE().sa_sigaction, ours.sa_sigaction);

    onSignal(NAV_SIGFPE, NAV_FPE_INEXACT);
    EXPECT_EQ(handlerOfSIGFPE().sa_handler, SIG_IGN);
    rearmFpeHandler();
    EXPECT_EQ(handlerOfSIGFPE().sa_sigaction, ours.sa_sigaction);
    EXPECT_TRUE(handlerOfSIGFPE().sa_flags & SA_SIGINFO);

    resetAllModules();
    EXPECT_EQ(handlerOfSIGFPE().sa_handler, before.sa_handler);
    rearmFpeHandler();  // not installed since the reset: stays the program's own
    EXPECT_EQ(handlerOfSIGFPE().sa_handler, before.sa_handler);
}

// Log lines on standard error; exit ends the process.
class StderrHost : public TestHost {
public:
    void logWindowLine(std::string_view line) override {
        // %.* prints exactly the view's characters, since a string_view need not end in a NUL.
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }
    // A real exit, so EXPECT_EXIT sees the cold start's exit code 1.
    [[noreturn]] void exitProgram(int status) override { std::exit(status); }
};

// A real signal, in a child process: the host's number and sub-code reach
// the handler as the instrument's.
void expectHandledInChild(int hostSignal, const char* logged) {
    // The block runs in a child process. The host is static so it outlives setHost. The last
    // argument is a regular expression matched against the child's standard error, which is why
    // the callers escape their parentheses.
    EXPECT_EXIT(
        {
            static StderrHost stderrHost;
            setHost(&stderrHost);
            installSignalHandlers();
            raise(hostSignal);
        },
        testing::ExitedWithCode(1), logged);
}

TEST(SignalDeathTest, HostInterruptReachesTheHandler) {
    expectHandledInChild(SIGINT, "Signal SIGINT \\(1 signals now trapped\\)");
}

TEST(SignalDeathTest, HostFaultSignalsReachTheHandler) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "fault signals are left to the address sanitizer";
#endif
    // raised by the program: an explicitly generated floating-point signal
    expectHandledInChild(SIGFPE, "Signal SIGFPE  \\(1 signals now trapped\\) subsignal_name FPE_EXPLICITGEN");
    expectHandledInChild(SIGABRT, "Signal SIGABRT \\(1 signals now trapped\\)");
}

TEST_F(SignalTest, MathErrorsAreLoggedAndGiveZero) {
    // mathChecked takes the function's name, its result and its arguments. A NaN from sqrt and an
    // overflow from exp are logged and replaced by zero; a good result passes through unchanged.
    EXPECT_EQ(mathChecked("sqrt", std::sqrt(-1.0), -1.0), 0.0);
    EXPECT_EQ(mathChecked("exp", std::exp(1000.0), 1000.0), 0.0);
    EXPECT_EQ(mathChecked("pow", std::pow(2.0, 3.0), 2.0, 3.0), 8.0);
    EXPECT_EQ(testHost.lines, (std::vector<std::string>{
                                  "& Math Error type: 1 sqrt(-1.000000,0.000000)",
                                  "& Math Error type: 3 exp(1000.000000,0.000000)",
                              }));
}

}  // namespace
