#pragma once
// The few display operations the core runtime needs (start-up progress texts,
// the signal handler's screen text). The display module binds its screen I/O
// and text layout here; without it writes go nowhere and texts are not
// wrapped.

constexpr int SCREEN_LINES = 8;
constexpr int SCREEN_COLUMNS = 16;
constexpr int SCREEN_TEXT_SIZE = SCREEN_LINES * SCREEN_COLUMNS;  // 128

struct DisplayHooks {
    void (*setCursor)(int line, int column);
    void (*writeText)(const char* text, int count);
    // Lays out text as 8 lines of 16 characters into out (129 bytes, ends
    // with a null; positions after the null count as blanks).
    void (*formatScreenText)(const char* text, char* out);
    // The printable rendering of a display character code (one or two chars).
    const char* (*printableChar)(unsigned char code);
};

// Binds the non-null members of hooks; returns the previous bindings.
DisplayHooks bindDisplayHooks(const DisplayHooks& hooks);
// Restores exactly the given bindings (null members: the defaults).
void restoreDisplayHooks(const DisplayHooks& hooks);

void screenSetCursor(int line, int column);
void screenWriteText(const char* text, int count);
// Sets the text position, then writes the whole null-terminated text.
void screenWriteAt(int line, int column, const char* text);
void screenFormatText(const char* text, char* out);
const char* screenPrintableChar(unsigned char code);
