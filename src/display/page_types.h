#pragma once
// The page and field records of the instrument's 42 pages, and the small
// vocabulary the page tables are written in.
#include <cstdint>

#include "core/mltext.h"

struct NAV_Variable;

// ---- the field's position word
// bits 0-2 line (0..7), bits 3-5 number of text lines (0 hidden, 1 normal,
// more: a text block), bits 6-10 column (1..16), bits 11-14 width (1..15,
// 0: to the end of the line), bit 15 the label is an MLText.
constexpr uint16_t POSW_LINE_MASK = 0x0007;
constexpr int POSW_LINES_SHIFT = 3;
constexpr uint16_t POSW_LINES_MASK = 0x0038;
constexpr int POSW_COLUMN_SHIFT = 6;
constexpr uint16_t POSW_COLUMN_MASK = 0x07C0;
constexpr int POSW_WIDTH_SHIFT = 11;
constexpr uint16_t POSW_WIDTH_MASK = 0x7800;
constexpr uint16_t POSW_ML_LABEL = 0x8000;

// ---- field flags
constexpr uint8_t FF_VALUE_POS_MASK = 0x0F;  // 1-based cell of the value, 0: default
constexpr uint8_t FF_RIGHT = 0x10;           // value ends at the value position
constexpr uint8_t FF_STOP = 0x20;            // the cursor stops here
constexpr uint8_t FF_REDRAW = 0x40;          // redraw request
constexpr uint8_t FF_BIG = 0x80;             // double height: this line and the one above

struct Field {
    const char* label;   // plain label, or nullptr
    MLText mlLabel;      // bilingual label (position bit 15 set), or nullptr
    NAV_Variable* variable;
    MLText help;
    uint16_t position;
    uint8_t flags;
};

inline int fieldLine(const Field& f) { return f.position & POSW_LINE_MASK; }
inline int fieldLines(const Field& f) { return (f.position & POSW_LINES_MASK) >> POSW_LINES_SHIFT; }
inline int fieldColumn(const Field& f) { return (f.position & POSW_COLUMN_MASK) >> POSW_COLUMN_SHIFT; }
// The width as stored: 0 means "to the end of the line".
inline int fieldRawWidth(const Field& f) { return (f.position & POSW_WIDTH_MASK) >> POSW_WIDTH_SHIFT; }
// The width in cells.
inline int fieldWidth(const Field& f) {
    int w = fieldRawWidth(f);
    return w ? w : 17 - fieldColumn(f);
}
inline int fieldValuePosition(const Field& f) { return f.flags & FF_VALUE_POS_MASK; }
inline bool fieldIsStop(const Field& f) { return (f.flags & FF_STOP) && fieldLines(f) > 0; }
inline bool fieldHasMLLabel(const Field& f) { return f.position & POSW_ML_LABEL; }

// Changes the number of text lines (0 hides the field) and asks for a redraw.
void setFieldLines(Field& f, int lines);
// The label in the language in use ("" when there is none).
const char* fieldLabelText(const Field& f);

// ---- the page record
// Graphic routines of Part "graphic pages", shared by several pages.
enum class GraphicId : uint8_t {
    None,
    FinalGlideAndDecorations,  // course and cruise pages
    TallFinalGlide,            // tall page
    Heightband,
    SpeedCommandAndDecorations,  // club cruise page
    FieldDecorations,            // GPS and contingency pages
    WindArrow,                   // club wind and wind measurement pages
    CustomPage,
    FlarmWarning,
    FlarmRadar,
    MovingMap,
    LineTest,                    // debug page
    Count
};
enum class LeaveCheckId : uint8_t { None, SiteSetup, TurnpointSetup, GliderSetup, Count };

using GraphicRoutine = void (*)(bool pageChanged);
using LeaveCheck = bool (*)();

// Set flags of a page.
constexpr uint8_t PS_FLIGHT = 0x01;
constexpr uint8_t PS_FACTORY = 0x02;
constexpr uint8_t PS_CLUB = 0x04;
constexpr uint8_t PS_COMPETITION = 0x08;

// A page's field records: the live ones (rewritten at run time by some
// modules) and the definitions they are restored from.
struct FieldList {
    Field* live;
    const Field* initial;
    uint8_t count;
};

struct Page {
    GraphicId graphic;
    LeaveCheckId leaveCheck;
    const FieldList* fields;
    const char* name;
    uint8_t sets;
    int8_t initialField;  // index into the field list, -1: none
};

// ---- the vocabulary of the page tables
namespace pagedef {
constexpr const char* NOLABEL = nullptr;
constexpr int WEND = 0;  // width: to the end of the line
constexpr uint8_t STOP = FF_STOP;
constexpr uint8_t BIG = FF_BIG;
constexpr uint8_t RIGHT = FF_RIGHT;
constexpr uint8_t POS(int n) { return uint8_t(n & FF_VALUE_POS_MASK); }

constexpr uint16_t at(int line, int column, int width, int lines = 1) {
    return uint16_t(line | (lines << POSW_LINES_SHIFT) | (column << POSW_COLUMN_SHIFT) |
                    (width << POSW_WIDTH_SHIFT));
}
constexpr Field fld(uint16_t pos, const char* label, NAV_Variable* var, uint8_t flags,
                    MLText help) {
    return Field{label, nullptr, var, help, pos, flags};
}
constexpr Field fld(uint16_t pos, MLText label, NAV_Variable* var, uint8_t flags, MLText help) {
    return Field{nullptr, label, var, help, uint16_t(pos | POSW_ML_LABEL), flags};
}
// A label-only field that the cursor does not visit.
constexpr Field text(uint16_t pos, const char* label, uint8_t flags = 0) {
    return Field{label, nullptr, nullptr, nullptr, pos, flags};
}
constexpr Field text(uint16_t pos, MLText label, uint8_t flags = 0) {
    return Field{nullptr, label, nullptr, nullptr, uint16_t(pos | POSW_ML_LABEL), flags};
}
}  // namespace pagedef
