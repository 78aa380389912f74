/*
 * Turns the pilot's layout settings into custom_page's seventeen result field records. Sixteen
 * choice variables (two columns of eight lines) and fourteen double-height selectors are read by
 * buildCustomPage, which fills result records in screen order: it copies a prototype field's
 * label, variable, help and value flags, or places the five wind-block fields and turns on the
 * wind arrow. The action routines first check and adjust an edit under DbLock, then call
 * buildCustomPage. The state in s records which choice each record shows, for the detail screen,
 * and where the arrow stands, for the graphic routine.
 */
#include "display/custom_page.h"

#include <algorithm>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/graphic_pages.h"
#include "display/help.h"
#include "display/help_texts.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"
#include "display/value_format.h"



namespace {

constexpr int kColumns = 2;
constexpr int kLinesPerColumn = 8;
constexpr int kResultColumn[kColumns] = {1, 10};  // field columns of the result page
constexpr int kResultWidth = 7;
constexpr int kDoubleHeightPerColumn = 7;          // lines 1..7 of a column
constexpr int kLastWindBlockLine = kLinesPerColumn - kCustomWindBlockLines;
// The only prototype flags a placed field keeps; placeField sets redraw and big itself.
constexpr uint8_t kValueFlags = FF_VALUE_POS_MASK | FF_RIGHT | FF_STOP;
constexpr int kWindBlockFields = kCustomWindBlockFieldCount;

// The wind block's arrow: smaller than the wind pages' one, in the block's
// first two lines.
constexpr WindArrow kCustomArrow{0, 0, 14, 12, 8, 11, 5, false, WindArrow::kNoArrowDrawn};

// Written only by buildCustomPage and customPage_reset; resultChoice holds -1 for a record that is
// hidden.
struct CustomPageState {
    bool windArrowEnabled = false;
    WindArrow arrow = kCustomArrow;
    int resultChoice[CUSTOM_PAGE_FIELD_COUNT];
    CustomPageState() { std::fill(std::begin(resultChoice), std::end(resultChoice), -1); }
};
CustomPageState s;

struct Slot {
    int column;  // 0 left, 1 right
    int line;    // 0..7
};

NAV_Variable& choiceOf(Slot slot) { return customPage_FieldSelect[slot.column * kLinesPerColumn + slot.line]; }
// The double-height selector of a line (lines 1..7), or nullptr for line 0.
NAV_Variable* doubleHeightOf(Slot slot) {
    if (slot.line < 1 || slot.line >= kLinesPerColumn) return nullptr;
    return &customPage_DoubleHeight[slot.column * kDoubleHeightPerColumn + slot.line - 1];
}
bool isDouble(Slot slot) {
    const NAV_Variable* v = doubleHeightOf(slot);
    return v && v->value != 0;
}

// The line of the column's wind block, -1 when it has none.
int windBlockLine(int column, int exceptLine = -1) {
    for (int r = 0; r < kLinesPerColumn; ++r)
        if (r != exceptLine && choiceOf({column, r}).value == kCustomWindBlock) return r;
    return -1;
}

// The position packs the line, a line count of one, the column, the width and the prototype's
// ML-label bit; the flags force a redraw and add FF_BIG for a double-height field.
void placeField(Field& out, const Field& prototype, int line, int column, int width, bool big) {
    out.label = prototype.label;
    out.mlLabel = prototype.mlLabel;
    out.variable = prototype.variable;
    out.help = prototype.help;
    out.position = uint16_t(line | (1 << POSW_LINES_SHIFT) | (column << POSW_COLUMN_SHIFT) |
                            (width << POSW_WIDTH_SHIFT) | (prototype.position & POSW_ML_LABEL));
    out.flags = uint8_t((prototype.flags & kValueFlags) | FF_REDRAW | (big ? FF_BIG : 0));
}

void showSelectors(Slot slot, bool shown) {
    if (NAV_Variable* dh = doubleHeightOf(slot)) showFieldsOfVariable(dh, shown);
}

// The wind block's choice text runs over its four lines: its selector
// becomes a text block over the selectors of the lines it covers.
void showWindBlockSelector(Slot slot) {
    // The first covered line's selector gets four lines and the other three get zero, which hides
    // them.
    Field* fields = pageFields(custom_layoutPage);
    for (int i = 0; i < pageFieldCount(custom_layoutPage); ++i) {
        const NAV_Variable* var = fields[i].variable;
        for (int k = 0; k < kCustomWindBlockLines; ++k) {
            if (var != &choiceOf({slot.column, slot.line + k})) continue;
            setFieldLines(fields[i], k == 0 ? kCustomWindBlockLines : 0);
            // The block blanks its cells itself; an erase of a covered
            // selector drawn after it would wipe its text.
            if (k > 0) fields[i].flags &= uint8_t(~FF_REDRAW);
        }
    }
}

const int32_t kDefaultLayout[CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED] = {
    0, 4, 18, 12, 7, 15, 0, 23,  // left: Alt, Bear, Track, NextPt, DisOut, Right, Alt, ++--
    0, 2, 11, 0, 20, 0, 0, 0,    // right: Alt, AvgSel, MC, Alt, wind block, Alt, Alt, Alt
};
// These default double-height lines make the line above each one its upper half.
const Slot kDefaultDoubles[] = {{0, 1}, {0, 7}, {1, 1}};

}  // namespace

void buildCustomPage() {
    s.windArrowEnabled = false;
    std::fill(std::begin(s.resultChoice), std::end(s.resultChoice), -1);
    Field* result = pageFields(custom_page);
    int resultDisplayFieldIdx = 0;
    // Every choice selector is shown again first, so any that a previous wind block hid come back
    // before the walk below hides the ones the current layout covers.
    for (NAV_Variable& choice : customPage_FieldSelect) showFieldsOfVariable(&choice, true);
    for (int c = 0; c < kColumns; ++c) {
        const int column = kResultColumn[c];
        for (int row = 0; row < kLinesPerColumn; ++row) {
            const Slot slot{c, row};
            // An out-of-range stored value is clamped: 30 becomes 24 (empty) and -3 becomes 0
            // (Alt).
            int choice = std::clamp<int32_t>(choiceOf(slot).value, 0, kCustomMenuChoices - 1);
            // A layout that the menu would not give (restored or set from
            // outside): a wind block without room shows as the empty field.
            if (choice == kCustomWindBlock &&
                (row > kLastWindBlockLine || s.windArrowEnabled ||
                 resultDisplayFieldIdx > CUSTOM_PAGE_FIELD_COUNT - kWindBlockFields))
                choice = kCustomEmpty;
            if (choice == kCustomWindBlock) {
                NAV_ASSERT(row <= 8 - 4);
                NAV_ASSERT(s.windArrowEnabled == false);
                NAV_ASSERT(resultDisplayFieldIdx <= CUSTOM_PAGE_FIELD_COUNT - 5);
                // Each part is offset from the block's own line and column; a part in column 1
                // lands on the block's first cell.
                for (int k = 0; k < kWindBlockFields; ++k) {
                    const Field& part = kCustomWindBlockFields[k];
                    placeField(result[resultDisplayFieldIdx + k], part, row + fieldLine(part),
                               column + fieldColumn(part) - 1, fieldWidth(part), false);
                    // The label-only part loses FF_STOP so the cursor passes it by.
                    if (!part.variable) result[resultDisplayFieldIdx + k].flags &= uint8_t(~FF_STOP);
                    s.resultChoice[resultDisplayFieldIdx + k] = kCustomWindBlock;
                }
                for (int k = 0; k < kCustomWindBlockLines; ++k) showSelectors({c, row + k}, false);
                showWindBlockSelector(slot);
                s.windArrowEnabled = true;
                s.arrow = kCustomArrow;
                s.arrow.x = DPY_CELL_WIDTH * column + s.arrow.halfSize;
                s.arrow.y = DPY_CELL_HEIGHT * row + 7 + s.arrow.halfSize;
                resultDisplayFieldIdx += kWindBlockFields;
                // With the loop's increment this jumps past the block: a block at row 2 carries on
                // at row 6.
                row += kCustomWindBlockLines - 1;
                continue;
            }
            // A line that is the upper half of the big field below gets no record. This is not
            // done when the line below starts a wind block, because that line's selector then
            // belongs to the block.
            if (row < kLinesPerColumn - 1 && choiceOf({c, row + 1}).value != kCustomWindBlock &&
                isDouble({c, row + 1})) {
                // The upper half of the double-height field below.
                if (row > 0) showSelectors(slot, false);
                continue;
            }
            showSelectors(slot, true);
            placeField(result[resultDisplayFieldIdx], *customPrototype(choice), row, column, kResultWidth,
                       row > 0 && isDouble(slot));
            s.resultChoice[resultDisplayFieldIdx] = choice;
            ++resultDisplayFieldIdx;
        }
    }
    // The page is drawn again from a clear screen: the records left over are
    // hidden without erasing where they stood.
    for (int a = resultDisplayFieldIdx; a < CUSTOM_PAGE_FIELD_COUNT; ++a) {
        // Records left over get zero lines and lose FF_REDRAW.
        setFieldLines(result[a], 0);
        result[a].flags &= uint8_t(~FF_REDRAW);
    }
    // The cursor keeps its field if that field is still a stop; otherwise it moves to the first
    // stop record, or to nullptr when there is none.
    Field* current = currentField(custom_page);
    if (!current || !fieldIsStop(*current)) {
        Field* first = nullptr;
        for (int a = 0; a < CUSTOM_PAGE_FIELD_COUNT && !first; ++a)
            if (fieldIsStop(result[a])) first = &result[a];
        setCurrentField(custom_page, first);
    }
    selectPage(currentPage());
}

void setDefaultCustomLayout() {
    DbLock lock;
    for (int i = 0; i < CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED; ++i) {
        customPage_FieldSelect[i].value = kDefaultLayout[i];
        markChanged(&customPage_FieldSelect[i]);
    }
    for (NAV_Variable& dh : customPage_DoubleHeight) {
        dh.value = 0;
        markChanged(&dh);
    }
    // Set after every selector has been cleared; on their own these three values are not marked
    // changed.
    for (const Slot& slot : kDefaultDoubles) doubleHeightOf(slot)->value = 1;
    customPage_graphic_selection.value = kCustomGraphicSpeedBar;
    markChanged(&customPage_graphic_selection);
}

// This returns -1 for an index outside 0..16 as well as for a hidden record.
int customResultChoice(int i) { return i >= 0 && i < CUSTOM_PAGE_FIELD_COUNT ? s.resultChoice[i] : -1; }

void customPage_fieldSelectChanged(NAV_Variable* var) {
    // The index comes from the pointer difference; a variable outside the array fails the range
    // check and is ignored.
    const int idx = int(var - customPage_FieldSelect);
    NAV_ASSERT(idx >= 0 && idx < CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED);
    if (idx < 0 || idx >= CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED) return;
    const Slot slot{idx / kLinesPerColumn, idx % kLinesPerColumn};
    {
        DbLock lock;
        // The sign of the step decides where a refused wind block goes. Stepping up from 19 lands
        // on 20 and is moved to 21; stepping down from 21 is moved to 19.
        const int32_t step = applyDelta(var);
        var->value = std::clamp<int32_t>(var->value, 0, kCustomMenuChoices - 1);
        if (var->value == kCustomWindBlock) {
            const bool otherBlock = windBlockLine(0, slot.column == 0 ? slot.line : -1) >= 0 ||
                                    windBlockLine(1, slot.column == 1 ? slot.line : -1) >= 0;
            if (slot.line > kLastWindBlockLine || otherBlock) {
                var->value = step > 0 ? kCustomWindD : kCustomWater;
            } else if (slot.line + kCustomWindBlockLines < kLinesPerColumn) {
                // The line below the block cannot reach up into it.
                NAV_Variable* below = doubleHeightOf({slot.column, slot.line + kCustomWindBlockLines});
                below->value = 0;
                markChanged(below);
            }
        }
    }
    // The rebuild runs after the lock is released.
    buildCustomPage();
}

void customPage_doubleHeightChanged(NAV_Variable* var) {
    const int idx = int(var - customPage_DoubleHeight);
    NAV_ASSERT(idx >= 0 && idx < CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED - 2);
    if (idx < 0 || idx >= CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED - 2) return;
    const Slot slot{idx / kDoubleHeightPerColumn, idx % kDoubleHeightPerColumn + 1};
    bool refused = false;
    {
        DbLock lock;
        applyDelta(var);
        var->value = var->value != 0 ? 1 : 0;
        if (var->value) {
            const int block = windBlockLine(slot.column);
            // A double-height field takes the line above it: not one that is
            // itself the lower half of a field, nor part of the wind block;
            // nor may the line below already reach up into this one.
            const bool aboveDouble = isDouble({slot.column, slot.line - 1});
            const bool belowDouble = slot.line + 1 < kLinesPerColumn && isDouble({slot.column, slot.line + 1});
            // This covers the block's first line through the line just after its last.
            const bool inBlock = block >= 0 && slot.line >= block && slot.line <= block + kCustomWindBlockLines;
            // A refused edit is set back to 0 and beeps, and the page is not rebuilt.
            if (aboveDouble || belowDouble || inBlock) {
                var->value = 0;
                refused = true;
            }
        }
    }
    if (refused) {
        beep(ERROR_BEEP);
        return;
    }
    buildCustomPage();
}

void customPage_enabledChanged(NAV_Variable* var) {
    NAV_ASSERT(var == &CustPageEnabled_option);
    defaultChange(var);
    // Both pages are hidden unless the option is exactly 1.
    setPageHidden(custom_layoutPage, CustPageEnabled_option.value != 1);
    setPageHidden(custom_page, CustPageEnabled_option.value != 1);
}

void customPage_resetLayout(NAV_Variable*) {
    setDefaultCustomLayout();
    buildCustomPage();
}

void customPage_setup(int) {
    bool unset = true;
    // The layout counts as never chosen when the first four left-column choices are all 0 (Alt).
    // The default layout's second choice is 4, so it never looks unset.
    for (int i = 0; i < 4; ++i) unset = unset && customPage_FieldSelect[i].value == 0;
    if (unset) setDefaultCustomLayout();
    buildCustomPage();
    setPageHidden(custom_layoutPage, CustPageEnabled_option.value != 1);
    setPageHidden(custom_page, CustPageEnabled_option.value != 1);
}

void graph_customPage(bool pageChanged) {
    drawOnScreen(false, [&](DrawContext& dc) {
        if (customPage_graphic_selection.value == kCustomGraphicFinalGlide)
            drawFinalGlideStrip(dc, alt_reserve.value, graphicSources().externalVarioInUse &&
                                                           graphicSources().externalVarioInUse());
        else
            drawSpeedCommandBar(dc, stf_vario.value, variosInClimbMode.value != 0,
                                graphicSources().externalVarioInUse && graphicSources().externalVarioInUse());
        if (s.windArrowEnabled) {
            const ValueTextSources& text = valueTextSources();
            // When directionArrowShown is unbound, false is passed to windArrowAngle.
            const bool arrow = text.directionArrowShown && text.directionArrowShown();
            drawWindArrow(dc, s.arrow, windArrowAngle(gpsWind_curDirection.value, bestHeading.value, false, arrow),
                          pageChanged);
        }
        drawFieldDecorations(dc, custom_page);
    });
}

// The text comes from the record's choice: AvgSel (2) and the wind block have their own detail
// texts, and every other choice uses its prototype's help.
void customPage_detail(const Field* field, char* out) {
    const int i = fieldIndexOnPage(custom_page, field);
    const int choice = customResultChoice(i);
    MLText text = nullptr;
    if (choice == 2)
        text = &customPageAverageDetail;
    else if (choice == kCustomWindBlock)
        text = &customPageWindBlockDetail;
    else {
        const Field* pProtoField = customPrototype(choice);
        NAV_ASSERT(pProtoField);
        if (pProtoField) text = pProtoField->help;
    }
    formatScreenText(mlText(text), out);
}

// Returns to the constructor state: no arrow and every record marked -1.
void customPage_reset() { s = CustomPageState{}; }

