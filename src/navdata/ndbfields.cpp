/*
 * Reads single fields of a navigation database line: quoted text, coordinates in hundredths of an
 * arc second, elevations in metres, attribute letters as bits, ICAO codes, and header values such
 * as time zone and tenths. A small Cursor walks each field, skipping blanks and reading runs of
 * digits. Readers that take the parser report each rejection through it and return false. The
 * header readers return only false. Quoted text passes through a 256-entry table built once, in
 * which 0 marks a byte that is not allowed.
 */
#include "navdata/ndbfields.h"

#include <array>
#include <cstring>

#include "navdata/ndbparser.h"

namespace ndbfield {
namespace {

std::array<uint8_t, 256> buildCharTable() {
    // Every byte not assigned below stays 0, meaning not allowed; newline and printable ASCII map
    // to themselves.
    std::array<uint8_t, 256> t{};
    t['\n'] = '\n';
    for (int c = 0x20; c <= 0x7E; ++c) t[c] = uint8_t(c);
    auto range = [&](int from, int to, char v) {
        for (int c = from; c <= to; ++c) t[c] = uint8_t(v);
    };
    // Code page 1252 accented letters reduced to their base letter.
    range(0xC0, 0xC3, 'A');
    t[0xC5] = 'A';
    t[0xC7] = 'C';
    range(0xC8, 0xCB, 'E');
    range(0xCC, 0xCF, 'I');
    range(0xD2, 0xD5, 'O');
    range(0xD9, 0xDB, 'U');
    t[0xDF] = 'B';
    range(0xE0, 0xE5, 'a');
    t[0xE7] = 'c';
    range(0xE8, 0xEB, 'e');
    range(0xEC, 0xEF, 'i');
    t[0xF0] = 'o';
    range(0xF2, 0xF5, 'o');
    t[0xF1] = 'n';
    range(0xF9, 0xFB, 'u');
    t[0xFD] = 'y';
    t[0x8A] = 'S';
    t[0x8F] = 'A';
    // Umlauts take the display font's own characters.
    t[0xC4] = 0xC0;
    t[0xD6] = 0xBA;
    t[0xF6] = 0xBA;
    t[0xDC] = 0xBB;
    t[0xFC] = 0xBB;
    // Code page 437 umlauts.
    t[0x81] = 0xBB;
    t[0x84] = 0xC0;
    t[0x86] = 0xC1;
    t[0x8E] = 'A';
    t[0x94] = 0xBA;
    t[0x99] = 'O';
    t[0x9A] = 0xBB;
    return t;
}

const std::array<uint8_t, 256> kCharTable = buildCharTable();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A small cursor over a field.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool atEnd() const { return i >= s.size(); }
    char peek() const { return atEnd() ? 0 : s[i]; }
    void skipBlanks() {
        while (!atEnd() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // Reads a run of digits (value capped); returns the number of digits.
    int digits(int64_t& value) {
        int n = 0;
        value = 0;
        while (!atEnd() && isDigit(s[i])) {
            if (value < 100000000000LL) value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        return n;
    }
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

}  // namespace

uint8_t mapTextChar(uint8_t c) { return kCharTable[c]; }

bool isUnknown(std::string_view field) { return field == "u" || field == "U"; }

// The output is blanked even when the field is not quoted. Reading stops at a closing quote or at
// the end of the field, so a missing closing quote is accepted. Each bad character is reported on
// its own; an overlong text is reported once.
Quoted parseQuoted(std::string_view field, char* out, int width, ParseDBfile_base& parser) {
    std::memset(out, ' ', size_t(width));
    if (field.empty() || field[0] != '"') return Quoted::NotQuoted;
    int n = 0;
    bool tooLong = false;
    for (size_t i = 1; i < field.size() && field[i] != '"'; ++i) {
        auto c = static_cast<uint8_t>(field[i]);
        uint8_t mapped = mapTextChar(c);
        if (mapped == 0) {
            parser.ReportErrorf(false, "Character '%c' not allowed", c);
            mapped = '.';
        }
        if (n < width)
            out[n++] = char(mapped);
        else
            tooLong = true;
    }
    if (tooLong) parser.ReportError("name or description too long", false);
    return Quoted::Ok;
}

// The result is in hundredths of an arc second. "47:30.5N" gives 47*360000 + 30*6000 +
// (5*6000+5)/10 = 17103000. "8:15:20E" gives 2880000 + 90000 + 2000 = 2972000.
bool parseCoordinate(std::string_view field, bool latitude, int32_t* out, ParseDBfile_base& parser) {
    auto fail = [&](const char* message) {
        parser.ReportError(message, false);
        return false;
    };
    Cursor c{field};
    int64_t degrees = 0, minutes = 0, seconds = 0, fraction = 0;
    c.skipBlanks();
    if (c.digits(degrees) == 0) return fail("'Degrees' not found");
    // The limits exclude 90 and 180 degrees themselves.
    if (degrees > (latitude ? 89 : 179)) return fail("'Degrees' out of range");
    c.skipBlanks();
    if (c.peek() != ':') return fail("Separator after 'degrees' (':') or 'minutes' not found");
    ++c.i;
    c.skipBlanks();
    if (c.digits(minutes) == 0) return fail("Separator after 'degrees' (':') or 'minutes' not found");
    c.skipBlanks();
    char separator = c.peek();
    if (separator != ':' && separator != '.')
        return fail("Separator after 'minutes' (':' or '.') not found");
    ++c.i;
    int64_t fractionScale = 1;
    if (separator == ':') {
        c.skipBlanks();
        // Seconds are whole in this form; "8:15:20.5E" fails because '.' is then read as the
        // hemisphere letter.
        if (c.digits(seconds) == 0) return fail("Seconds (or fractional minutes) not found");
    } else {
        int n = 0;
        while (!c.atEnd() && isDigit(c.peek())) {
            // Only the first nine fraction digits count; later ones are skipped. This keeps
            // fraction*6000 well inside 64 bits.
            if (n < 9) {
                fraction = fraction * 10 + (c.peek() - '0');
                fractionScale *= 10;
            }
            ++n;
            ++c.i;
        }
        if (n == 0) return fail("Seconds (or fractional minutes) not found");
    }
    if (minutes >= 60 || seconds >= 60) return fail("Minutes/Seconds must be less than 60");
    c.skipBlanks();
    char hemisphere = upper(c.peek());
    // Moving past the end is harmless, since atEnd and peek treat any index at or beyond the size
    // as the end.
    ++c.i;
    c.skipBlanks();
    bool positive = hemisphere == (latitude ? 'N' : 'E');
    bool negative = hemisphere == (latitude ? 'S' : 'W');
    // Any text after the hemisphere letter makes the field fail.
    if ((!positive && !negative) || !c.atEnd())
        return fail(latitude ? "Latitude must be 'N' or 'S' (North or South)"
                             : "Longitude must be 'E' or 'W' (East or West)");
    // Fractional minutes are rounded half up to hundredths of a second.
    int64_t value = degrees * 360000 + minutes * 6000 + seconds * 100 +
                    (fraction * 6000 + fractionScale / 2) / fractionScale;
    *out = int32_t(negative ? -value : value);
    return true;
}

bool parseElevation(std::string_view field, int16_t* metres, ParseDBfile_base& parser) {
    auto fail = [&](const char* message) {
        parser.ReportError(message, false);
        return false;
    };
    *metres = 0;
    if (isUnknown(field)) return true;
    Cursor c{field};
    c.skipBlanks();
    bool negative = false;
    if (c.peek() == '-' || c.peek() == '+') {
        negative = c.peek() == '-';
        ++c.i;
    }
    int64_t whole = 0, tenths = 0;
    int n = c.digits(whole);
    // Only the first decimal digit takes part in rounding; the rest are consumed, and a bare ".5"
    // counts as digits.
    if (c.peek() == '.') {
        ++c.i;
        if (!c.atEnd() && isDigit(c.peek())) tenths = c.peek() - '0';
        int64_t ignored;
        n += c.digits(ignored);
    }
    if (n == 0) return fail("Invalid elevation (missing F/M ?)");
    c.skipBlanks();
    if (c.atEnd()) return fail("Invalid elevation (missing F/M ?)");
    char unit = upper(c.peek());
    ++c.i;
    c.skipBlanks();
    if ((unit != 'F' && unit != 'M') || !c.atEnd()) return fail("Elevation must be Feet or Meters");
    int64_t rounded = whole + (tenths >= 5 ? 1 : 0);  // halves away from zero
    int64_t result = rounded;
    // Feet are truncated to metres, so 1500F gives 457. One to three feet would truncate to 0 and
    // be rejected, so they become 1 metre.
    if (unit == 'F') result = (rounded >= 1 && rounded <= 3) ? 1 : int64_t(double(rounded) * 0.3048);
    if (negative) result = -result;
    // Sea level therefore has to be written as 1M. A case such as "0.4M" rounds to 0 and fails.
    if (result == 0) return fail("Elevation must be non-zero (code 1M for sea-level)");
    if (result > 32767 || result < -32768) return fail("Elevation out of range");
    *metres = int16_t(result);
    return true;
}

// Each letter sets the bit at its position in "ALTSFM", so "a t" gives 0x05. Blanks are ignored
// and repeated letters are allowed. On failure the attributes are left untouched.
bool parseFlags(std::string_view field, uint8_t* attributes, ParseDBfile_base& parser) {
    static const char kLetters[] = "ALTSFM";
    uint8_t bits = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        char letter = upper(field[i]);
        if (letter == ' ' || letter == '\t') continue;
        // A zero byte is excluded because strchr would find the string's terminator and return a
        // pointer to it.
        const char* p = letter ? std::strchr(kLetters, letter) : nullptr;
        if (!p) {
            parser.ReportError("Illegal Flag(s)", false);
            return false;
        }
        bits |= uint8_t(1u << (p - kLetters));
    }
    if (bits == 0) {
        parser.ReportError("One or more flags ALTSFM are required", false);
        return false;
    }
    *attributes = bits;
    return true;
}

bool parseICAO(std::string_view field, char* out5, ParseDBfile_base& parser) {
    // Zero filled first; a five-character code fills all five bytes and leaves no terminator.
    std::memset(out5, 0, 5);
    if (field.empty() || isUnknown(field)) return true;
    bool ok = field.size() >= 3 && field.size() <= 5;
    // Lower-case letters are rejected.
    for (char c : field) ok = ok && ((c >= 'A' && c <= 'Z') || isDigit(c));
    if (!ok) {
        parser.ReportError("ICAO symbol must be null, or a 3-to-5 character alpha-numeric", false);
        return false;
    }
    std::memcpy(out5, field.data(), field.size());
    return true;
}

bool headerValue(std::string_view field, std::string_view name, std::string_view* value) {
    if (field.size() < name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (upper(field[i]) != upper(name[i])) return false;
    std::string_view rest = field.substr(name.size());
    // The name must be followed by a blank or the end, so "TimezoneX" does not match; the value
    // may be empty.
    if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t') return false;
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
    *value = rest;
    return true;
}

// No blanks are allowed. Only the total is bounded below 1440, so "-5:30" gives -330 and "23:59"
// gives 1439.
bool parseTimezone(std::string_view value, int* minutes) {
    Cursor c{value};
    bool negative = false;
    if (c.peek() == '-' || c.peek() == '+') {
        negative = c.peek() == '-';
        ++c.i;
    }
    int64_t h = 0, m = 0;
    if (c.digits(h) == 0 || c.peek() != ':') return false;
    ++c.i;
    if (c.digits(m) == 0 || !c.atEnd()) return false;
    int64_t total = h * 60 + m;
    if (total >= 1440) return false;
    *minutes = int(negative ? -total : total);
    return true;
}

bool parseTenths(std::string_view value, int32_t* tenths) {
    Cursor c{value};
    bool negative = false;
    if (c.peek() == '-' || c.peek() == '+') {
        negative = c.peek() == '-';
        ++c.i;
    }
    int64_t whole = 0, firstDecimal = 0;
    int n = c.digits(whole);
    if (c.peek() == '.') {
        ++c.i;
        if (!c.atEnd() && isDigit(c.peek())) firstDecimal = c.peek() - '0';
        int64_t ignored;
        n += c.digits(ignored);
    }
    // Any trailing text, or a whole part above 100000, is rejected. "12.34" gives 123 and "-.5"
    // gives -5.
    if (n == 0 || !c.atEnd() || whole > 100000) return false;
    int64_t t = whole * 10 + firstDecimal;
    *tenths = int32_t(negative ? -t : t);
    return true;
}

}  // namespace ndbfield
