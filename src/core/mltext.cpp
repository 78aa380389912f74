/*
 * Picks the English or German entry of a bilingual text, falling back to English, then to an empty
 * string.
 */
#include "core/mltext.h"

#include "core/navstruc.h"

const char* mlTextIn(MLText text, int language) {
    if (!text) return "";
    const char* chosen = language == 1 ? text->german : text->english;
    if (!chosen) chosen = text->english;
    return chosen ? chosen : "";
}

const char* mlText(MLText text) { return mlTextIn(text, languageInUse.value); }
