#pragma once
// The simulation command interpreter: one line of the command language in,
// nullptr (success) or an error or help text out. The text stays valid until
// the next command.
#include <cstdint>

constexpr int kMaxCommandLine = 200;  // characters of a command that are used

const char* Interpret(const char* line);

// The copy of the last command shown in the log window and written to the
// log file: the first 200 characters, rewritten into a replayable form after
// numeric P and C moves (emptied when a C command fails).
const char* commandEchoCopy();

// The cursor command that moves to the cursor stop under a screen cell
// (column 1..16, row 1..8), or nullptr when none covers it.
const char* cursorCommandForCell(int column, int row);

// ---- interpreter state read by other modules
// Set by "D D #": extra debug output where not 0.
extern int8_t debugOutputLevel;
// "D F" clears it, "D N" sets it: the display window is redrawn after commands.
extern bool displayUpdatesOn;
// The last navigation database file loaded by "L" (empty before).
const char* lastNdbFileName();

// The name of page-table entry index (0..41), nullptr outside.
const char* pageNameAt(int index);
