// The help screen of a field: its help text and the unit of its value.
#include "display/help.h"

#include <cstring>

#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/screen_text.h"

namespace {
const char kNoHelp[] = "No help available here...";

// The name of the unit in use for the variable's type, or nullptr.
const char* unitNameOf(const NAV_Variable* var) {
    if (!var || var->type <= 0 || var->type >= kTypeCount) return nullptr;
    const char* name = typeCatalogue[var->type].unitNames[unitSelection[var->type]];
    return name && *name ? name : nullptr;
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
