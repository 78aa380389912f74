/*
 * Turns the bytes of input files into the text the site compiler stores. decodeText reads UTF-8
 * into code points, and any byte that does not start a valid sequence is read alone as code page
 * 1252. toDatabaseText and toDisplayText then map each code point to bytes: a few umlauts get
 * fixed codes, and other letters are reduced to ASCII through the lookup tables, with '?' for the
 * rest. plainText prepares a whole file first: UTF-16 becomes UTF-8, a UTF-8 byte order mark is
 * dropped, and line ends become LF. excerpt and trimBlanks shorten or tidy single texts.
 */
#include "sitecompiler/text_encoding.h"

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

// Bytes 0x80..0x9F are looked up in the table, and its zero entries give '?'. Every other byte is
// the code point of the same value, so 0xE4 gives U+00E4.
char32_t cp1252(uint8_t b) {
    if (b >= 0x80 && b < 0xA0) return kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : U'?';
    return b;
}

// An ASCII form of a character; "?" when there is none.
std::string asciiOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return std::string(1, char(c));
    if (c == '\t' || c == 0xA0) return " ";
    if (c >= 0xC0 && c <= 0xFF) return kLatin1Letters[c - 0xC0];
    // sizeof counts the string's terminating NUL, so the -1 keeps the range to the letters
    // actually in the string.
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
        // Keeps the payload bits of the lead byte. When extra is 0, valid is false and c is never
        // used.
        char32_t c = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The whole sequence must lie inside the input. A lone "\xC3" at the end has i + 1 ==
        // size, so it falls back to cp1252 and gives U+00C3.
        bool valid = extra > 0 && i + size_t(extra) < bytes.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto cont = static_cast<uint8_t>(bytes[i + size_t(k)]);
            valid = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // Rejects overlong 3- and 4-byte forms, values above U+10FFFF and surrogates; a lead byte
        // of 0xC2 or more already rules out 2-byte overlongs. For example, E0 80 80 builds c = 0,
        // which is below 0x800, so each of its bytes is then read alone.
        valid = valid && !(extra == 2 && c < 0x800) && !(extra == 3 && (c < 0x10000 || c > 0x10FFFF)) &&
                !(c >= 0xD800 && c <= 0xDFFF);
        if (valid) {
            out.push_back(c);
            i += size_t(extra) + 1;
        } else {
            // Only the lead byte is consumed here, so the bytes after it are decoded again from
            // the start.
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
        // These capitals, ö and ü are written as the byte equal to their code point, while ä and å
        // use the code page 437 bytes above.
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
        // Each pair maps to one code, so the case of these umlauts is lost. Other characters go
        // through asciiOf and may become several bytes, as ß becomes "ss".
        case U'\u00E4': case U'\u00C4': out += '\xC0'; break;
        case U'\u00E5': case U'\u00C5': out += '\xC1'; break;
        case U'\u00F6': case U'\u00D6': out += '\xBA'; break;
        case U'\u00FC': case U'\u00DC': out += '\xBB'; break;
        default: out += asciiOf(c); break;
        }
    }
    return out;
}

namespace {

// Writes one code point as 1 to 4 UTF-8 bytes. For example, U+00E4 becomes C3 A4.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// 0: not UTF-16; 1: little-endian; 2: big-endian. Without a byte order mark,
// text whose first two characters are ASCII shows its zero bytes.
int utf16Order(std::string_view b) {
    if (b.size() >= 2 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xFE) return 1;
    if (b.size() >= 2 && uint8_t(b[0]) == 0xFE && uint8_t(b[1]) == 0xFF) return 2;
    // Without a byte order mark, the text "AB" reads 41 00 42 00 in little-endian order.
    if (b.size() >= 4 && b[0] != 0 && b[1] == 0 && b[2] != 0 && b[3] == 0) return 1;
    if (b.size() >= 4 && b[0] == 0 && b[1] != 0 && b[2] == 0 && b[3] != 0) return 2;
    return 0;
}

std::string fromUtf16(std::string_view b, bool littleEndian) {
    std::string out;
    out.reserve(b.size());
    auto unit = [&](size_t i) -> char32_t {
        auto lo = uint8_t(b[i + (littleEndian ? 0 : 1)]), hi = uint8_t(b[i + (littleEndian ? 1 : 0)]);
        return char32_t(lo | (hi << 8));
    };
    // A byte order mark, read in the chosen order, is skipped.
    size_t i = (b.size() >= 2 && unit(0) == 0xFEFF) ? 2 : 0;
    // A final odd byte has no pair and is dropped.
    for (; i + 1 < b.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < b.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone surrogate
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::string plainText(std::string_view bytes, std::string* note) {
    std::string converted;
    note->clear();
    // The UTF-16 test comes first, so the UTF-8 byte order mark is removed only from other input.
    // note must not be null.
    if (int order = utf16Order(bytes)) {
        converted = fromUtf16(bytes, order == 1);
        // bytes now views converted, which stays alive until the function returns.
        bytes = converted;
        *note = "UTF-16 text read as such";
    } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            out += bytes[i];
        } else {
            out += '\n';
            // CR LF yields a single LF.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        }
    }
    return out;
}

std::string excerpt(std::string_view text) {
    constexpr size_t kMost = 40;
    if (text.size() <= kMost) return std::string(text);
    // 37 bytes plus "..." makes 40. Moving back over continuation bytes leaves cut on a lead byte,
    // and that byte is not copied.
    size_t cut = kMost - 3;
    while (cut > 0 && (uint8_t(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 sequence
    return std::string(text.substr(0, cut)) + "...";
}

// Removes spaces and tabs from the front, and also CR from the end. The result views the caller's
// storage.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace ndbc
