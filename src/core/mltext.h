#pragma once
// Instrument texts in two languages, English first, German second.

struct MLPair {
    const char* english;
    const char* german;
};
// A bilingual text; the pointer is also the identity of a question.
using MLText = const MLPair*;

// The entry of languageInUse, English when that one is null; "" for null.
const char* mlText(MLText text);
// The same for an explicit language (0 English, 1 German).
const char* mlTextIn(MLText text, int language);
