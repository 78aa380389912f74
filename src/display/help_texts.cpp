// Storage of the field help texts.
#include "display/help_texts.h"

#define HELP(id, en, de) const MLPair help_##id = {en, de};
#include "display/help_texts_flight.def"
#include "display/help_texts_status.def"
#include "display/help_texts_setup.def"
#include "display/help_texts_factory.def"
#undef HELP

#define HELP(id, en, de) &help_##id,
const MLText allHelpTexts[] = {
#include "display/help_texts_flight.def"
#include "display/help_texts_status.def"
#include "display/help_texts_setup.def"
#include "display/help_texts_factory.def"
};
#undef HELP
const int helpTextCount = sizeof(allHelpTexts) / sizeof(allHelpTexts[0]);
