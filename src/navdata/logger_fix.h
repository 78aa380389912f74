#pragma once
// The fixes of the flight recorder: a basic fix (time, position, validity,
// pressure and GPS altitude), an engineering fix that adds load factor, true
// airspeed, ground speed and track, and a compass fix that adds heading,
// pitch and roll. Each one codes itself compactly into flight memory, most
// of the time as a difference to the fix before it, and renders itself as
// the B record of an IGC file.
//
// Stored layout (little-endian), basic part:
//   byte 0       bit 0: 1 delta, 0 full
//   byte 1       fix kind (0 basic, 1 engineering, 2 compass)
//   bytes 2-3    reserved (0)
//   byte 4       bit 0: validity
//   bytes 5-8    packed word
//     full:  UTC seconds (17 bits), pressure altitude (13 bits)
//     delta: seconds step - 1 (4), latitude (9), longitude (9) and pressure
//            altitude (8) differences
//   full:  GPS altitude (16 bits), latitude (32), longitude (32) -> 19 bytes
//   delta: GPS altitude difference (8 bits), 3 reserved bytes -> 13 bytes
// Engineering part, its own bit 0 of byte 0 says delta:
//   full (12 bytes):  bytes 4-7 TAS, ground speed, track (9 bits each),
//                     bytes 8-9 load factor (11 bits, signed)
//   delta (4 bytes):  TAS (5 bits), ground speed (6), track (6), load (6)
// Compass part (4 bytes): heading (16 bits), pitch (8), roll (8).
#include <cstddef>
#include <cstdint>
#include <string>

namespace flightrec {

enum class FixKind : uint8_t { Basic = 0, Engineering = 1, Compass = 2 };

// Sizes of the stored parts, in bytes.
constexpr int kBasicFullBytes = 19;
constexpr int kBasicDeltaBytes = 13;
constexpr int kEngineeringFullBytes = 12;
constexpr int kEngineeringDeltaBytes = 4;
constexpr int kCompassBytes = 4;

// The range of a delta fix.
constexpr int kMaxDeltaSeconds = 16;
constexpr int kMinDeltaPosition = -256, kMaxDeltaPosition = 255;   // 1/1000 minute
constexpr int kMinDeltaAltitude = -128, kMaxDeltaAltitude = 127;   // m
// The full coding's pressure altitude: 13 bits, read back as negative only
// from -499 m, so -499 to 7692 m survive.
constexpr int kLowestStoredPressureAltitude = -499;

// The basic fix. Values are kept as the recorder stores them.
class loggerBasicFix {
public:
    virtual ~loggerBasicFix() = default;

    uint32_t UTCseconds = 0;  // seconds of the UTC day
    int32_t lat_TofM = 0;     // thousandths of a minute of arc, north positive
    int32_t long_TofM = 0;    // east positive
    uint8_t valid = 0;        // 1 valid, 0 invalid
    int16_t Palt_M = 0;       // pressure altitude, m
    int16_t Galt_M = 0;       // GPS altitude, m

    virtual FixKind loggerFixType() const { return FixKind::Basic; }
    // Copies the fields of a fix of the same class.
    virtual void copyFrom(const loggerBasicFix& src);
    // Decodes a fix from bytes against the prior fix (null: none, only a full
    // fix decodes). Returns the bytes used, 0 when the bytes are not a fix of
    // this class (too short, wrong kind, a delta without prior).
    virtual int decode(const uint8_t* bytes, size_t available, const loggerBasicFix* prior);
    // Encodes the fix into room bytes, as a delta to prior when it fits.
    // Returns the bytes used, 0 when there is no room.
    virtual int encode(uint8_t* bytes, size_t room, const loggerBasicFix* prior) const;
    // The I record that announces the B record extensions; false: none.
    virtual bool iRecord(std::string& text) const { return false; }
    virtual std::string bRecord() const;
    virtual int extensionCount() const { return 0; }
    // First free byte of the B record (1-based).
    virtual int firstFreeByte() const { return 36; }
    virtual std::string debugText() const;

    // Bytes the fix takes when coded against prior (null: none).
    int codedSize(const loggerBasicFix* prior) const;

protected:
    bool fitsDeltaTo(const loggerBasicFix* prior) const;
    int basicSize(const loggerBasicFix* prior) const;
};

class loggerEngineeringFix : public loggerBasicFix {
public:
    int16_t g_H = 0;                 // load factor, 1/100 g
    uint16_t tas_kph = 0;            // true airspeed, km/h
    uint16_t trackSpeed_kph = 0;     // ground speed, km/h
    uint16_t trackDirectionTrue = 0; // degrees

    FixKind loggerFixType() const override { return FixKind::Engineering; }
    void copyFrom(const loggerBasicFix& src) override;
    int decode(const uint8_t* bytes, size_t available, const loggerBasicFix* prior) override;
    int encode(uint8_t* bytes, size_t room, const loggerBasicFix* prior) const override;
    bool iRecord(std::string& text) const override;
    std::string bRecord() const override;
    int extensionCount() const override { return 4; }
    int firstFreeByte() const override { return 49; }
    std::string debugText() const override;

protected:
    bool engineeringFitsDelta(const loggerBasicFix* prior) const;
    int encodeEngineering(uint8_t* bytes, size_t room, const loggerBasicFix* prior) const;
    int decodeEngineering(const uint8_t* bytes, size_t available, const loggerBasicFix* prior);
};

class loggerCompassEngineeringFix : public loggerEngineeringFix {
public:
    uint16_t compassTrueHeading = 0;  // degrees
    int8_t compassPitchUp = 0;        // degrees
    int8_t compassRollLeft = 0;       // degrees

    FixKind loggerFixType() const override { return FixKind::Compass; }
    void copyFrom(const loggerBasicFix& src) override;
    int decode(const uint8_t* bytes, size_t available, const loggerBasicFix* prior) override;
    int encode(uint8_t* bytes, size_t room, const loggerBasicFix* prior) const override;
    bool iRecord(std::string& text) const override;
    std::string bRecord() const override;
    int extensionCount() const override { return 7; }
    int firstFreeByte() const override { return 58; }
    std::string debugText() const override;
};

// Pitch and roll as the B record has room for them: three characters with
// the sign, so -99 to +99 degrees.
constexpr int kMaxAttitudeDegrees = 99;

}  // namespace flightrec
