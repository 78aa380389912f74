/*
 * Holds, for each value type, a display name and up to five units, each a name with a conversion,
 * and tracks which unit each type currently uses. resetUnitSelection puts every type on slot 0,
 * except ZoneSize on slot 2. updateUnitSelection copies the user's unit variables into the
 * per-type selection. unitInUse, unitNameInUse and unitCount read the catalogue through that
 * selection, so they reflect a changed unit variable only after updateUnitSelection has run.
 */
#include "core/type_catalogue.h"

#include <initializer_list>

#include "core/navstruc.h"

namespace {

// kOne is the identity conversion and is also what unitInUse falls back to; kNone fills the slots
// that a type has no unit for.
constexpr UnitConversion kOne{1, 1, 0};
constexpr UnitConversion kNone{0, 1, 0};
// ONE_ALL gives all five slots the identity, while SINGLE gives only slot 0 a real conversion;
// that slot stays in use for rows without unit names because their selection is always 0.
#define ONE_ALL {kOne, kOne, kOne, kOne, kOne}
#define NO_UNITS {nullptr, nullptr, nullptr, nullptr, nullptr}
#define SINGLE(m, d) {UnitConversion{m, d, 0}, kNone, kNone, kNone, kNone}
// Four coordinate units in the same order as LAT_UNITS, with the fifth slot empty.
constexpr UnitConversion kLat[5] = {{1, 100, 0}, {1, 600, 0}, {1, 60, 0}, {1, 6, 0}, kNone};
#define LAT_UNITS {"Seconds", "1/10's", "1/100's", "1/1000s", nullptr}
#define LAT_CONV {kLat[0], kLat[1], kLat[2], kLat[3], kNone}
#define DIST_UNITS {"Stat.Miles", "Kilometers", "Naut.Miles", nullptr, nullptr}
#define DIST_CONV {UnitConversion{1, 160900, 0}, UnitConversion{1, 100000, 0}, UnitConversion{1, 185200, 0}, kNone, kNone}
#define HEIGHT_UNITS {"Feet", "Meters", nullptr, nullptr, nullptr}
#define HEIGHT_CONV {UnitConversion{82, 2500, 0}, UnitConversion{1, 100, 0}, kNone, kNone, kNone}
#define SPEED_UNITS {"mph", "kmh", "Knots", nullptr, nullptr}
#define SPEED_CONV {UnitConversion{9, 40200, 0}, UnitConversion{9, 25000, 0}, UnitConversion{9, 46300, 0}, kNone, kNone}

}  // namespace

// Indexed through typeIndex(ValueType). In each row the five conversions line up with the five
// unit names, and the first nullptr name ends the row's unit list.
const TypeDescriptor typeCatalogue[kTypeCount] = {
    /* 0*/ {"", NO_UNITS, SINGLE(0, 1)},
    /* 1*/ {"(none)", NO_UNITS, SINGLE(0, 1)},
    /* 2*/ {"Integer", NO_UNITS, ONE_ALL},
    /* 3*/ {"Number", NO_UNITS, SINGLE(1, 1000)},
    /* 4*/ {"Character", NO_UNITS, ONE_ALL},
    /* 5*/ {"String", NO_UNITS, ONE_ALL},
    /* 6*/ {"Turnpoint", NO_UNITS, ONE_ALL},
    /* 7*/ {"Landing Point", NO_UNITS, ONE_ALL},
    /* 8*/ {"Percent", NO_UNITS, SINGLE(1, 1000)},
    /* 9*/ {"Time of day", NO_UNITS, SINGLE(1, 75)},
    /*10*/ {"Amount of time", NO_UNITS, SINGLE(1, 4500)},
    /*11*/ {"Amount of time", NO_UNITS, SINGLE(1, 75)},
    /*12*/ {"Choice", NO_UNITS, ONE_ALL},
    /*13*/ {"Coordinate of latitude/longitude", LAT_UNITS, LAT_CONV},
    /*14*/ {"Coordinate of longitude/latitude", LAT_UNITS, LAT_CONV},
    /*15*/ {"Angle", NO_UNITS, SINGLE(1, 100)},
    /*16*/ {"Variation", NO_UNITS, SINGLE(1, 100)},
    /*17*/ {"Distance", DIST_UNITS, DIST_CONV},
    /*18*/ {"Right Left", DIST_UNITS, DIST_CONV},
    /*19*/ {"Height", HEIGHT_UNITS, HEIGHT_CONV},
    /*20*/ {"Height", HEIGHT_UNITS, HEIGHT_CONV},
    /*21*/ {"Speed", SPEED_UNITS, SPEED_CONV},
    /*22*/ {"Speed", SPEED_UNITS, SPEED_CONV},
    /*23*/ {"Climb rate", {"100 fpm", "1 mps", "Knots", nullptr, nullptr},
            {UnitConversion{5, 25400, 0}, UnitConversion{1, 10000, 0}, UnitConversion{9, 46300, 0}, kNone, kNone}},
    /*24*/ {"Water volume", {"Gallons", "Liters", "lbs", "Kg", "Imp.Gal"},
            {UnitConversion{1000, 378500, 0}, UnitConversion{1, 100, 0}, UnitConversion{11023, 500000, 0},
             UnitConversion{1, 100, 0}, UnitConversion{1000, 454600, 0}}},
    /*25*/ {"Weight", {"lbs", "Kg", nullptr, nullptr, nullptr},
            {UnitConversion{11023, 500000, 0}, UnitConversion{1, 100, 0}, kNone, kNone, kNone}},
    /*26*/ {"Pressure", {"\"Hg", "mb", "hPa", nullptr, nullptr},
            {UnitConversion{5, 16932, 0}, UnitConversion{1, 100, 0}, UnitConversion{1, 100, 0}, kNone, kNone}},
    /*27*/ {"Temperature", {"Celsius", "Fahrenheit", nullptr, nullptr, nullptr},
            {UnitConversion{1, 100, 0}, UnitConversion{9, 500, 32}, kNone, kNone, kNone}},
    /*28*/ {"Area", NO_UNITS, SINGLE(0, 1)},
    /*29*/ {"Frequency", NO_UNITS, SINGLE(0, 1)},
    /*30*/ {"Speed", {"MagTrk @ mph", "MagTrk @ kmh", "MagTrk @ Kts", nullptr, nullptr}, SPEED_CONV},
    /*31*/ {"Speed", {"mph", "kmh", "kts", nullptr, nullptr}, SPEED_CONV},
    /*32*/ {"Bearing (special case of angle)", NO_UNITS, SINGLE(1, 100)},
    /*33*/ {"Turn or contingency point", NO_UNITS, ONE_ALL},
    /*34*/ {"Point sequence number", NO_UNITS, ONE_ALL},
    /*35*/ {"Multi-Lingual Choice List", NO_UNITS, ONE_ALL},
    /*36*/ {"Sorted Glider Names", NO_UNITS, ONE_ALL},
    /*37*/ {"Minutes portion of coordinate of longitude/latitude", LAT_UNITS, LAT_CONV},
    /*38*/ {"Distance", DIST_UNITS, DIST_CONV},
    /*39*/ {"Headwind Speed", SPEED_UNITS, SPEED_CONV},
    /*40*/ {"GPS Wind altitude band", NO_UNITS, SINGLE(0, 1)},
};

static_assert(sizeof typeCatalogue / sizeof typeCatalogue[0] == kTypeCount);

// One byte per catalogue row, giving the slot index of the unit in use.
uint8_t unitSelection[kTypeCount];

void resetUnitSelection() {
    for (uint8_t& u : unitSelection) u = 0;
    // ZoneSize is the one type that does not start on slot 0.
    selectedUnit(ValueType::ZoneSize) = 2;
}

const UnitConversion& unitInUse(ValueType type) {
    static const UnitConversion one{1, 1, 0};
    if (!isKnownType(type)) return one;
    // The % 5 keeps any stored selection inside the five slots.
    const UnitConversion& u = typeCatalogue[typeIndex(type)].units[selectedUnit(type) % 5];
    // Unknown types and slots with a zero divisor both get the identity, so the returned divisor
    // is never zero.
    return u.divisor ? u : one;
}

const char* unitNameInUse(ValueType type) {
    if (!isKnownType(type)) return nullptr;
    // Returns nullptr for an unknown type or for a selected slot with no name, as in any NO_UNITS
    // row.
    return typeCatalogue[typeIndex(type)].unitNames[selectedUnit(type) % 5];
}

int unitCount(ValueType type) {
    if (!isKnownType(type)) return 0;
    int n = 0;
    while (n < 5 && typeCatalogue[typeIndex(type)].unitNames[n]) ++n;
    return n;
}

void updateUnitSelection() {
    using T = ValueType;
    // A value outside 0..count-1 falls back to slot 0: with three speed units, speed_units.value 3
    // selects 0. A type with no unit names has a count of 0, so it always gets 0.
    auto pick = [](const NAV_Variable& var, std::initializer_list<ValueType> types) {
        int32_t v = var.value;
        for (ValueType t : types) {
            int count = unitCount(t);
            selectedUnit(t) = uint8_t(v >= 0 && v < count ? v : 0);
        }
    };
    pick(dist_units, {T::Distance, T::RightLeft});
    pick(hght_units, {T::Height, T::SignedHeight});
    pick(speed_units, {T::Speed, T::HeadTailSpeed, T::TrackSpeed, T::HeadwindSpeed});
    pick(climb_units, {T::ClimbRate});
    pick(water_units, {T::WaterVolume});
    pick(weight_units, {T::Weight});
    pick(press_units, {T::Pressure});
    pick(temp_units, {T::Temperature});
    pick(area_units, {T::Area});
    pick(lat_units, {T::Latitude, T::Longitude, T::CoordinateMinutes});
    pick(task_true_avg_speed_units, {T::TaskSpeed});
    pick(datalog_notice_units, {T::ZoneSize});

    // Tests the raw variable value rather than the clamped selection.
    const bool inches = press_units.value == 0;
    // Keeps the low six flag bits and ORs in VF_DEC: 2 for inches and 1 otherwise for alt_setting,
    // and 3 and 2 for pressure.
    alt_setting.flags = uint8_t((alt_setting.flags & 0x3F) | VF_DEC(inches ? 2 : 1));
    pressure.flags = uint8_t((pressure.flags & 0x3F) | VF_DEC(inches ? 3 : 2));
    // Both variables are marked changed because their flags were rewritten.
    markChanged(&alt_setting);
    markChanged(&pressure);
}
