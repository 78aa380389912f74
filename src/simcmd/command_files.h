#pragma once
// Command files (scripts) and the log file. Open scripts form a stack of at
// most 8; lines are read one at a time from the innermost. The log file
// records every executed command and the debug output so that it replays as
// a script.
#include <cstdio>
#include <string>

constexpr int kMaxCommandFiles = 8;
constexpr int kMaxScriptLine = 200;  // longer lines are read in pieces

// Pushes a script ("@"). Errors go to the debug log only.
void openCommandFile(const char* name);

// The file a script names for reading (a GPS input file, a navigation
// database): a relative name not found from the working directory is looked
// up beside the innermost script, as nested scripts are; the name itself when
// neither place has it.
std::string scriptRelativeInput(const std::string& name);
// Pushes an already open stream as a script without the start and end lines
// (kv42sim reads standard input this way). The stream is not closed.
void openCommandStream(FILE* stream, const char* name);
void closeAllCommandFiles();
bool anyCommandFileOpen();
// Index of the innermost open script; -1 when none is open.
int commandFileDepth();

// The next line of the innermost script, carriage returns and line feeds
// removed; nullptr when no script has a line left. Valid until the next call.
const char* readNextScriptLine();

// Starts a new log file (closing the old one); false without a name or when
// it cannot be created ("& Could not open log file ...").
bool openLogFile(const char* name);
void closeLogFile();
bool logFileOpen();
// Appends text to the log file as is and flushes it (the debug-log writer).
void writeDebugText(const char* text);
// Writes a command line to the log file; a command read from a nested script
// (or one that is replayed through another line) becomes a ";; " comment.
void writeCommandLine(const char* text, bool asComment = false);

// The first write failure of a log file ("" when none): the log was cut
// back to its last whole line and closed; the run goes on without it.
const std::string& logFileFailure();

// The other files a run has open (GPS input and output), so that no file is
// written while it is read or written for another purpose.
enum class FileUse { Reading, Writing };
void noteOpenFile(FILE* file, FileUse use, const char* what);  // what: "the GPS input file"
void forgetOpenFile(FILE* file);
// Why the named file may not be opened for this use now ("" when it may):
// a file being written is neither read nor written again, and an open
// script or GPS input file is not written.
std::string fileInUseConflict(const char* name, FileUse use);

// Every command file and the log file closed (program start).
void commandFiles_reset();
// Start-up (cold start only): every open command file closed.
void closeCommandFilesAtColdStart(int unused);
// The file the last L command loaded forgotten.
void lastNdbFile_reset();
