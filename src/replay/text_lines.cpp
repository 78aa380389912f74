/*
 * The constructor detects the encoding once. UTF-16 is turned into the owned converted_, and rest_
 * points at it; 8-bit text is used in place, so rest_ views the caller's bytes. next() then cuts
 * lines off the front of rest_ as views. A returned line therefore lives only as long as those
 * bytes or this object.
 */
#include "replay/text_lines.h"

#include <cstdint>

namespace igcreplay {
namespace {

enum class Encoding { EightBit, Utf16LittleEndian, Utf16BigEndian };

// A byte order mark, or a first character that is plain ASCII beside a zero
// byte: text written as UTF-16 (an IGC file begins with its A record).
Encoding detect(std::string_view b, size_t* markLength) {
    *markLength = 0;
    // 0x100 is outside the byte range, so a position past the end matches none of the byte tests
    // below.
    auto at = [&](size_t i) { return i < b.size() ? uint8_t(b[i]) : 0x100; };
    if (at(0) == 0xFF && at(1) == 0xFE) {
        *markLength = 2;
        return Encoding::Utf16LittleEndian;
    }
    if (at(0) == 0xFE && at(1) == 0xFF) {
        *markLength = 2;
        return Encoding::Utf16BigEndian;
    }
    // A UTF-8 mark only sets the length. Its first byte 0xEF then fails both UTF-16 tests, so the
    // text is read as 8-bit.
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) *markLength = 3;
    // For example "A" written as UTF-16 little-endian is the bytes 41 00.
    if (b.size() >= 2 && at(0) > 0 && at(0) < 0x80 && at(1) == 0) return Encoding::Utf16LittleEndian;
    if (b.size() >= 2 && at(0) == 0 && at(1) > 0 && at(1) < 0x80) return Encoding::Utf16BigEndian;
    return Encoding::EightBit;
}

// Code units below 128 become their character; anything else '?'.
std::string fromUtf16(std::string_view b, bool bigEndian) {
    std::string text;
    text.reserve(b.size() / 2);
    // An odd last byte has no partner and is dropped.
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        const unsigned unit = bigEndian ? (uint8_t(b[i]) << 8 | uint8_t(b[i + 1]))
                                        : (uint8_t(b[i + 1]) << 8 | uint8_t(b[i]));
        // Each unit of 0x80 and above becomes one '?', so a character written as a surrogate pair
        // gives two.
        text += unit < 0x80 ? char(unit) : '?';
    }
    return text;
}

}  // namespace

TextLines::TextLines(std::string_view bytes) {
    size_t mark = 0;
    const Encoding e = detect(bytes, &mark);
    bytes.remove_prefix(mark);
    if (e == Encoding::EightBit) {
        rest_ = bytes;
        return;
    }
    converted_ = fromUtf16(bytes, e == Encoding::Utf16BigEndian);
    rest_ = converted_;
    conversion_ = e == Encoding::Utf16BigEndian ? "UTF-16 (big-endian) text read as ASCII"
                                                : "UTF-16 text read as ASCII";
}

bool TextLines::next(std::string_view* line) {
    // Empty text gives no lines. A text ending in a line end gives no extra empty line.
    if (rest_.empty()) return false;
    size_t end = 0;
    while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r') ++end;
    *line = rest_.substr(0, end);
    size_t skip = end;
    // CR LF counts as one line end, while CR followed by CR ends two lines.
    if (skip < rest_.size()) skip += (rest_[skip] == '\r' && skip + 1 < rest_.size() && rest_[skip + 1] == '\n') ? 2 : 1;
    rest_.remove_prefix(skip);
    ++lineNumber_;
    return true;
}

}  // namespace igcreplay
