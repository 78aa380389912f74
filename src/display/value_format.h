#pragma once
// Value texts of fields: conversion from the internal unit to the unit in use,
// number layouts with the one-cell decimal-point and colon glyphs, and the
// text of every variable type.
#include <cstdint>

#include "core/value_types.h"

struct NAV_Variable;

constexpr unsigned char NO_VALUE_CHAR = 0xB9;      // three of them: no value
constexpr int FORMAT_BUFFER_SIZE = 80;             // enough for any value text
constexpr unsigned char DP_DIGIT(int d) { return (unsigned char)(0x80 + d); }     // ".d"
constexpr unsigned char COLON_DIGIT(int d) { return (unsigned char)(0x8A + d); }  // ":d"

// Internal value to display integer in the type's unit (unitOverride -1: the
// unit in use) with n decimals; BIG_AMNT for no value and for overflow.
int32_t convertForDisplay(int32_t value, ValueType type, int decimals, int unitOverride = -1);

// The following write a null-terminated text and return its length.
// Sign, digits, the first fraction digit as a decimal-point glyph, optional
// "," between thousands; a magnitude of BIG_AMNT gives the no-value mark.
int formatNumber(char* out, int32_t number, int decimals, bool groupThousands);
// formatNumber padded with "0" on the left to three characters ("005").
int formatThreeDigits(char* out, int32_t number, int decimals);
// A converted coordinate in the precision of lat_units; letter ' ' or 0: none.
int formatCoordinate(char* out, int32_t value, char positive, char negative, bool showDegrees);
int formatNoValue(char* out);
// Time layouts of converted values; minutes and seconds as colon-glyph pairs.
int formatTimeOfDay(char* out, int32_t seconds);    // h:mm:ss, hours always
int formatMinutesTime(char* out, int32_t minutes);  // [h]:mm
int formatSecondsTime(char* out, int32_t seconds);  // [h]:mm:ss

// The text of a value of a type (all but String, the point types, Choice and
// MultiLingualChoice, which are the field drawing's), cut to width
// characters. Unknown types log and give "".
int display_FormatValueForOutput(char* out, int width, int32_t value, int32_t delta, ValueType type,
                                 int unitOverride, int decimals, bool groupThousands);

// The value text of a variable for a field of the given width, for every type,
// plus the type-dependent label texts the field shows.
struct FieldValueText {
    char text[FORMAT_BUFFER_SIZE];
    int length;
    const char* label;      // HeadwindSpeed: "Headwind"/"Tailwind" replaces the label
    const char* upperText;  // HeadTailSpeed: "Head"/"Tail" for the upper line of a
                            // double-height field
};
void formatVariableValue(const NAV_Variable* var, int width, FieldValueText* out,
                         bool groupThousands = false);

// The "Character" type's alphabet of 67 characters.
constexpr int CHARACTER_ALPHABET_SIZE = 67;
char characterOfIndex(int32_t index);  // above 66: the character of 66
int32_t indexOfCharacter(char c);      // 0 (space) outside the alphabet

// GPS wind altitude band texts (WindAltitudeBand), 20 each.
extern const char* const windBandFeet[20];
extern const char* const windBandMetres[20];

// Sources of texts that other modules own. Unbound: points read "?Unknown?",
// no glider name, no ground track, no direction arrow.
struct ValueTextSources {
    // Name of a point (Turnpoint, LandingPoint, TurnOrContingencyPoint);
    // false when unknown.
    bool (*pointName)(int32_t value, char* out, int size);
    // Sequence number of the point of value + delta (PointSequenceNumber);
    // BIG_AMNT if none.
    int32_t (*pointSequenceNumber)(int32_t value, int32_t delta);
    // Glider name of a library row (GliderName).
    bool (*gliderName)(int32_t row, char* out, int size);
    // The library row `steps` places from a row in name order (Value knob
    // on GliderName), stopping at the first and last names.
    int32_t (*gliderStep)(int32_t row, int32_t steps);
    // Magnetic ground track in 1/100 degree, BIG_AMNT while none is known.
    int32_t (*magneticGroundTrack)();
    // Whether the direction arrow applies (track known, in flight, not
    // circling or arrows wanted in climb).
    bool (*directionArrowShown)();
};
void setValueTextSources(const ValueTextSources& sources);
const ValueTextSources& valueTextSources();

// The point database's texts for fields (pointName, pointSequenceNumber above).
bool pointNameText(int32_t value, char* out, int size);
int32_t pointSequenceNumber(int32_t value, int32_t delta);
