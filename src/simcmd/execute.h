#pragma once
// Running commands: ExecuteCommand (the interpreter plus one instrument
// cycle), the idle step that feeds script lines to it, and the application
// flags both read. GUI-free: the desktop shell and kv42sim share it.

// ---- application flags (program-start values: all false)
extern bool debugMode;              // developer mode (-D, -F, -S)
extern bool batchMode;              // -B: end when no script is left
extern bool waitsDisabled;          // -B, -Z: narration pauses are skipped
extern bool scriptPaused;           // idle steps read no script lines
extern bool scriptAbortRequested;   // the next idle step closes all scripts
extern bool demoScriptRunning;      // a demonstration script is running
extern bool displayRefreshEnabled;  // the display window is redrawn after commands

// Program start of the instrument: the start-up sequence, then the cold start
// is complete and one first cycle runs without a command.
void bootInstrument();

// Runs one command line. Returns nullptr on success, else the interpreter's
// error or help text (valid until the next command). With echo set the line
// is shown in the log window even when it fails.
const char* ExecuteCommand(const char* text, bool echo);

// What the shell must do at an idle step; each may be null.
struct IdleActions {
    void (*destroyScriptControl)();  // the modeless script-control dialog
    void (*demoScriptEnded)();       // close the Info window, arrange tools
};

enum class IdleResult {
    LineRun,   // a script line ran: ask for another idle event at once
    Paused,    // scripts are paused
    Idle,      // nothing to run
    BatchEnd,  // batch mode and no script left: close the main frame
};

// One idle event: runs at most one script line.
IdleResult idleStep(const IdleActions* actions = nullptr);

// The program's flags (debug, batch, script state) to program start.
void applicationFlags_reset();
