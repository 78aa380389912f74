#pragma once
// The help texts of the fields (English and German), one per name; a field's
// record points at its text. Written in the display's character set.
#include "core/mltext.h"

#define HELP(id, en, de) extern const MLPair help_##id;
#include "display/help_texts_flight.def"
#include "display/help_texts_status.def"
#include "display/help_texts_setup.def"
#include "display/help_texts_factory.def"
#undef HELP

// The detail screens of two custom-page choices that have no field of their
// own to explain them: the selectable average and the wind block.
extern const MLPair customPageAverageDetail;
extern const MLPair customPageWindBlockDetail;

// Every field help text, for checks over all of them.
extern const MLText allHelpTexts[];
extern const int helpTextCount;
