// Compact coding of the recorder's fixes and their B records.
#include "navdata/logger_fix.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "core/debuglog.h"

namespace flightrec {
namespace {

// Bit 0 of a part's first byte is set for a delta coding and clear for a full one; the basic and
// engineering parts each carry their own flag.
constexpr uint8_t kDeltaFlag = 0x01;
// Field widths of the packed words, each matching a range check elsewhere: 4 bits hold a step of 1
// to 16 seconds as step minus one, 9 bits hold position differences of -256 to 255, and 8 bits
// hold altitude differences of -128 to 127.
constexpr int kUtcBits = 17, kPaltBits = 13;
constexpr int kStepBits = 4, kPositionBits = 9, kAltitudeBits = 8;
// In a full engineering part, 9 bits cap speeds and track at 511 and 11 signed bits hold a load of
// -1024 to 1023 hundredths of g; in a delta part, 5 bits hold TAS differences of -16 to 15 and 6
// bits hold the others at -32 to 31.
constexpr int kSpeedBits = 9, kLoadBits = 11;
constexpr int kDeltaTasBits = 5, kDeltaSixBits = 6;
constexpr int kSecondsPerDay = 86400;

// Little-endian stores and loads; put16 keeps only the low 16 bits of v.
void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t get16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// Reads the unsigned bits from shift up to shift + bits of word; bits must stay below 32 because
// the mask shifts 1u by bits.
uint32_t field(uint32_t word, int shift, int bits) { return (word >> shift) & ((1u << bits) - 1); }
// Reads the field as two's complement: with 9 bits, 511 is at least 256 and reads as 511 - 512 =
// -1, while 255 stays 255.
int32_t signedField(uint32_t word, int shift, int bits) {
    const int32_t v = int32_t(field(word, shift, bits));
    return v >= (1 << (bits - 1)) ? v - (1 << bits) : v;
}
// Keeps the low bits of v's two's complement, so -1 in 9 bits becomes 511, which signedField reads
// back as -1.
uint32_t bitsOf(int32_t v, int bits) { return uint32_t(v) & ((1u << bits) - 1); }
// Garbage in flight memory may step a coordinate past its range: it wraps.
int32_t addWrapping(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
// Inclusive at both ends.
bool within(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The highest pressure altitude the full coding keeps.
constexpr int kHighestStoredPressureAltitude = (1 << kPaltBits) + kLowestStoredPressureAltitude - 1;

// Undoes the 13-bit two's complement only for the top codes, those from 8192 - 499 = 7693 up.
// Example: -10 is stored as 8182 and reads as 8182 - 8192 = -10, while 7692 reads as 7692. Every
// code below 7693 reads as positive, which is why the full coding clamps to -499..7692.
int32_t decodePressureAltitude(uint32_t v) {
    return v >= uint32_t((1 << kPaltBits) + kLowestStoredPressureAltitude) ? int32_t(v) - (1 << kPaltBits)
                                                                          : int32_t(v);
}

// "%05d", or "-%04d" for a negative altitude, kept to five characters.
std::string altitudeText(int v) {
    char buf[16];
    // A negative value keeps its minus sign as the first of five characters and caps its magnitude
    // at 9999, so -12 gives "-0012" and -20000 gives "-9999"; positive values cap at 99999.
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%04d", std::min(-v, 9999));
    else
        std::snprintf(buf, sizeof buf, "%05d", std::min(v, 99999));
    return buf;
}

}  // namespace

// ---- basic fix

void loggerBasicFix::copyFrom(const loggerBasicFix& src) {
    // Copies only the basic fields; each subclass calls this and then copies its own fields after
    // checking the type.
    UTCseconds = src.UTCseconds;
    lat_TofM = src.lat_TofM;
    long_TofM = src.long_TofM;
    valid = src.valid;
    Palt_M = src.Palt_M;
    Galt_M = src.Galt_M;
}

// A delta is possible only when every difference fits its field: a time 1 to 16 seconds later, and
// each position and altitude difference within its signed range. A repeated or earlier time,
// including the drop at UTC midnight, forces a full fix.
bool loggerBasicFix::fitsDeltaTo(const loggerBasicFix* prior) const {
    if (prior == nullptr) return false;
    const long step = long(UTCseconds) - long(prior->UTCseconds);
    return within(step, 1, kMaxDeltaSeconds) &&
           within(long(lat_TofM) - prior->lat_TofM, kMinDeltaPosition, kMaxDeltaPosition) &&
           within(long(long_TofM) - prior->long_TofM, kMinDeltaPosition, kMaxDeltaPosition) &&
           within(long(Palt_M) - prior->Palt_M, kMinDeltaAltitude, kMaxDeltaAltitude) &&
           within(long(Galt_M) - prior->Galt_M, kMinDeltaAltitude, kMaxDeltaAltitude);
}

// Size of the basic part alone, found without writing anything.
int loggerBasicFix::basicSize(const loggerBasicFix* prior) const {
    return fitsDeltaTo(prior) ? kBasicDeltaBytes : kBasicFullBytes;
}

int loggerBasicFix::codedSize(const loggerBasicFix* prior) const {
    // Measured by encoding into a scratch buffer; 64 bytes exceeds the largest coding of 19 + 12 +
    // 4 = 35 bytes, so lack of room never turns the answer into 0.
    uint8_t scratch[64];
    return encode(scratch, sizeof scratch, prior);
}

int loggerBasicFix::encode(uint8_t* b, size_t room, const loggerBasicFix* prior) const {
    const bool delta = fitsDeltaTo(prior);
    const int size = delta ? kBasicDeltaBytes : kBasicFullBytes;
    // Nothing is written when there is too little room; the answer is then 0.
    if (room < size_t(size)) return 0;
    // Zeroing first leaves the reserved bytes at 0: bytes 2-3, plus the three after the GPS
    // altitude difference in a delta.
    std::fill(b, b + size, 0);
    b[0] = delta ? kDeltaFlag : 0;
    // The kind byte lets decode reject a fix of another class.
    b[1] = uint8_t(loggerFixType());
    b[4] = valid & 1;
    if (delta) {
        // Layout of the delta word: step minus one at bits 0-3, latitude at 4-12, longitude at
        // 13-21, pressure altitude at 22-29. Example: a fix 2 s later and 10 further north stores
        // a step field of 1 and a latitude field of 10.
        const uint32_t word = bitsOf(int32_t(UTCseconds - prior->UTCseconds - 1), kStepBits) |
                              bitsOf(lat_TofM - prior->lat_TofM, kPositionBits) << 4 |
                              bitsOf(long_TofM - prior->long_TofM, kPositionBits) << 13 |
                              bitsOf(Palt_M - prior->Palt_M, kAltitudeBits) << 22;
        put32(b + 5, word);
        // The GPS altitude difference takes a whole byte, which decode reads back as int8_t.
        b[9] = uint8_t(bitsOf(Galt_M - prior->Galt_M, kAltitudeBits));
    } else {
        // Out of the coding's range the altitude is kept at its nearest end:
        // a wrapped 13-bit value would read back kilometres off.
        const int32_t palt = std::clamp<int32_t>(Palt_M, kLowestStoredPressureAltitude,
                                                 kHighestStoredPressureAltitude);
        // Only the second of the day is kept, so a full fix always decodes to 0..86399.
        put32(b + 5, bitsOf(int32_t(UTCseconds % kSecondsPerDay), kUtcBits) |
                         bitsOf(palt, kPaltBits) << kUtcBits);
        // GPS altitude keeps its 16 bits, so any int16_t value survives the full coding.
        put16(b + 9, uint16_t(Galt_M));
        put32(b + 11, uint32_t(lat_TofM));
        put32(b + 15, uint32_t(long_TofM));
    }
    return size;
}

int loggerBasicFix::decode(const uint8_t* b, size_t available, const loggerBasicFix* prior) {
    // Thirteen bytes, the shortest coding, are needed before any byte is read. The kind byte must
    // equal this class's own, so a basic decoder refuses an engineering fix and the reverse.
    if (available < size_t(kBasicDeltaBytes) || b[1] != uint8_t(loggerFixType())) return 0;
    const bool delta = (b[0] & kDeltaFlag) != 0;
    valid = b[4] & 1;
    const uint32_t word = get32(b + 5);
    if (delta) {
        // A delta can't be resolved without the fix before it.
        if (prior == nullptr) return 0;
        // The stored field is the step minus one: field 1 on a prior at 100 s gives 102 s.
        UTCseconds = prior->UTCseconds + field(word, 0, kStepBits) + 1;
        lat_TofM = addWrapping(prior->lat_TofM, signedField(word, 4, kPositionBits));
        long_TofM = addWrapping(prior->long_TofM, signedField(word, 13, kPositionBits));
        // The casts cut altitude sums to 16 bits.
        Palt_M = int16_t(prior->Palt_M + signedField(word, 22, kAltitudeBits));
        Galt_M = int16_t(prior->Galt_M + int8_t(b[9]));
        return kBasicDeltaBytes;
    }
    // A full basic part needs all 19 bytes, and only now is that checked.
    if (available < size_t(kBasicFullBytes)) return 0;
    UTCseconds = field(word, 0, kUtcBits);
    Palt_M = int16_t(decodePressureAltitude(field(word, kUtcBits, kPaltBits)));
    Galt_M = int16_t(get16(b + 9));
    lat_TofM = int32_t(get32(b + 11));
    long_TofM = int32_t(get32(b + 15));
    return kBasicFullBytes;
}

// Builds a 35-character line: B, hhmmss, latitude as DDMMmmm with N or S, longitude as DDDMMmmm
// with E or W, A or V, then pressure and GPS altitude at five characters each. This is why
// firstFreeByte gives 36. Example: lat_TofM 2850500 is 47 degrees and 30500 thousandths of a
// minute, giving "4730500N".
std::string loggerBasicFix::bRecord() const {
    const uint32_t t = UTCseconds % kSecondsPerDay;
    // The signs become the hemisphere letters; the magnitudes are split into degrees and
    // thousandths of a minute.
    const long lat = std::labs(long(lat_TofM)), lon = std::labs(long(long_TofM));
    char buf[64];
    // Degrees are taken modulo 100 and 1000 so their fields never grow past two and three digits.
    std::snprintf(buf, sizeof buf, "B%02u%02u%02u%02ld%05ld%c%03ld%05ld%c%c", t / 3600, t / 60 % 60,
                  t % 60, lat / 60000 % 100, lat % 60000, lat_TofM < 0 ? 'S' : 'N',
                  lon / 60000 % 1000, lon % 60000, long_TofM < 0 ? 'W' : 'E', valid ? 'A' : 'V');
    return buf + altitudeText(Palt_M) + altitudeText(Galt_M);
}

std::string loggerBasicFix::debugText() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s UTCseconds=%u lat_TofM=%d long_TofM=%d Palt_M=%d Galt_M=%d",
                  valid ? "VALID" : "INVALID", UTCseconds, lat_TofM, long_TofM, Palt_M, Galt_M);
    return buf;
}

// ---- engineering fix

void loggerEngineeringFix::copyFrom(const loggerBasicFix& src) {
    // The exact type must match, because the source is then read through a static_cast as an
    // engineering fix.
    NAV_ASSERT(typeid(src) == typeid(loggerEngineeringFix));
    loggerBasicFix::copyFrom(src);
    const auto& e = static_cast<const loggerEngineeringFix&>(src);
    g_H = e.g_H;
    tas_kph = e.tas_kph;
    trackSpeed_kph = e.trackSpeed_kph;
    trackDirectionTrue = e.trackDirectionTrue;
}

// The engineering part has its own delta test, independent of the basic part's, so a full basic
// part may be followed by a delta engineering part and the reverse. The prior is read as an
// engineering fix.
bool loggerEngineeringFix::engineeringFitsDelta(const loggerBasicFix* prior) const {
    if (prior == nullptr) return false;
    const auto* p = static_cast<const loggerEngineeringFix*>(prior);
    // The ranges are those of the delta fields: 5 signed bits for TAS and 6 for ground speed,
    // track and load.
    return within(long(tas_kph) - p->tas_kph, -16, 15) &&
           within(long(trackSpeed_kph) - p->trackSpeed_kph, -32, 31) &&
           within(long(trackDirectionTrue) - p->trackDirectionTrue, -32, 31) &&
           within(long(g_H) - p->g_H, -32, 31);
}

int loggerEngineeringFix::encodeEngineering(uint8_t* b, size_t room, const loggerBasicFix* prior) const {
    if (engineeringFitsDelta(prior)) {
        if (room < size_t(kEngineeringDeltaBytes)) return 0;
        const auto* p = static_cast<const loggerEngineeringFix*>(prior);
        // Delta word: flag at bit 0, TAS at 1-5, ground speed at 6-11, track at 12-17, load at
        // 18-23. All of it sits in bytes 0-3, so the delta part takes 4 bytes.
        put32(b, kDeltaFlag | bitsOf(tas_kph - p->tas_kph, kDeltaTasBits) << 1 |
                     bitsOf(trackSpeed_kph - p->trackSpeed_kph, kDeltaSixBits) << 6 |
                     bitsOf(trackDirectionTrue - p->trackDirectionTrue, kDeltaSixBits) << 12 |
                     bitsOf(g_H - p->g_H, kDeltaSixBits) << 18);
        return kEngineeringDeltaBytes;
    }
    if (room < size_t(kEngineeringFullBytes)) return 0;
    // Byte 0 is zeroed so its delta flag reads clear; bytes 1-3 stay reserved.
    std::fill(b, b + kEngineeringFullBytes, 0);
    // Speeds and track saturate at 511, the largest 9-bit value; load saturates at -1024 and 1023,
    // the ends of 11 signed bits.
    constexpr int32_t kMaxSpeed = (1 << kSpeedBits) - 1;
    constexpr int32_t kMaxLoad = (1 << (kLoadBits - 1)) - 1;
    put32(b + 4, bitsOf(std::min<int32_t>(tas_kph, kMaxSpeed), kSpeedBits) |
                     bitsOf(std::min<int32_t>(trackSpeed_kph, kMaxSpeed), kSpeedBits) << 9 |
                     bitsOf(std::min<int32_t>(trackDirectionTrue, kMaxSpeed), kSpeedBits) << 18);
    put16(b + 8, bitsOf(std::clamp<int32_t>(g_H, -kMaxLoad - 1, kMaxLoad), kLoadBits));
    return kEngineeringFullBytes;
}

// Byte 0 is read only after four bytes are known to be present. Its flag chooses between the
// 4-byte delta and the 12-byte full layout, and the full layout needs its own length check.
int loggerEngineeringFix::decodeEngineering(const uint8_t* b, size_t available, const loggerBasicFix* prior) {
    if (available < size_t(kEngineeringDeltaBytes)) return 0;
    if (b[0] & kDeltaFlag) {
        if (prior == nullptr) return 0;
        const auto* p = static_cast<const loggerEngineeringFix*>(prior);
        const uint32_t word = get32(b);
        // The casts wrap each sum to the field's type.
        tas_kph = uint16_t(p->tas_kph + signedField(word, 1, kDeltaTasBits));
        trackSpeed_kph = uint16_t(p->trackSpeed_kph + signedField(word, 6, kDeltaSixBits));
        trackDirectionTrue = uint16_t(p->trackDirectionTrue + signedField(word, 12, kDeltaSixBits));
        g_H = int16_t(p->g_H + signedField(word, 18, kDeltaSixBits));
        return kEngineeringDeltaBytes;
    }
    if (available < size_t(kEngineeringFullBytes)) return 0;
    const uint32_t word = get32(b + 4);
    tas_kph = uint16_t(field(word, 0, kSpeedBits));
    trackSpeed_kph = uint16_t(field(word, 9, kSpeedBits));
    trackDirectionTrue = uint16_t(field(word, 18, kSpeedBits));
    // Load is sign-extended from 11 bits, so 2047 reads as -1.
    g_H = int16_t(signedField(get16(b + 8), 0, kLoadBits));
    return kEngineeringFullBytes;
}

int loggerEngineeringFix::encode(uint8_t* b, size_t room, const loggerBasicFix* prior) const {
    // The engineering part casts the prior to an engineering fix, so a plain basic fix is refused
    // as a prior.
    NAV_ASSERT_TEXT(prior == nullptr || typeid(*prior) != typeid(class loggerBasicFix),
                    "typeid(*priorBasicFix)!=typeid(class loggerBasicFix)");
    // The basic part comes first and the engineering part follows right after it, at offset 13 or
    // 19; if either part fails, the answer is 0.
    const int basic = loggerBasicFix::encode(b, room, prior);
    if (basic == 0) return 0;
    const int eng = encodeEngineering(b + basic, room - basic, prior);
    return eng == 0 ? 0 : basic + eng;
}

int loggerEngineeringFix::decode(const uint8_t* b, size_t available, const loggerBasicFix* prior) {
    // Mirrors encode: the length returned for the basic part locates the engineering part.
    const int basic = loggerBasicFix::decode(b, available, prior);
    if (basic == 0) return 0;
    const int eng = decodeEngineering(b + basic, available - basic, prior);
    return eng == 0 ? 0 : basic + eng;
}

// Extension codes are three upper-case letters in an IGC file; readers
// refuse an I record with "ggH", so the load factor is announced as "GGH".
bool loggerEngineeringFix::iRecord(std::string& text) const {
    char buf[64];
    // Announces four extensions at the B record bytes that bRecord fills: GGH at 36-39, TAS at
    // 40-42, GSP at 43-45 and TRT at 46-48. The result is "I043639GGH4042TAS4345GSP4648TRT".
    std::snprintf(buf, sizeof buf, "I%02d%s%02d%02dGGH%02d%02dTAS%02d%02dGSP%02d%02dTRT", 4, "", 36, 39,
                  40, 42, 43, 45, 46, 48);
    text = buf;
    return true;
}

std::string loggerEngineeringFix::bRecord() const {
    char buf[32];
    // Load is written as a sign plus three digits within -999..999, and the rest as three digits
    // capped at 999, which adds 13 characters from byte 36.
    std::snprintf(buf, sizeof buf, "%+04d%03d%03d%03d", std::clamp<int>(g_H, -999, 999),
                  std::min<int>(tas_kph, 999), std::min<int>(trackSpeed_kph, 999),
                  std::min<int>(trackDirectionTrue, 999));
    return loggerBasicFix::bRecord() + buf;
}

std::string loggerEngineeringFix::debugText() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, " g_H=%d tas_kph=%u trackSpeed_kph=%u trackDirectionTrue=%u", g_H, tas_kph,
                  trackSpeed_kph, trackDirectionTrue);
    return loggerBasicFix::debugText() + buf;
}

// ---- compass fix

void loggerCompassEngineeringFix::copyFrom(const loggerBasicFix& src) {
    // Same exact-type rule as the engineering copy. The engineering fields are copied here instead
    // of passing the call up, because the engineering copyFrom would assert on this type.
    NAV_ASSERT(typeid(src) == typeid(loggerCompassEngineeringFix));
    loggerBasicFix::copyFrom(src);
    const auto& c = static_cast<const loggerCompassEngineeringFix&>(src);
    g_H = c.g_H;
    tas_kph = c.tas_kph;
    trackSpeed_kph = c.trackSpeed_kph;
    trackDirectionTrue = c.trackDirectionTrue;
    compassTrueHeading = c.compassTrueHeading;
    compassPitchUp = c.compassPitchUp;
    compassRollLeft = c.compassRollLeft;
}

// The prior must itself be a compass fix.
int loggerCompassEngineeringFix::encode(uint8_t* b, size_t room, const loggerBasicFix* prior) const {
    NAV_ASSERT_TEXT(prior == nullptr || typeid(*prior) == typeid(class loggerCompassEngineeringFix),
                    "typeid(*priorBasicFix)==typeid(class loggerCompassEngineeringFix)");
    const int eng = loggerEngineeringFix::encode(b, room, prior);
    // The compass part has no delta form, so all four of its bytes follow the engineering part
    // every time. eng never exceeds room, so room - eng does not wrap.
    if (eng == 0 || room - eng < size_t(kCompassBytes)) return 0;
    put16(b + eng, compassTrueHeading);
    b[eng + 2] = uint8_t(compassPitchUp);
    b[eng + 3] = uint8_t(compassRollLeft);
    return eng + kCompassBytes;
}

int loggerCompassEngineeringFix::decode(const uint8_t* b, size_t available, const loggerBasicFix* prior) {
    const int eng = loggerEngineeringFix::decode(b, available, prior);
    // Same check as encode: four compass bytes must follow the engineering part.
    if (eng == 0 || available - eng < size_t(kCompassBytes)) return 0;
    compassTrueHeading = uint16_t(get16(b + eng));
    compassPitchUp = int8_t(b[eng + 2]);
    compassRollLeft = int8_t(b[eng + 3]);
    return eng + kCompassBytes;
}

bool loggerCompassEngineeringFix::iRecord(std::string& text) const {
    std::string engineering;
    loggerEngineeringFix::iRecord(engineering);
    char buf[64];
    // Reuses the engineering announcement without its "I04" head, raises the count to 7, and adds
    // CMT at 49-51, CMP at 52-54 and CMR at 55-57, which matches firstFreeByte 58.
    std::snprintf(buf, sizeof buf, "I%02d%s%02d%02dCMT%02d%02dCMP%02d%02dCMR", 7, engineering.c_str() + 3,
                  49, 51, 52, 54, 55, 57);
    text = buf;
    return true;
}

std::string loggerCompassEngineeringFix::bRecord() const {
    char buf[32];
    // Heading is written as three digits capped at 999, and pitch and roll as a sign plus two
    // digits within ±99, so the line grows by nine characters.
    std::snprintf(buf, sizeof buf, "%03d%+03d%+03d", std::min<int>(compassTrueHeading, 999),
                  std::clamp<int>(compassPitchUp, -kMaxAttitudeDegrees, kMaxAttitudeDegrees),
                  std::clamp<int>(compassRollLeft, -kMaxAttitudeDegrees, kMaxAttitudeDegrees));
    return loggerEngineeringFix::bRecord() + buf;
}

std::string loggerCompassEngineeringFix::debugText() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, " compassTrueHeading=%u compassPitchUp=%d compassRollLeft=%d",
                  compassTrueHeading, compassPitchUp, compassRollLeft);
    return loggerEngineeringFix::debugText() + buf;
}

}  // namespace flightrec
