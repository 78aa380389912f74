#include "simcmd/execute.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/host.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "display/dpyemu.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter.h"
#include "simcmd/simulation_wiring.h"

bool debugMode = false;
bool batchMode = false;
bool waitsDisabled = false;
bool scriptPaused = false;
bool scriptAbortRequested = false;
bool demoScriptRunning = false;
bool displayRefreshEnabled = false;

void applicationFlags_reset() {
    debugMode = batchMode = waitsDisabled = false;
    scriptPaused = scriptAbortRequested = demoScriptRunning = false;
    displayRefreshEnabled = false;
}

namespace {

// The three debug lines of a failed command. The command line itself goes to
// the log window only: the log file has it already (or, for P and C, must not
// replay it), and only the first line of the error text goes to the log file
// so that help texts do not turn into commands when the log is replayed.
void reportFailure(const char* text, const char* error) {
    logToWindow("%.198s\n", text);
    XXXprintf("& Command Error: \"%.178s\"\n", text);
    logToWindow("& Error Text: %.60s\n", error);
    size_t firstLine = std::min<size_t>(std::strcspn(error, "\n"), 60);
    char line[80];
    std::snprintf(line, sizeof line, "& Error Text: %.*s\n", int(firstLine), error);
    writeDebugText(line);
}

void call(void (*fn)()) {
    if (fn) fn();
}

}  // namespace

void bootInstrument() {
    wireSimulation();
    startupSequence();
    sched_ColdStart_Init_Completed = true;
    callEntryPoint(EntryPoint::HandleButtons);
    do_nav();
    callEntryPoint(EntryPoint::RefreshDisplay);
}

const char* ExecuteCommand(const char* text, bool echo) {
    const char* error = Interpret(text);
    if ((!error || echo) && host().hasLogWindow()) host().logWindowLine(commandEchoCopy());
    if (error) {
        reportFailure(text, error);
        return error;
    }
    callEntryPoint(EntryPoint::HandleButtons);
    do_nav();
    callEntryPoint(EntryPoint::RefreshDisplay);
    callEntryPoint(EntryPoint::DeferredDumps);
    if (displayRefreshEnabled && displayUpdatesOn && displayDirty) host().refreshDisplay();
    host().cycleDone();
    return nullptr;
}

IdleResult idleStep(const IdleActions* actions) {
    IdleActions none{};
    const IdleActions& act = actions ? *actions : none;
    if (scriptAbortRequested) {
        closeAllCommandFiles();
        call(act.destroyScriptControl);
        scriptAbortRequested = false;
        scriptPaused = false;
    } else if (scriptPaused) {
        return IdleResult::Paused;
    }
    if (const char* line = readNextScriptLine()) {
        ExecuteCommand(line, true);
        return IdleResult::LineRun;
    }
    call(act.destroyScriptControl);
    if (demoScriptRunning) {
        demoScriptRunning = false;  // the tool windows are arranged as after the demonstration
        call(act.demoScriptEnded);
        ExecuteCommand("DN", false);
    }
    displayRefreshEnabled = true;
    if (!anyCommandFileOpen() && batchMode) return IdleResult::BatchEnd;
    return IdleResult::Idle;
}
