/*
 * Frames GPS stream bytes in a static buffer. Each poll appends one bounded read, drops bytes
 * before a '$', records field bounds at each comma and waits for the two checksum characters after
 * '*'. It then verifies the sentence, hands it to the observer, the PDA echo and the interpreter,
 * and removes it. A '$' inside a sentence restarts framing there. NMEA_init must run on an open
 * stream before polling.
 */
#include "links/nmea_read.h"

#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "links/nmea_calibration.h"
#include "links/nmea_checksum.h"
#include "links/nmea_store.h"
#include "links/serial_stream.h"

namespace {

enum FramerState : uint8_t { HUNTING = 0, INSIDE = 1, STAR_SEEN = 2 };

struct Framer {
    uint8_t buffer[kNMEABufferSize];
    uint16_t count;  // bytes held; the current sentence's '$' is at buffer[0]
    FramerState state;
    // Index of the next byte to examine; the bytes before it are already framed.
    uint16_t scan;
    uint16_t star;
    // Counts the commas seen so far. fieldStart and fieldLength are indexed by it from 1, because
    // the address (field 0) is not recorded.
    uint16_t fieldCount;
    uint16_t fieldStart[kNMEABufferSize];
    uint16_t fieldLength[kNMEABufferSize];
};

Framer framer;
NMEAStatistics statistics;
FlarmSentenceHandler flarmHandler = nullptr;
SentenceObserver sentenceObserver = nullptr;

}  // namespace

void nmeaRead_reset() {
    std::memset(&framer, 0, sizeof framer);
    statistics = {};
    nmeaStore_reset();
}

namespace {

void dropFront(uint16_t n) {
    std::memmove(framer.buffer, framer.buffer + n, framer.count - n);
    framer.count -= n;
}

// Looks for '$' from the buffer's start; drops what lies before it.
bool huntForDollar() {
    void* dollar = std::memchr(framer.buffer, '$', framer.count);
    if (!dollar) {
        framer.count = 0;
        return false;
    }
    dropFront(uint16_t(static_cast<uint8_t*>(dollar) - framer.buffer));
    framer.state = INSIDE;
    framer.fieldCount = 0;
    framer.scan = 1;
    return true;
}

bool startsWith(const uint8_t* text, uint16_t length, const char* prefix) {
    size_t n = std::strlen(prefix);
    return length >= n && std::memcmp(text, prefix, n) == 0;
}

// The sentence is repeated to the PDA before it is interpreted.
void repeatToPDA(const uint8_t* text, uint16_t length) {
    if (option_enable_PDA_output.value == 0 || GPSserialStreamHandle == BadSerialStreamHandle) return;
    if (startsWith(text, length, "$PFLAI,PILOTEVENT") || startsWith(text, length, "$PFLAE,ERROR"))
        return;
    nss_writeSerialStream(GPSserialStreamHandle, text, length);
    nss_writeSerialStream(GPSserialStreamHandle, "\r\n", 2);
}

// A complete sentence: check, repeat and interpret it.
void completeSentence(int32_t now) {
    // The length runs through '*' and its two hex digits; with '*' at 11 the sentence is 14 bytes.
    const uint16_t length = framer.star + 3;
    static const char hex[] = "0123456789ABCDEF";
    uint8_t sum = nmea_checksumOfRange(framer.buffer, framer.buffer + framer.star);
    // Only upper-case hex digits match, so a checksum written in lower case counts as bad.
    if (framer.buffer[framer.star + 1] != hex[sum >> 4] ||
        framer.buffer[framer.star + 2] != hex[sum & 15]) {
        ++statistics.badChecksums;
        return;
    }
    ++statistics.goodSentences;
    // Static, so the sentence and its text stay valid until the next complete sentence replaces
    // them.
    static char text[kNMEABufferSize + 1];
    std::memcpy(text, framer.buffer, length);
    text[length] = 0;
    static NMEASentence sentence;
    sentence.text = text;
    sentence.length = length;
    sentence.fieldCount = framer.fieldCount;
    std::memcpy(sentence.fieldStart, framer.fieldStart, sizeof framer.fieldStart);
    std::memcpy(sentence.fieldLength, framer.fieldLength, sizeof framer.fieldLength);
    // The observer and the echo get the framed bytes, which stay in the buffer until NMEA_poll
    // drops them after this returns.
    if (sentenceObserver) sentenceObserver(reinterpret_cast<const char*>(framer.buffer), length);
    repeatToPDA(framer.buffer, length);
    NMEA_interpret(sentence, now);
}

}  // namespace

void NMEA_init() {
    NAV_ASSERT_TEXT(GPSserialStreamHandle != BadSerialStreamHandle,
                    "GPSserialStreamHandle != BadSerialStreamHandle");
    // NMEA_baud_rate 1 selects 19200 baud and any other value 4800, with 8 data bits, 1 stop bit
    // and no parity.
    nss_speedSerialStream(GPSserialStreamHandle, NMEA_baud_rate.value == 1 ? 19200 : 4800, 8, 1,
                          nss_NO_PARITY);
    nssSim_setBlockInputLimit(GPSserialStreamHandle, kNMEABytesPerRead, 0);
    framer.state = HUNTING;
    framer.scan = 0;
    framer.fieldCount = 0;
    framer.count = 0;
    nmeaStore_reset();
}

void NMEA_poll(int32_t now) {
    // A full buffer leaves no room to read into, so it is emptied first.
    if (framer.count >= kNMEABufferSize) {  // only without a read limit: never wait forever
        ++statistics.overlongDiscards;
        framer.count = 0;
        framer.state = HUNTING;
    }
    uint32_t fetched = 0;
    nss_readSerialStream(GPSserialStreamHandle, framer.buffer + framer.count,
                         kNMEABufferSize - framer.count, &fetched);
    if (fetched == 0) return;
    framer.count += uint16_t(fetched);
    // Fewer than three free bytes cannot hold a '*' and its two digits.
    const bool nearlyFull = kNMEABufferSize - framer.count < 3;

    for (;;) {
        if (framer.state == HUNTING && !huntForDollar()) return;
        while (framer.scan < framer.count && framer.state != STAR_SEEN) {
            const uint8_t c = framer.buffer[framer.scan];
            if (c == '$') {
                dropFront(framer.scan);  // the partial sentence before it is lost
                framer.fieldCount = 0;
                framer.scan = 1;
                continue;
            }
            // A field's length is known only at the comma or '*' that ends it. In "$GPGLL,12,N*"
            // the commas at 6 and 9 start fields at 7 and 10, so the lengths are 2 and 1.
            if ((c == ',' || c == '*') && framer.fieldCount != 0)
                framer.fieldLength[framer.fieldCount] =
                    uint16_t(framer.scan - framer.fieldStart[framer.fieldCount]);
            if (c == ',') {
                ++framer.fieldCount;
                framer.fieldStart[framer.fieldCount] = uint16_t(framer.scan + 1);
            } else if (c == '*') {
                framer.star = framer.scan;
                framer.state = STAR_SEEN;
            }
            ++framer.scan;
        }
        if (framer.state == STAR_SEEN) {
            // State and scan are kept, so the next poll resumes here.
            if (framer.count < framer.star + 3) return;  // checksum not yet all here
            completeSentence(now);
            dropFront(uint16_t(framer.star + 3));
            framer.state = HUNTING;
            continue;
        }
        // Still inside a sentence: give up once it passes 250 bytes or the buffer is nearly full,
        // otherwise wait for more bytes.
        if (framer.count > kNMEAMaxSentence || nearlyFull) {
            ++statistics.overlongDiscards;
            framer.count = 0;
            framer.state = HUNTING;
        }
        return;
    }
}

const NMEAStatistics& NMEA_statistics() { return statistics; }

void NMEA_setFlarmHandler(FlarmSentenceHandler handler) { flarmHandler = handler; }
void NMEA_setSentenceObserver(SentenceObserver observer) { sentenceObserver = observer; }

void NMEA_interpret(const NMEASentence& s, int32_t now) {
    if (s.isAddress("PZVA")) {
        // The first character of field 1 picks the kind; 'P' is accepted silently.
        char kind = s.fieldCount >= 1 && !s.field(1).empty() ? s.field(1)[0] : 0;
        if (kind == 'C')
            nmeaCalibrationSentence(s);
        else if (kind == 'H')
            XXXprintf("KV42 is here - Hello There\n");
        else if (kind != 'P')
            XXXprintf("&bogus proprietary ZEVA-NMEA sentence: %.35s...\n", s.text);
    } else if (s.isAddress("PFLA")) {
        // PFLA sentences are dropped while no FLARM handler is bound.
        if (flarmHandler) flarmHandler(s);
    } else if (s.isAddress("PGRM")) {
        // Garmin's own sentences carry nothing the instrument uses.
    } else if (s.isAddress("GPRMC")) {
        nmeaStore_RMC(s, now);
    } else if (s.isAddress("GPGGA")) {
        nmeaStore_GGA(s, now);
    } else if (s.isAddress("GPGLL")) {
        nmeaStore_GLL(s, now);
    }
}

void nmeaStore_countRejected() { ++statistics.rejectedValues; }
