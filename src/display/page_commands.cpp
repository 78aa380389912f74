/*
 * Answers the command language's questions about the current page using the page module's
 * functions. Cursor movement is cyclic: nextField and previousField walk a ring of fields, so
 * searches detect a full circle or impose a step limit.
 */
#include "display/page_commands.h"

#include <cstdlib>

#include "core/navstruc.h"
#include "display/buttons.h"
#include "display/pages.h"

const char* pageTableName(int index) {
    return index >= 0 && index < kPageCount ? pageTable[index].name : nullptr;
}

int pageAtSteps(int steps) { return stepPage(currentPage(), steps); }

int currentFieldKind(const NAV_Variable** variable) {
    Field* field = currentField(currentPage());
    if (!field) return 0;
    // *variable is written only when the result is 2.
    if (!field->variable) return 1;
    *variable = field->variable;
    return 2;
}

bool fieldAtSteps(int steps, const NAV_Variable** variable) {
    const int page = currentPage();
    // A page with a current field is taken to return a field from stepField for any step count.
    if (!currentField(page)) return false;
    *variable = stepField(page, steps)->variable;
    return true;
}

int stepsToVariable(const NAV_Variable* variable) {
    const int page = currentPage();
    Field* start = currentField(page);
    if (!start) return 0;
    Field* field = start;
    for (int steps = 0;; ++steps) {
        if (field->variable == variable) return steps;
        field = nextField(field, page);
        // Getting back to the starting field means every field was checked without a match.
        if (field == start) return -1;
    }
}

namespace {

// Steps from one field to another in one direction, at most 100.
int stepsBetween(Field* from, Field* to, int page, bool forward) {
    Field* field = from;
    // At most 100 steps are taken; the 101 returned means the target was not reached within them.
    for (int steps = 0; steps <= 100; ++steps) {
        if (field == to) return steps;
        field = forward ? nextField(field, page) : previousField(field, page);
    }
    return 101;
}

}  // namespace

bool cursorStopAtCell(int column, int row, CellTarget* target) {
    const int page = currentPage();
    Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i) {
        Field& f = fields[i];
        if (!fieldIsStop(f)) continue;
        // A big field also covers the line above its own.
        const int top = fieldLine(f) - ((f.flags & FF_BIG) ? 1 : 0);
        if (!(top < row && fieldLine(f) + fieldLines(f) >= row)) continue;
        const int width = fieldRawWidth(f);
        // A width of 0 accepts any column of the covered rows.
        if (width != 0 && !(fieldColumn(f) <= column && column < fieldColumn(f) + width)) continue;
        target->variable = f.variable;
        target->forwardSteps = target->backwardSteps = 0;
        // Step counts are filled in only for a stop without a variable; for the others both stay
        // 0.
        if (!f.variable) {
            Field* from = currentField(page);
            target->forwardSteps = from ? stepsBetween(from, &f, page, true) : 0;
            target->backwardSteps = from ? stepsBetween(from, &f, page, false) : 0;
        }
        return true;
    }
    return false;
}
