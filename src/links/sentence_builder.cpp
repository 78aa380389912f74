/*
 * Builds outgoing sentences in a fixed buffer. end_ always indexes the terminating zero, and every
 * formatting helper writes its piece into a small local array and passes it to append. append
 * checks the length and copies the piece. finish must come last, because the checksum covers
 * everything appended before it.
 */
#include "links/sentence_builder.h"

#include <cstdio>
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/screen_text.h"
#include "links/nmea_checksum.h"
#include "links/timekeeping.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kCentiUnitsPerShown = 100;  // valueOrBlank shows the value / 100
}  // namespace

void SentenceBuilder::append(const char* piece, size_t length) {
    // The text (and its terminating zero) must stay inside the buffer.
    NAV_ASSERT_TEXT(end_ + length < sizeof buffer_, "strlen(buffer)<sizeof(buffer)");
    std::memcpy(buffer_ + end_, piece, length);
    end_ += length;
    buffer_[end_] = 0;
}

void SentenceBuilder::append(const char* piece) { append(piece, std::strlen(piece)); }

void SentenceBuilder::set(const char* text) {
    // Clearing end_ first makes set discard the old text rather than append to it.
    end_ = 0;
    buffer_[0] = 0;
    append(text);
}

void SentenceBuilder::character(char c) { append(&c, 1); }

void SentenceBuilder::integer(int value) {
    char piece[16];
    append(piece, size_t(std::snprintf(piece, sizeof piece, "%d", value)));
}

void SentenceBuilder::longInteger(long value) {
    char piece[24];
    append(piece, size_t(std::snprintf(piece, sizeof piece, "%ld", value)));
}

void SentenceBuilder::valueOrBlank(int32_t value) {
    // Example: 1500 is sent as "15,", and BIG_AMNT as a lone ",".
    if (value != BIG_AMNT) integer(value / kCentiUnitsPerShown);
    comma();
}

void SentenceBuilder::timeOfDay(int32_t seconds) {
    char piece[48];
    // Example: 45296 seconds is 12 h, 34 min and 56 s, sent as "123456,".
    append(piece, size_t(std::snprintf(piece, sizeof piece, "%02d%02d%02d,", seconds / kSecondsPerHour,
                                       seconds % kSecondsPerHour / kSecondsPerMinute,
                                       seconds % kSecondsPerMinute)));
}

void SentenceBuilder::position(int32_t latitude, int32_t longitude) {
    const LatLonText lat = splitLatLon(latitude, true);
    const LatLonText lon = splitLatLon(longitude, false);
    char piece[80];
    // Degrees, minutes and thousandths of a minute come from splitLatLon. Latitude has two degree
    // digits and longitude three.
    append(piece, size_t(std::snprintf(piece, sizeof piece, "%02ld%02ld.%03ld,%c,%03ld%02ld.%03ld,%c,",
                                       lat.degrees, lat.minutes, lat.thousandths, lat.hemisphere,
                                       lon.degrees, lon.minutes, lon.thousandths, lon.hemisphere)));
}

void SentenceBuilder::text(const char* displayText) {
    // A null text appends nothing. One display character can turn into several printable
    // characters.
    for (const char* p = displayText; p && *p; ++p) {
        for (const char* q = cu_printableChar(static_cast<unsigned char>(*p)); *q; ++q)
            character(*q == '$' || *q == '*' || *q == ',' ? ' ' : *q);
    }
}

void SentenceBuilder::finish() {
    char piece[8];
    // The checksum is taken over buffer_ before the '*' is appended, so this must be the last
    // piece.
    std::snprintf(piece, sizeof piece, "*%02X\r\n", nmea_checksumOf(buffer_));
    append(piece);
}
