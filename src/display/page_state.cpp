// The page state: the current page, each page's current field and hidden
// flag, the routines other modules bind to pages, and the field walker of
// the variable table.
#include <algorithm>
#include <cctype>

#include "core/navstruc.h"
#include "display/pages.h"

namespace {

// The page shown now. It starts at title_page, and pageState_reset puts it back there. It is
// changed only through selectPage, which also raises pageChangedFlag.
int currentPageIndex = title_page;
// selectPage raises this flag. takePageChanged and pageState_reset clear it, while
// pageChangeSignalled only reads it and leaves it set.
bool pageChangedFlag = false;
// For each page, a pointer into that page's live field array, not into its definitions. It is null
// when the page's initialField is -1, as on title_page.
Field* currentFields[kPageCount];
// Set through setPageHidden, which updateOptionalPages calls. isPageReachable refuses a page whose
// flag is set. pageState_reset clears every flag, so the optional pages count as shown until
// updateOptionalPages runs again.
bool hiddenPages[kPageCount];

// Indexed by GraphicId. Entries nobody binds keep the zero value of static storage, so a lookup
// for them returns a null routine.
GraphicRoutine graphicRoutines[size_t(GraphicId::Count)];
LeaveCheck leaveChecks[size_t(LeaveCheckId::Count)];

}  // namespace

// Copies every page's definitions over its live records, which undoes the line counts and help
// texts changed at run time. It then points the current field at the live copy of initialField.
// For example, custom_layoutPage with 15 gets &live[15]. The graphic and leave-check bindings are
// left as they are.
void pageState_reset() {
    for (int p = 0; p < kPageCount; ++p) {
        const FieldList& list = *pageTable[p].fields;
        std::copy(list.initial, list.initial + list.count, list.live);
        int initial = pageTable[p].initialField;
        currentFields[p] = initial >= 0 ? &list.live[initial] : nullptr;
        hiddenPages[p] = false;
    }
    currentPageIndex = title_page;
    pageChangedFlag = false;
}

// Matches fields by the address of their variable and visits pages in table order, then fields in
// cursor order. A variable shown several times is visited once per field: the seventeen
// true_mc_setting entries of custom_page alone give seventeen calls.
void walkFieldsOfVariable(const NAV_Variable* var, FieldVisitor fn, void* user) {
    for (int p = 0; p < kPageCount; ++p) {
        Field* fields = pageFields(p);
        for (int i = 0; i < pageFieldCount(p); ++i)
            if (fields[i].variable == var) fn(&fields[i], user);
    }
}

namespace {

// Installed at program start, so the variable module reaches the pages.

}  // namespace

// Compares addresses, not contents. The pointer must point into the page's live array, so an equal
// copy held elsewhere still gives -1.
int fieldIndexOnPage(int page, const Field* field) {
    const Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i)
        if (&fields[i] == field) return i;
    return -1;
}

// Showing takes the line count from the definition, not 1. The first field of club_cruise_page
// gets 2 lines back, while a hidden field gets 0, which also makes fieldIsStop false so the cursor
// passes it by.
void showFieldsOfVariable(const NAV_Variable* var, bool shown) {
    for (int p = 0; p < kPageCount; ++p) {
        const FieldList& list = *pageTable[p].fields;
        for (int i = 0; i < list.count; ++i)
            if (list.live[i].variable == var) setFieldLines(list.live[i], shown ? fieldLines(list.initial[i]) : 0);
    }
}

// Only the live records change. The next pageState_reset brings back the help text of the
// definitions.
void setFieldHelp(const NAV_Variable* var, MLText help) {
    for (int p = 0; p < kPageCount; ++p) {
        const FieldList& list = *pageTable[p].fields;
        for (int i = 0; i < list.count; ++i)
            if (list.live[i].variable == var) list.live[i].help = help;
    }
}

void setFieldLines(Field& f, int lines) {
    // Clears bits 3-5 and writes the new count, masked to those bits, so line, column, width and
    // the MLText bit stay as they were. A count above 7 wraps: 9 << 3 is 0x48, and masking with
    // 0x38 leaves 0x08, one line.
    f.position = uint16_t((f.position & ~POSW_LINES_MASK) | ((lines << POSW_LINES_SHIFT) & POSW_LINES_MASK));
    f.flags |= FF_REDRAW;
}

// Bit 15 of the position word chooses the bilingual label. Otherwise a NOLABEL field gives ""
// rather than null.
const char* fieldLabelText(const Field& f) {
    if (fieldHasMLLabel(f)) return mlText(f.mlLabel);
    return f.label ? f.label : "";
}

// page must lie in 0..kPageCount-1, because these accessors index the arrays directly.
Field* currentField(int page) { return currentFields[page]; }
void setCurrentField(int page, Field* field) { currentFields[page] = field; }
bool pageHidden(int page) { return hiddenPages[page]; }
void setPageHidden(int page, bool hidden) { hiddenPages[page] = hidden; }

int currentPage() { return currentPageIndex; }

// Does not test isPageReachable. It raises the flag even when page is already the current one.
int selectPage(int page) {
    int previous = currentPageIndex;
    currentPageIndex = page;
    pageChangedFlag = true;
    return previous;
}

bool takePageChanged() {
    bool changed = pageChangedFlag;
    pageChangedFlag = false;
    return changed;
}

bool pageChangeSignalled() { return pageChangedFlag; }

// A GraphicId may be shared by several pages: one binding of FinalGlideAndDecorations serves both
// course_page and cruise_page.
void bindGraphicRoutine(GraphicId id, GraphicRoutine fn) { graphicRoutines[size_t(id)] = fn; }
void bindLeaveCheck(LeaveCheckId id, LeaveCheck fn) { leaveChecks[size_t(id)] = fn; }
GraphicRoutine boundGraphicRoutine(GraphicId id) { return graphicRoutines[size_t(id)]; }
LeaveCheck boundLeaveCheck(LeaveCheckId id) { return leaveChecks[size_t(id)]; }
// Looks up the page's GraphicId in the table and then the routine bound to it. The result is null
// if nothing was bound.
GraphicRoutine pageGraphicRoutine(int page) { return graphicRoutines[size_t(pageTable[page].graphic)]; }
LeaveCheck pageLeaveCheck(int page) { return leaveChecks[size_t(pageTable[page].leaveCheck)]; }

// A prefix match, ignoring case, and the first page in table order wins. "c" fails on title_page
// at 't' and then matches custom_layoutPage (1), while "cr" passes over club_cruise_page,
// custom_layoutPage, custom_page and course_page and stops at cruise_page (11). A null or empty
// text gives -1 at once.
int findPageByName(const char* text) {
    if (!text || !*text) return -1;
    for (int p = 0; p < kPageCount; ++p) {
        const char* name = pageTable[p].name;
        const char* t = text;
        while (*t && *name && std::tolower(static_cast<unsigned char>(*t)) ==
                                  std::tolower(static_cast<unsigned char>(*name))) {
            ++t;
            ++name;
        }
        // A match needs the whole text consumed. If the name runs out first, the loop stops with
        // *t still non-zero and the search goes on to the next page.
        if (!*t) return p;
    }
    return -1;
}
