// The help screen of a field: its help text and the unit of its value.
#include "display/help.h"

#include <cstring>

#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/screen_text.h"

namespace {
const char kNoHelp[] = "No help available here...";

// The unit names of the type catalogue are short labels for the fields; the
// help screen's unit line says them in words, in the pilot's language.
struct UnitWords {
    const char* label;
    const char* english;
    const char* german;
};
const UnitWords kUnitWords[] = {
    {"Seconds", "Seconds of arc", "Bogensekunden"},
    {"1/10's", "1/10 minute", "1/10 Minute"},
    {"1/100's", "1/100 minute", "1/100 Minute"},
    {"1/1000s", "1/1000 minute", "1/1000 Minute"},
    {"Stat.Miles", "Statute miles", "Meilen"},
    {"Kilometers", "Kilometers", "Kilometer"},
    {"Naut.Miles", "Nautical miles", "Seemeilen"},
    {"Feet", "Feet", "Fuss"},
    {"Meters", "Meters", "Meter"},
    {"mph", "mph", "mph"},
    {"kmh", "km/h", "km/h"},
    {"Knots", "Knots", "Knoten"},
    {"kts", "Knots", "Knoten"},
    {"100 fpm", "100 ft/min", "100 Fuss/min"},
    {"1 mps", "m/s", "m/s"},
    {"Gallons", "US gallons", "US-Gallonen"},
    {"Liters", "Liters", "Liter"},
    {"lbs", "Pounds", "Pfund"},
    {"Kg", "kg", "kg"},
    {"Imp.Gal", "Imperial gallons", "Imp. Gallonen"},
    {"\"Hg", "Inches of mercury", "Zoll Hg"},
    {"mb", "mbar", "mbar"},
    {"hPa", "hPa", "hPa"},
    {"Celsius", "Celsius", "Celsius"},
    {"Fahrenheit", "Fahrenheit", "Fahrenheit"},
    {"MagTrk @ mph", "Magnetic track, mph", "Magn. Kurs, mph"},
    {"MagTrk @ kmh", "Magnetic track, km/h", "Magn. Kurs, km/h"},
    {"MagTrk @ Kts", "Magnetic track, knots", "Magn. Kurs, Knoten"},
};

// The name of the unit in use for the variable's type, or nullptr.
const char* unitNameOf(const NAV_Variable* var) {
    if (!var) return nullptr;
    const char* name = unitNameInUse(var->type);
    if (!name || !*name) return nullptr;
    for (const UnitWords& words : kUnitWords)
        if (std::strcmp(words.label, name) == 0) return languageInUse.value == 1 ? words.german : words.english;
    return name;
}

void append(char* buffer, const char* text) {
    size_t used = std::strlen(buffer);
    if (used < HELP_TEXT_BUFFER) std::strncat(buffer, text, HELP_TEXT_BUFFER - used);
}
}  // namespace

void buildHelpText(const Field* field, char* out) {
    char text[HELP_TEXT_BUFFER + 1] = "";
    if (field) {
        if (field->help) std::strncat(text, mlText(field->help), HELP_TEXT_BUFFER);
        if (const char* unit = unitNameOf(field->variable)) {
            append(text, "\n[");
            append(text, unit);
            append(text, "]");
        }
    }
    formatScreenText(text[0] ? text : kNoHelp, out);
}
