#pragma once
// The shell's icons, drawn by the program: "ICON_CLOUD" (the frame),
// "ICON_FINGER" (the newest passage of the Info window) and "ICON_PAUSED"
// (a narration that waits for Continue).
#include <wx/bitmap.h>
#include <wx/icon.h>

// The named icon at size x size pixels; an unknown name gives an empty one.
wxBitmap projectBitmap(const char* name, int size);
wxIcon projectIcon(const char* name, int size);
