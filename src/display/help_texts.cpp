// Storage of the field help texts.
#include "display/help_texts.h"

// Each HELP entry of the four .def files becomes one MLPair definition named help_<id>.
#define HELP(id, en, de) const MLPair help_##id = {en, de};
#include "display/help_texts_flight.def"
#include "display/help_texts_status.def"
#include "display/help_texts_setup.def"
#include "display/help_texts_factory.def"
#undef HELP

const MLPair customPageAverageDetail = {
    "Climb average of the kind chosen on the Variometers page: last 20 s, this thermal, "
    "20 min, performance or netto.",
    "Steigmittel der auf der Variometer-Seite gew\xC0hlten Art: 20 s, dieser Bart, 20 min, "
    "Leistung oder Netto."};
const MLPair customPageWindBlockDetail = {
    "Wind block: the arrow and the measured wind, below it the wind set for final glide.",
    "Windblock: der Pfeil und der gemessene Wind, darunter der Wind f\xBBr den Endanflug."};

// The same entries are expanded again into pointers, so allHelpTexts follows the .def files in
// include order. The two custom-page details above are not part of it.
#define HELP(id, en, de) &help_##id,
const MLText allHelpTexts[] = {
#include "display/help_texts_flight.def"
#include "display/help_texts_status.def"
#include "display/help_texts_setup.def"
#include "display/help_texts_factory.def"
};
#undef HELP
// The count follows the array, so it stays correct whenever entries are added to the .def files.
const int helpTextCount = sizeof(allHelpTexts) / sizeof(allHelpTexts[0]);
