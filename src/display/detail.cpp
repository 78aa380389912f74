// Detail screens: what a field shows after Help is released on it, until the
// next Help or Enter release (MacCready, altitude, points, map and custom
// page fields).
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/fonts.h"
#include "display/help.h"
#include "display/pages.h"
#include "display/screen_text.h"
#include "display/value_format.h"

namespace {
// Optional callbacks; a null member means that detail is not available, and hasDetail checks for
// that.
DetailSources sources{};

// The overlay is written as lines of 16 cells, stored one after another.
constexpr int kColumns = 16;

// An overlay screen being written cell by cell.
struct Screen {
    char* out;
    explicit Screen(char* o) : out(o) {
        // Every cell except the final terminator starts as a space, so parts never written stay
        // blank.
        std::memset(out, ' ', OVERLAY_TEXT_SIZE - 1);
        out[OVERLAY_TEXT_SIZE - 1] = '\0';
    }
    void put(int line, int column, const char* text) {
        // Cells outside columns 0..15 are skipped, so a negative start clips the left end of the
        // text and long text is cut off on the right.
        for (int c = column; *text && c < kColumns; ++c, ++text)
            if (c >= 0) out[line * kColumns + c] = *text;
    }
    // Writes text so that its last character lands in column `last`.
    void putEndingAt(int line, int last, const char* text) {
        // For example, "12.5" ending at column 15 starts at column 12.
        put(line, last + 1 - int(std::strlen(text)), text);
    }
};

// A value in a type's unit in use with n decimals.
void formatValue(char* out, int32_t value, ValueType type, int decimals, bool group,
                 int unitOverride = -1) {
    formatNumber(out, convertForDisplay(value, type, decimals, unitOverride), decimals, group);
}

bool isPointType(ValueType type) {
    return type == ValueType::Turnpoint || type == ValueType::LandingPoint || type == ValueType::TurnOrContingencyPoint;
}
bool isMapModeField(const NAV_Variable* v) {
    return v == &map_ModeSelect || v == &map_scale || v == &map_scrollOffset_X ||
           v == &map_scrollOffset_Y;
}
bool isMapAlternateField(const NAV_Variable* v) {
    // The select field counts only while an alternate is selected (non-zero).
    return (v == &map_AlternateSelect && map_AlternateSelect.value != 0) ||
           v == &map_AlternateName || v == &map_AlternateArrival;
}
bool onCustomPage(const Field* field) { return fieldIndexOnPage(custom_page, field) >= 0; }

void mcDetail(char* out) {
    Screen s(out);
    char text[FORMAT_BUFFER_SIZE];
    s.put(0, 0, "MC:");
    formatValue(text, true_mc_setting.value, ValueType::ClimbRate, 1, false);
    s.putEndingAt(0, 15, text);
    s.put(1, 0, "SpeedToFly:");
    formatValue(text, mc_glide_cal_airspeed.value, ValueType::Speed, 0, false);
    s.putEndingAt(1, 15, text);
    s.put(2, 0, "L/D:");
    formatValue(text, mc_glide_ratio.value, ValueType::Number, 1, false);
    s.putEndingAt(2, 15, text);
}

void altitudeDetail(char* out) {
    Screen s(out);
    char text[FORMAT_BUFFER_SIZE];
    s.put(0, 0, "Altitude  Detail");

    s.put(2, 0, "Setting");
    formatValue(text, alt_setting.value, ValueType::Pressure, decimalsOf(alt_setting.flags), false);
    s.putEndingAt(2, 12, text);
    // The pressure unit name is cut to three characters so that it fits in columns 13..15.
    char unit[4] = "";
    std::strncat(unit, unitNameInUse(ValueType::Pressure), 3);
    s.put(2, 13, unit);

    constexpr int kFeet = 0, kMetres = 1;
    // Both metres and feet are shown, whatever height unit is in use.
    formatValue(text, altitude.value, ValueType::Height, 0, true, kMetres);
    s.putEndingAt(3, 9, text);
    s.put(3, 10, "Meters");
    formatValue(text, altitude.value, ValueType::Height, 0, true, kFeet);
    s.putEndingAt(4, 9, text);
    s.put(4, 10, "Feet");

    s.put(5, 0, "FL 0");
    int32_t feet = convertForDisplay(altitude_ICAO_std.value, ValueType::Height, 0, kFeet);
    // For example, 4500 ft gives 45 and the line reads "FL 45"; below 100 ft the line stays "FL
    // 0".
    if (feet != BIG_AMNT && feet >= 100) {
        formatNumber(text, feet / 100, 0, false);
        s.put(5, 3, text);
    }

    s.put(6, 0, "Dens");
    // BIG_AMNT is passed on when no source is bound.
    formatValue(text, sources.densityAltitude ? sources.densityAltitude() : BIG_AMNT, ValueType::Height, 0,
                true);
    s.putEndingAt(6, 9, text);
    s.put(6, 10, unitNameInUse(ValueType::Height));

    s.put(7, 0, "PistonPower~");
    formatNumber(text, sources.pistonPowerPercent ? sources.pistonPowerPercent() : BIG_AMNT, 0,
                 false);
    s.putEndingAt(7, 14, text);
    s.put(7, 15, "%");
}

void pointDetail(uint16_t pointNumber, char* out) {
    Screen s(out);
    PointDetailData point{};
    // If there is no source or the lookup fails, the screen is left blank.
    if (!sources.pointData || !sources.pointData(pointNumber, &point)) return;
    // Termination is forced so that a full description still ends inside the buffer.
    point.description[sizeof point.description - 1] = '\0';
    for (size_t i = 0; point.description[i]; ++i)  // only what the display can show
        out[i] = isDisplayCode((unsigned char)point.description[i]) ? point.description[i] : ' ';
    char text[FORMAT_BUFFER_SIZE];
    formatCoordinate(text, convertForDisplay(point.latitude, ValueType::Latitude, 0), 'N', 'S', true);
    s.putEndingAt(1, 8, text);
    formatCoordinate(text, convertForDisplay(point.longitude, ValueType::Longitude, 0), 'E', 'W', true);
    s.putEndingAt(2, 8, text);
    // An elevation of 0 is treated as unknown.
    if (point.elevation == 0) {
        s.put(2, 10, "Elv ??");
    } else {
        formatValue(text, point.elevation, ValueType::Height, 0, true);
        s.putEndingAt(2, 15, text);
    }
}
}  // namespace

void setDetailSources(const DetailSources& given) {
    // Only non-null members replace bound ones, so this call cannot unbind a source;
    // restoreDetailSources replaces the whole set, nulls included.
    if (given.pointData) sources.pointData = given.pointData;
    if (given.selectedMapAlternate) sources.selectedMapAlternate = given.selectedMapAlternate;
    if (given.areaDetail) sources.areaDetail = given.areaDetail;
    if (given.customPageDetail) sources.customPageDetail = given.customPageDetail;
    if (given.densityAltitude) sources.densityAltitude = given.densityAltitude;
    if (given.pistonPowerPercent) sources.pistonPowerPercent = given.pistonPowerPercent;
}

DetailSources boundDetailSources() { return sources; }
void restoreDetailSources(const DetailSources& given) { sources = given; }

// None and Count are never bound.
bool detailSourceBound(DetailSourceId id) {
    switch (id) {
        case DetailSourceId::PointData: return sources.pointData != nullptr;
        case DetailSourceId::SelectedMapAlternate: return sources.selectedMapAlternate != nullptr;
        case DetailSourceId::AreaDetail: return sources.areaDetail != nullptr;
        case DetailSourceId::CustomPageDetail: return sources.customPageDetail != nullptr;
        case DetailSourceId::DensityAltitude: return sources.densityAltitude != nullptr;
        case DetailSourceId::PistonPowerPercent: return sources.pistonPowerPercent != nullptr;
        case DetailSourceId::None:
        case DetailSourceId::Count: break;
    }
    return false;
}

// Checks run in the same order as the dispatch in buildDetail, so a field reports a detail only
// when buildDetail has a branch that can fill it.
bool hasDetail(const Field* field) {
    if (!field || !field->variable) return false;
    const NAV_Variable* var = field->variable;
    if (onCustomPage(field)) return sources.customPageDetail != nullptr;
    if (fieldIndexOnPage(map_page, field) >= 0) {
        if (isMapAlternateField(var)) return sources.pointData && sources.selectedMapAlternate;
        if (isMapModeField(var) && map_ModeSelect.value == 1) return sources.areaDetail != nullptr;
    }
    if (var == &true_mc_setting) return true;
    // A point variable's low 16 bits hold the point number; 0 means no point.
    if (isPointType(var->type)) return sources.pointData && (var->value & 0xFFFF) != 0;
    return var == &altitude || var == &alt_reserve;
}

void buildDetail(const Field* field, char* out) {
    NAV_ASSERT(field);
    const NAV_Variable* pVariable = field->variable;
    NAV_ASSERT(pVariable);
    // The custom page and map cases are tested first because their fields carry variables that the
    // later cases would also match.
    if (onCustomPage(field) && sources.customPageDetail) {
        sources.customPageDetail(field, out);
    } else if (fieldIndexOnPage(map_page, field) >= 0 && isMapAlternateField(pVariable) &&
               sources.selectedMapAlternate) {
        pointDetail(sources.selectedMapAlternate(), out);
    } else if (fieldIndexOnPage(map_page, field) >= 0 && isMapModeField(pVariable) &&
               map_ModeSelect.value == 1 && sources.areaDetail) {
        sources.areaDetail(out);
    } else if (pVariable == &true_mc_setting) {
        mcDetail(out);
    } else if (isPointType(pVariable->type)) {
        pointDetail(uint16_t(pVariable->value & 0xFFFF), out);
    } else if (pVariable->type == ValueType::Height || pVariable->type == ValueType::SignedHeight) {
        NAV_ASSERT(pVariable == &altitude || pVariable == &alt_reserve);
        altitudeDetail(out);
    } else {
        NAV_ASSERT(0);
    }
}
