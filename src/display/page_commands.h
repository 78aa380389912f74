#pragma once
// The pages and fields as the command language sees them: page names, the
// page sequence now in force, the field under the cursor, cursor steps and
// the cursor stop under a screen cell (for clicks on the display).
struct NAV_Variable;

// A cursor stop found under a screen cell.
struct CellTarget {
    const NAV_Variable* variable;  // the field's variable, nullptr for none
    int forwardSteps;              // cursor steps from the current field to it
    int backwardSteps;
};

// Name of page-table entry 0..41, nullptr outside the table.
const char* pageTableName(int index);
// Page-table index of the page `steps` away from the current one in the
// page sequence now in force (negative: back); -1 when there is none.
int pageAtSteps(int steps);
// The field under the cursor: 0 no current field, 1 a field without a
// variable, 2 a field with *variable set.
int currentFieldKind(const NAV_Variable** variable);
// The field `steps` cursor steps from the current one: false if the page
// has no fields, else *variable (nullptr for a field without a variable).
bool fieldAtSteps(int steps, const NAV_Variable** variable);
// Steps forward from the current field to the first field showing the
// variable: 0 when the page has no current field, -1 when it is not shown.
int stepsToVariable(const NAV_Variable* variable);
// The first cursor stop covering column 1..16, row 1..8; false for none.
bool cursorStopAtCell(int column, int row, CellTarget* target);
