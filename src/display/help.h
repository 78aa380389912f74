#pragma once
// Help texts and detail screens of fields, shown in the overlay.
#include <cstdint>

#include "display/page_types.h"

// Overlay texts: 128 characters (8 lines of 16) and a null.
constexpr int OVERLAY_TEXT_SIZE = 129;
constexpr int HELP_TEXT_BUFFER = 209;

// The field's help text in the language in use with the unit line, laid out
// for the overlay; "No help available here..." without one.
void buildHelpText(const Field* field, char* out);
// Whether the field shows a detail screen after Help is released.
bool hasDetail(const Field* field);
// The detail screen of a field that has one (asserted).
void buildDetail(const Field* field, char* out);

// A point as its detail screen shows it.
struct PointDetailData {
    char description[81];  // as stored, up to 80 characters
    int32_t latitude;      // 1/100 arc-second, north positive
    int32_t longitude;     // 1/100 arc-second, east positive
    int32_t elevation;     // cm; 0: not known
};

// Data that other modules own. Unbound sources leave their detail screens out
// (hasDetail is false for them) or show the no-value mark.
struct DetailSources {
    // Point data of a point number (low 16 bits of a point variable).
    bool (*pointData)(uint16_t pointNumber, PointDetailData* out);
    // The point number of the alternate selected on the map page (0: none).
    uint16_t (*selectedMapAlternate)();
    // The area detail of the assigned area task, laid out for the overlay.
    void (*areaDetail)(char* out);
    // A custom-page field's detail, laid out for the overlay.
    void (*customPageDetail)(const Field* field, char* out);
    // Density altitude (cm) and piston-engine power (percent) of the air data.
    int32_t (*densityAltitude)();
    int32_t (*pistonPowerPercent)();
};
// Binds the non-null members.
void setDetailSources(const DetailSources& sources);
// The bindings as they are, and exactly the given ones back (tests).
DetailSources boundDetailSources();
void restoreDetailSources(const DetailSources& sources);

// The members of DetailSources by name, for the wiring check.
enum class DetailSourceId : uint8_t {
    None,
    PointData,
    SelectedMapAlternate,
    AreaDetail,
    CustomPageDetail,
    DensityAltitude,
    PistonPowerPercent,
    Count
};
bool detailSourceBound(DetailSourceId id);

// The point database's description, position and elevation of a point for
// its detail screen; false when the number names no point.
bool pointDetailData(uint16_t pointNumber, PointDetailData* out);
