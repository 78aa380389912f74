#include "navdata/compiler/text_encoding.h"

namespace ndbc {
namespace {

// ASCII forms of U+00C0..U+00FF.
const char* const kLatin1Letters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y"};

// ASCII forms of U+0100..U+017F (Latin Extended-A): the base letters.
const char kExtendedA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Code page 1252 characters of the bytes 0x80..0x9F.
const char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t cp1252(uint8_t b) {
    if (b >= 0x80 && b < 0xA0) return kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : U'?';
    return b;
}

// An ASCII form of a character; "?" when there is none.
std::string asciiOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return std::string(1, char(c));
    if (c == '\t' || c == 0xA0) return " ";
    if (c >= 0xC0 && c <= 0xFF) return kLatin1Letters[c - 0xC0];
    if (c >= 0x100 && c < 0x100 + sizeof kExtendedA - 1) return std::string(1, kExtendedA[c - 0x100]);
    switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0xB4: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0xAB: case 0xBB: return "\"";
    case 0x2013: case 0x2014: return "-";
    case 0xB7: case 0x2022: return ".";
    case 0x2026: return "...";
    case 0xB0: return "o";
    default: return "?";
    }
}

}  // namespace

std::vector<char32_t> decodeText(std::string_view bytes) {
    std::vector<char32_t> out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        auto b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Length and first bits of a UTF-8 sequence; 0 for a byte that cannot start one.
        int extra = (b >= 0xC2 && b < 0xE0) ? 1 : (b >= 0xE0 && b < 0xF0) ? 2 : (b >= 0xF0 && b < 0xF5) ? 3 : 0;
        char32_t c = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool valid = extra > 0 && i + size_t(extra) < bytes.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto cont = static_cast<uint8_t>(bytes[i + size_t(k)]);
            valid = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        valid = valid && !(extra == 2 && c < 0x800) && !(extra == 3 && (c < 0x10000 || c > 0x10FFFF)) &&
                !(c >= 0xD800 && c <= 0xDFFF);
        if (valid) {
            out.push_back(c);
            i += size_t(extra) + 1;
        } else {
            out.push_back(cp1252(b));
            ++i;
        }
    }
    return out;
}

std::string toDatabaseText(std::string_view utf8) {
    std::string out;
    for (char32_t c : decodeText(utf8)) {
        switch (c) {
        case U'"': out += '\''; break;
        case U'\u00E4': out += '\x84'; break;  // a umlaut (code page 437)
        case U'\u00E5': out += '\x86'; break;  // a ring (code page 437)
        case U'\u00C4': out += '\xC4'; break;
        case U'\u00D6': out += '\xD6'; break;
        case U'\u00F6': out += '\xF6'; break;
        case U'\u00DC': out += '\xDC'; break;
        case U'\u00FC': out += '\xFC'; break;
        default:
            // Typographic quotes reduce to '"', which would end the quoted field.
            for (char a : asciiOf(c)) out += a == '"' ? '\'' : a;
            break;
        }
    }
    return out;
}

std::string toDisplayText(std::string_view utf8) {
    std::string out;
    for (char32_t c : decodeText(utf8)) {
        switch (c) {
        case U'\u00E4': case U'\u00C4': out += '\xC0'; break;
        case U'\u00E5': case U'\u00C5': out += '\xC1'; break;
        case U'\u00F6': case U'\u00D6': out += '\xBA'; break;
        case U'\u00FC': case U'\u00DC': out += '\xBB'; break;
        default: out += asciiOf(c); break;
        }
    }
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace ndbc
