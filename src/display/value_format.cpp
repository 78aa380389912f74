/*
 * Turns the integer values of display variables into the text of their fields.
 * display_FormatValueForOutput adds the pending delta to the value and converts the sum to the
 * display unit with convertForDisplay. It then picks a layout by value type (plain numbers, clock
 * times, coordinates, bearings, wind bands) and cuts the text to the field width.
 * formatVariableValue is the entry for a whole variable: it renders the text-like types (strings,
 * point names, choice lists) itself and hands every other type to display_FormatValueForOutput,
 * adding a Head or Tail label for the wind types. Values at or beyond ±BIG_AMNT show as three
 * no-value marks, and data this module cannot compute comes through the callbacks bound with
 * setValueTextSources, each checked for null before use.
 */
#include "display/value_format.h"

#include <cstdio>
#include <cstring>

#include "core/debuglog.h"
#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/type_catalogue.h"

// Indexed by the band number 0 to 19 of a WindAltitudeBand value; display_FormatValueForOutput
// uses this table unless the Height unit selected is 1.
const char* const windBandFeet[20] = {
    "  - 2", " 2- 4", " 4- 6", " 6- 8", " 8-10", "10-12", "12-14", "14-16", "16-18", "18-20",
    "20-22", "22-24", "24-26", "26-28", "28-30", "30-32", "32-34", "34-36", "36-38", "38-..",
};

// Kilometres in steps of 0.5; ".0" and ".5" are the decimal-point glyphs.
const char* const windBandMetres[20] = {
    "  -\x85",         " \x85-1\x80",     "1\x80-1\x85", "1\x85-2\x80", "2\x80-2\x85",
    "2\x85-3\x80", "3\x80-3\x85", "3\x85-4\x80", "4\x80-4\x85", "4\x85-5\x80",
    "5\x80-5\x85", "5\x85-6\x80", "6\x80-6\x85", "6\x85-7\x80", "7\x80-7\x85",
    "7\x85-8\x80", "8\x80-8\x85", "8\x85-9\x80", "9\x80-9\x85", "9\x85-..",
};

namespace {

// Bound once by the owning modules at program start and kept across resets.
ValueTextSources sources;

// Position k is the character for index k, so index 0 is a space; characterOfIndex and
// indexOfCharacter convert in both directions over this table.
const char kAlphabet[CHARACTER_ALPHABET_SIZE + 1] =
    " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz\xBA\xBB\xC0\xC1";

// Scale factors for 0 to 4 decimals; convertForDisplay clamps its decimals into this range before
// indexing.
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

// Appends to a text buffer that can never overrun FORMAT_BUFFER_SIZE.
struct Out {
    // Must point to at least FORMAT_BUFFER_SIZE bytes: put stops storing at FORMAT_BUFFER_SIZE - 1
    // characters and drops the rest silently.
    char* p;
    int n = 0;
    void put(char c) {
        if (n < FORMAT_BUFFER_SIZE - 1) p[n++] = c;
        // Terminating after every character keeps the buffer a valid string even if done is never
        // called.
        p[n] = 0;
    }
    void put(const char* s) {
        while (s && *s) put(*s++);
    }
    int done() {
        p[n] = 0;
        return n;
    }
};

// Both ends count, so a sum that drifts past either limit is treated as no value rather than shown
// as a wrong number.
bool isNoValue(int64_t v) { return v >= BIG_AMNT || v <= -BIG_AMNT; }

void putNoValue(Out& o) {
    for (int k = 0; k < 3; ++k) o.put(char(NO_VALUE_CHAR));
}

// Two cells: the colon glyph of the tens digit, then the units digit.
void putColonPair(Out& o, int32_t v) {
    // Example: 47 puts the colon glyph of 4 followed by '7'; only the last two digits are shown,
    // so 147 also gives those two cells.
    o.put(char(COLON_DIGIT(v / 10 % 10)));
    o.put(char('0' + v % 10));
}

int cutTo(char* out, int length, int width) {
    // A width of 0 or less means no limit; otherwise the text is cut in place and the shorter
    // length returned.
    if (width > 0 && length > width) {
        out[width] = 0;
        return width;
    }
    return length;
}

void trimTrailingSpaces(char* s) {
    size_t n = std::strlen(s);
    while (n > 0 && s[n - 1] == ' ') s[--n] = 0;
}

const UnitConversion& conversionFor(ValueType type, int unitOverride) {
    // The identity conversion (multiplier 1, divisor 1, no offset), used whenever no real unit
    // slot applies.
    static const UnitConversion one{1, 1, 0};
    // A negative override means the unit currently selected for the type.
    if (unitOverride < 0) return unitInUse(type);
    // Only slots 0 to 4 exist; an unknown type or a higher slot falls back to the identity.
    if (!isKnownType(type) || unitOverride > 4) return one;
    const UnitConversion& u = typeCatalogue[typeIndex(type)].units[unitOverride];
    // A slot with divisor 0 is replaced by the identity, so convertForDisplay never divides by
    // zero.
    return u.divisor ? u : one;
}

// The "Right"/"Left " label with the digits placed from the right end.
int formatRightLeft(char* out, int width, int32_t v, int decimals) {
    // Without a width the field is 16 cells; out must hold cells + 1 bytes.
    const int cells = width > 0 ? width : 5 + 11;
    char digits[FORMAT_BUFFER_SIZE];
    const int n = v == BIG_AMNT ? formatNoValue(digits) : formatNumber(digits, v < 0 ? -v : v, decimals, false);
    std::memset(out, ' ', size_t(cells));
    // The label fills at most the first five cells; digits are then copied from the right end and
    // overwrite the label if the number is long.
    std::memcpy(out, v < 0 ? "Left " : "Right", size_t(cells < 5 ? cells : 5));
    for (int k = 0; k < n && k < cells; ++k) out[cells - 1 - k] = digits[n - 1 - k];
    out[cells] = 0;
    return cells;
}

// A signed height right-aligned, the cells to its left filled with its sign.
int formatSignedHeight(char* out, int width, int32_t v, int decimals) {
    char number[FORMAT_BUFFER_SIZE];
    const int n = v == BIG_AMNT ? formatNoValue(number) : formatNumber(number, v, decimals, false);
    const int cells = width > n ? width : n;
    // Example: width 6 and v = 120 give "+++120"; no value is also filled with '-'.
    const char fill = (v < 0 || v == BIG_AMNT) ? '-' : '+';
    std::memset(out, fill, size_t(cells - n));
    std::memcpy(out + (cells - n), number, size_t(n) + 1);
    return cells;
}

// Type 30: "Climb", "Cruise" or the magnetic track with the speed.
int formatTrackSpeed(char* out, int32_t speed, int decimals) {
    Out o{out};
    // In climb mode the label replaces the whole field and the speed is not shown.
    if (variosInClimbMode.value != 0) {
        o.put("Climb");
        return o.done();
    }
    const int32_t track = sources.magneticGroundTrack ? sources.magneticGroundTrack() : BIG_AMNT;
    if (track == BIG_AMNT) {
        o.put("Cruise");
        return o.done();
    }
    char part[FORMAT_BUFFER_SIZE];
    // The track is divided by 100 with rounding, e.g. 12350 gives 124, shown as three digits.
    formatThreeDigits(part, (track + 50) / 100, 0);
    o.put(part);
    o.put('\xCB');
    const int n = speed == BIG_AMNT ? formatNoValue(part) : formatNumber(part, speed, decimals, false);
    // A speed text shorter than three characters gets one space, keeping the speed in the same
    // place.
    if (n < 3) o.put(' ');
    o.put(part);
    return o.done();
}

// Type 32: "Brg " and three digits; the label gives way to the direction arrow.
int formatBearing(char* out, int width, int32_t v, int decimals) {
    // "Brg " plus three digits is exactly seven cells; with the arrow the text is only five.
    NAV_ASSERT_TEXT(width == 7, "displayLength==7");
    Out o{out};
    char digits[FORMAT_BUFFER_SIZE];
    if (v == BIG_AMNT) {
        o.put("Brg ");
        formatNoValue(digits);
    } else {
        const bool arrow = sources.directionArrowShown && sources.directionArrowShown();
        o.put(arrow ? "  " : "Brg ");
        formatThreeDigits(digits, v, decimals);
    }
    o.put(digits);
    return o.done();
}

}  // namespace

// The callbacks are copied; each formatter tests its pointer, so an unbound source gives a
// fallback such as no value or "?Unknown?".
void setValueTextSources(const ValueTextSources& s) { sources = s; }
const ValueTextSources& valueTextSources() { return sources; }

char characterOfIndex(int32_t index) {
    // Out-of-range indices are clamped to the first or last alphabet entry instead of reading
    // outside the table.
    if (index < 0) index = 0;
    if (index >= CHARACTER_ALPHABET_SIZE) index = CHARACTER_ALPHABET_SIZE - 1;
    return kAlphabet[index];
}

int32_t indexOfCharacter(char c) {
    for (int k = 0; k < CHARACTER_ALPHABET_SIZE; ++k)
        if (kAlphabet[k] == c) return k;
    // A character not in the alphabet maps to index 0, the space.
    return 0;
}

int32_t convertForDisplay(int32_t value, ValueType type, int decimals, int unitOverride) {
    // BIG_AMNT itself and anything at or below -BIG_AMNT are passed on as no value.
    if (value <= -BIG_AMNT || value == BIG_AMNT) return BIG_AMNT;
    const UnitConversion& u = conversionFor(type, unitOverride);
    // Slots without a unit (multiplier 0) pass the value through unchanged.
    const int64_t m = u.multiplier ? u.multiplier : 1;
    const int64_t d = u.multiplier ? u.divisor : 1;
    const int64_t offset = u.multiplier ? u.offset : 0;
    // Half the divisor in multiplier units, added before the integer division so it rounds to
    // nearest. Example: multiplier 2, divisor 5, value 7, 0 decimals: half 1, rounded 8, 8*2/5 =
    // 3, the nearest to 2.8.
    const int64_t half = d / (2 * m);
    const int64_t scale = kPowersOfTen[decimals < 0 ? 0 : decimals > 4 ? 4 : decimals];
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    // Guards the 64-bit product against producing a value beyond the no-value limit; too large an
    // input becomes BIG_AMNT.
    if (magnitude >= BIG_AMNT / (m * scale)) return BIG_AMNT;
    const int64_t scaled = int64_t(value) * scale;
    // Division truncates toward zero, so negative values subtract the half to round symmetrically.
    const int64_t rounded = scaled >= 0 ? scaled + half : scaled - half;
    const int64_t result = (rounded * m) / d + offset * scale;
    return isNoValue(result) ? BIG_AMNT : int32_t(result);
}

int formatNoValue(char* out) {
    Out o{out};
    putNoValue(o);
    return o.done();
}

namespace {
// The decimal digits of a magnitude, terminated; returns their count.
// (Every refresh formats its changed fields: no printf for this.)
int decimalDigits(char* out, uint64_t magnitude) {
    char reversed[20];
    int n = 0;
    // The do-while makes a magnitude of 0 give "0"; 20 reversed digits cover the largest uint64_t.
    do {
        reversed[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int k = 0; k < n; ++k) out[k] = reversed[n - 1 - k];
    out[n] = '\0';
    return n;
}
}  // namespace

int formatNumber(char* out, int32_t number, int decimals, bool groupThousands) {
    Out o{out};
    if (isNoValue(number)) {
        putNoValue(o);
        return o.done();
    }
    if (number < 0) o.put('-');
    char digits[16];
    // The magnitude is taken in 64 bits so the most negative int32_t does not overflow when
    // negated.
    int n = decimalDigits(digits, uint64_t(number < 0 ? -int64_t(number) : int64_t(number)));
    if (decimals < 0) decimals = 0;
    // The integer part has at least one digit.
    if (n < decimals + 1) {
        const int pad = decimals + 1 - n;
        std::memmove(digits + pad, digits, size_t(n) + 1);
        std::memset(digits, '0', size_t(pad));
        n += pad;
    }
    const int integerDigits = n - decimals;
    for (int k = 0; k < integerDigits; ++k) {
        // A comma goes before each digit that has a multiple of three integer digits after it:
        // 1234567 becomes "1,234,567".
        if (groupThousands && k > 0 && (integerDigits - k) % 3 == 0) o.put(',');
        o.put(digits[k]);
    }
    for (int k = integerDigits; k < n; ++k)
        o.put(k == integerDigits ? char(DP_DIGIT(digits[k] - '0')) : digits[k]);
    return o.done();
}

int formatThreeDigits(char* out, int32_t number, int decimals) {
    char text[FORMAT_BUFFER_SIZE];
    const int n = formatNumber(text, number, decimals, false);
    Out o{out};
    // Leading zeros fill up to three characters, e.g. 7 gives "007"; longer texts are kept whole.
    for (int k = n; k < 3; ++k) o.put('0');
    o.put(text);
    return o.done();
}

int formatCoordinate(char* out, int32_t value, char positive, char negative, bool showDegrees) {
    Out o{out};
    if (isNoValue(value)) {
        putNoValue(o);
        return o.done();
    }
    // The selected latitude unit decides the layout: 1 to 3 decimals of a minute, or otherwise
    // seconds, so the value holds thousandths, hundredths or tenths of a minute, or seconds.
    const int precision = selectedUnit(ValueType::Latitude);
    int64_t v = value < 0 ? -int64_t(value) : value;
    int32_t fraction = 0, seconds = 0;
    switch (precision) {
        case 3: fraction = int32_t(v % 1000); v /= 1000; break;
        case 2: fraction = int32_t(v % 100); v /= 100; break;
        case 1: fraction = int32_t(v % 10); v /= 10; break;
        default: seconds = int32_t(v % 60); v /= 60; break;
    }
    const int32_t minutes = int32_t(v % 60);
    const int64_t degrees = v / 60;
    // Example with precision 2 and 301234: fraction 34, minutes 12, degrees 50, shown as "50", the
    // colon pair of 12, the decimal glyph of 3 and '4', then the hemisphere letter.
    if (degrees > 0 || showDegrees) {
        char text[24];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(degrees));
        o.put(text);
    }
    putColonPair(o, minutes);
    switch (precision) {
        case 3:
            o.put(char(DP_DIGIT(fraction / 100)));
            o.put(char('0' + fraction / 10 % 10));
            o.put(char('0' + fraction % 10));
            break;
        case 2:
            o.put(char(DP_DIGIT(fraction / 10)));
            o.put(char('0' + fraction % 10));
            break;
        case 1: o.put(char(DP_DIGIT(fraction))); break;
        default: putColonPair(o, seconds); break;
    }
    const char letter = value < 0 ? negative : positive;
    // A space or zero letter, as for CoordinateMinutes, adds nothing.
    if (letter && letter != ' ') o.put(letter);
    return o.done();
}

namespace {

// A time layout: an optional "-", the hours (always, or only when above 0),
// then minutes and, with seconds, seconds as colon-glyph pairs.
int formatClock(char* out, int32_t value, bool withSeconds, bool hoursAlways) {
    Out o{out};
    if (isNoValue(value)) {
        putNoValue(o);
        return o.done();
    }
    if (value < 0) o.put('-');
    const int32_t v = value < 0 ? -value : value;
    // With seconds the value counts seconds, otherwise minutes. Example: 3725 with seconds gives
    // "1" and the pairs for 2 and 5; 45 minutes without hoursAlways gives only the pair for 45.
    const int32_t perHour = withSeconds ? 3600 : 60;
    if (hoursAlways || v / perHour > 0) {
        char hours[16];
        std::snprintf(hours, sizeof hours, "%ld", long(v / perHour));
        o.put(hours);
    }
    if (withSeconds) {
        putColonPair(o, v / 60 % 60);
        putColonPair(o, v % 60);
    } else {
        putColonPair(o, v % 60);
    }
    return o.done();
}

}  // namespace

// Time of day always shows its hours; the two durations below show hours only when there is at
// least one.
int formatTimeOfDay(char* out, int32_t seconds) { return formatClock(out, seconds, true, true); }
int formatMinutesTime(char* out, int32_t minutes) { return formatClock(out, minutes, false, false); }
int formatSecondsTime(char* out, int32_t seconds) { return formatClock(out, seconds, true, false); }

int display_FormatValueForOutput(char* out, int width, int32_t value, int32_t delta, ValueType type,
                                 int unitOverride, int decimals, bool groupThousands) {
    using T = ValueType;
    // Unsupported and unknown types return 0 with this empty text.
    out[0] = 0;
    if (!isKnownType(type)) {
        XXXprintf("& Unknown variable type in display_FormatValueForOutput.\n");
        return 0;
    }
    switch (type) {
        case T::String: case T::Turnpoint: case T::LandingPoint: case T::Choice: case T::TurnOrContingencyPoint:
        case T::MultiLingualChoice:
            XXXprintf("& Type not supported by display_FormatValueForOutput.\n");
            return 0;
        default: break;
    }
    // The delta is added in 64 bits so value plus delta cannot overflow; a value of BIG_AMNT
    // ignores its delta and stays no value.
    int64_t effective = value == BIG_AMNT ? int64_t(BIG_AMNT) : int64_t(value) + delta;
    if (isNoValue(effective)) effective = BIG_AMNT;
    const int32_t v = convertForDisplay(int32_t(effective), type, decimals, unitOverride);
    const bool none = v == BIG_AMNT;
    Out o{out};
    char part[FORMAT_BUFFER_SIZE];
    switch (type) {
        case T::Button: break;
        case T::Character: o.put(characterOfIndex(v)); break;
        case T::Percent:
            formatNumber(part, v, decimals, groupThousands);
            o.put(part);
            if (!none) o.put('%');
            break;
        case T::TimeOfDay: formatTimeOfDay(part, v); o.put(part); break;
        case T::Minutes: formatMinutesTime(part, v); o.put(part); break;
        case T::Seconds: formatSecondsTime(part, v); o.put(part); break;
        case T::Latitude: formatCoordinate(part, v, 'N', 'S', true); o.put(part); break;
        case T::Longitude: formatCoordinate(part, v, 'E', 'W', true); o.put(part); break;
        case T::CoordinateMinutes: formatCoordinate(part, v, ' ', ' ', false); o.put(part); break;
        case T::Angle: formatThreeDigits(part, v, decimals); o.put(part); break;
        case T::Variation:
            // The sign becomes a letter: negative variation shows the magnitude with 'E', positive
            // with 'W'.
            formatNumber(part, none ? v : (v < 0 ? -v : v), decimals, groupThousands);
            o.put(part);
            if (!none) o.put(v < 0 ? 'E' : 'W');
            break;
        case T::RightLeft: formatRightLeft(part, width, v, decimals); o.put(part); break;
        case T::SignedHeight: formatSignedHeight(part, width, v, decimals); o.put(part); break;
        case T::HeadTailSpeed: case T::HeadwindSpeed:
            // Only the magnitude is shown; formatVariableValue adds the Head or Tail word from the
            // sign.
            formatNumber(part, none ? v : (v < 0 ? -v : v), decimals, groupThousands);
            o.put(part);
            break;
        case T::TrackSpeed: formatTrackSpeed(part, v, decimals); o.put(part); break;
        case T::Bearing: formatBearing(part, width, v, decimals); o.put(part); break;
        case T::PointSequenceNumber: {
            // The sequence number is computed from the unconverted value and delta, not from v.
            const int32_t seq = sources.pointSequenceNumber
                                    ? sources.pointSequenceNumber(value, delta)
                                    : BIG_AMNT;
            if (!sources.pointSequenceNumber)
                o.put("?Unknown?");
            else {
                formatNumber(part, seq, 0, false);
                o.put(part);
            }
            break;
        }
        case T::GliderName: {
            char name[FORMAT_BUFFER_SIZE] = "";
            if (sources.gliderName && sources.gliderName(v, name, sizeof name)) {
                trimTrailingSpaces(name);
                o.put(name);
            }
            break;
        }
        case T::WindAltitudeBand:
            // Band indices outside 0 to 19 show the no-value mark instead of indexing past the
            // tables.
            if (none || v < 0 || v >= 20)
                putNoValue(o);
            else
                o.put(selectedUnit(T::Height) == 1 ? windBandMetres[v] : windBandFeet[v]);
            break;
        default:  // plain quantities: number with sign
            formatNumber(part, v, decimals, groupThousands);
            o.put(part);
            break;
    }
    return cutTo(out, o.done(), width);
}

void formatVariableValue(const NAV_Variable* var, int width, FieldValueText* out, bool groupThousands) {
    // The result is reset first, so a null variable leaves an empty text with no labels.
    out->text[0] = 0;
    out->length = 0;
    out->label = nullptr;
    out->upperText = nullptr;
    if (!var) return;
    const int32_t val = var->value;
    int64_t effective = val == BIG_AMNT ? int64_t(BIG_AMNT) : int64_t(val) + var->delta;
    if (isNoValue(effective)) effective = BIG_AMNT;
    const int32_t v = int32_t(effective);
    Out o{out->text};
    switch (var->type) {
        case ValueType::String: {
            // String variables carry their text in choices[0]; the value only tells present (0)
            // from no value.
            NAV_ASSERT(val == 0 || val == BIG_AMNT);
            const char* const* choices = static_cast<const char* const*>(var->choices);
            if (v == BIG_AMNT)
                putNoValue(o);
            else if (choices && choices[0])
                o.put(choices[0]);
            break;
        }
        case ValueType::Turnpoint: case ValueType::LandingPoint: case ValueType::TurnOrContingencyPoint: {
            char name[FORMAT_BUFFER_SIZE];
            if (!(sources.pointName && sources.pointName(v, name, sizeof name)))
                std::strcpy(name, "?Unknown?");
            // Point names are cut to seven characters before trailing spaces are removed.
            if (std::strlen(name) > 7) name[7] = 0;  // at most 7 characters
            trimTrailingSpaces(name);
            o.put(name);
            break;
        }
        case ValueType::Choice: {
            // The no-value case counts as in range, yet is still drawn as the no-value mark below.
            const bool inRange = v == BIG_AMNT || (v >= var->minval && v <= var->maxval);
            NAV_ASSERT_TEXT(inRange,
                            "(val == BIG_AMNT) || (val>=pVariable->minval && val<=pVariable->maxval)");
            const char* const* choices = static_cast<const char* const*>(var->choices);
            // An out-of-range index is drawn as the no-value mark instead of reading past the
            // choice list.
            if (!inRange || v == BIG_AMNT) {
                putNoValue(o);
            } else if (choices && choices[v]) {
                char text[FORMAT_BUFFER_SIZE];
                std::snprintf(text, sizeof text, "%s", choices[v]);
                trimTrailingSpaces(text);
                o.put(text);
            }
            break;
        }
        case ValueType::MultiLingualChoice: {
            const MLPair* choices = static_cast<const MLPair*>(var->choices);
            // Only the upper bound is checked against maxval; the lower bound is fixed at 0 here.
            if (v == BIG_AMNT || v < 0 || v > var->maxval) {
                putNoValue(o);
            } else if (choices) {
                char text[FORMAT_BUFFER_SIZE];
                std::snprintf(text, sizeof text, "%s", mlText(&choices[v]));
                trimTrailingSpaces(text);
                o.put(text);
            }
            break;
        }
        default: {
            char text[FORMAT_BUFFER_SIZE];
            // The raw value and delta are passed, not v, with the unit in use (-1) and the
            // decimals from the variable's flags.
            display_FormatValueForOutput(text, width, var->value, var->delta, var->type, -1,
                                         decimalsOf(var->flags), groupThousands);
            o.put(text);
            if (var->type == ValueType::HeadTailSpeed) out->upperText = v < 0 ? "Tail" : "Head";
            if (var->type == ValueType::HeadwindSpeed) out->label = v < 0 ? "Tailwind" : "Headwind";
            break;
        }
    }
    out->length = o.done();
    // A text that starts with the no-value mark never overflows its field.
    if (out->length >= 3 && (unsigned char)out->text[0] == NO_VALUE_CHAR)
        out->length = cutTo(out->text, out->length, width);
}
