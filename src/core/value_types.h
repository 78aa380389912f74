#pragma once
// The value types of the instrument variables: what a value means and how it
// is shown (the row of the type catalogue, core/type_catalogue.h). The numbers
// are the instrument's own type codes.
#include <cstdint>

enum class ValueType : int8_t {
    NoType = 0,                  // row 0 of the catalogue: no variable has it
    Button = 1,                  // "(none)": buttons and labels, no value shown
    Integer = 2,
    Number = 3,                  // thousandths
    Character = 4,               // one character of the field alphabet
    String = 5,                  // the owner's text in choices[0]
    Turnpoint = 6,               // point number
    LandingPoint = 7,            // point number
    Percent = 8,                 // 1/1000 %
    TimeOfDay = 9,               // ticks, shown h:mm:ss
    Minutes = 10,                // an amount of time in ticks, shown [h]:mm
    Seconds = 11,                // an amount of time in ticks, shown [h]:mm:ss
    Choice = 12,                 // index into choices (texts)
    Latitude = 13,               // 1/100 arc-second
    Longitude = 14,              // 1/100 arc-second
    Angle = 15,                  // 1/100 degree
    Variation = 16,              // 1/100 degree, shown E/W
    Distance = 17,               // cm
    RightLeft = 18,              // cm, shown "Right"/"Left "
    Height = 19,                 // cm
    SignedHeight = 20,           // cm, shown with its sign
    Speed = 21,                  // 1/10000 m/s
    HeadTailSpeed = 22,          // 1/10000 m/s, "Head"/"Tail" above the number
    ClimbRate = 23,              // 1/10000 m/s
    WaterVolume = 24,            // 1/100 litre
    Weight = 25,                 // 1/100 kg
    Pressure = 26,               // Pa
    Temperature = 27,            // 1/100 degree C
    Area = 28,                   // no variable has it
    Frequency = 29,              // no variable has it
    TrackSpeed = 30,             // ground track and speed ("MagTrk @" units)
    TaskSpeed = 31,              // 1/10000 m/s in the task speed's own unit
    Bearing = 32,                // 1/100 degree, drawn as an arrow where it fits
    TurnOrContingencyPoint = 33,  // point number
    PointSequenceNumber = 34,
    MultiLingualChoice = 35,     // index into choices (text pairs)
    GliderName = 36,             // glider library row, stepped in name order
    CoordinateMinutes = 37,      // 1/100 arc-second, minutes portion
    ZoneSize = 38,               // cm, in the notice unit
    HeadwindSpeed = 39,          // 1/10000 m/s, "Headwind"/"Tailwind" label
    WindAltitudeBand = 40,       // band number
};

// Rows of the type catalogue and entries of the unit selection (row 0 holds
// no type).
constexpr int kTypeCount = int(ValueType::WindAltitudeBand) + 1;

constexpr int typeIndex(ValueType type) { return int(type); }
// Whether a code names a type of the catalogue (1..40).
constexpr bool isKnownType(ValueType type) { return type > ValueType::NoType && typeIndex(type) < kTypeCount; }
