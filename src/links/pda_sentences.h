#pragma once
// The instrument's own sentences for a PDA moving-map program ($PZVA task,
// turnpoint, flight values, polar and altimeter setting) and the $GPRMC
// sentence of the simulated fix. Each builder assembles the sentence without
// its checksum; gps_sendSentence finishes and sends it.
#include <cstdint>

#include "links/sentence_builder.h"

// The task settings: rules and notifier zones (types 0 none, 1 cylinder,
// 2 FAI, 3 line; sizes and altitudes in cm, BIG_AMNT none; time in ticks).
struct PdaTaskSettings {
    int32_t competitionRules;
    int32_t maxTimeTicks;
    int32_t startType, startSize;
    int32_t finishType, finishSize;
    int32_t finishAltitude;
    int32_t turnpointType, turnpointSize;
};
void pda_buildTask(SentenceBuilder& s, const PdaTaskSettings& task);

// An assigned area around a turnpoint: the area's reference point is the one
// named, its target point follows (positions in 1/100 arc-second, radii in
// cm, radials in 1/100 degree).
struct PdaArea {
    int32_t targetLatitude, targetLongitude;
    int32_t maxRadius;
    bool sector;
    int32_t minRadius, radial1, radial2;
};

constexpr int32_t kPdaNoStartTime = -1;

// One task slot (0 to 11); an empty slot sends only its number.
struct PdaTaskPoint {
    int slot;
    bool defined;
    const char* name;  // display character set
    int32_t latitude, longitude;
    bool achieved;
    int32_t startTime;     // UTC seconds of the start (slot 0 achieved), else kPdaNoStartTime
    const PdaArea* area;   // an area of an assigned area task, else nullptr
};
void pda_buildTaskPoint(SentenceBuilder& s, const PdaTaskPoint& point);

// Altitude (cm), climb (1/10000 m/s) and, when known, the GPS wind
// (direction 1/100 degree, strength 1/10000 m/s, confidence 1/1000 percent).
struct PdaFlightValues {
    int32_t altitude, climb;
    int32_t windDirection, windStrength, windConfidence;
};
void pda_buildFlightValues(SentenceBuilder& s, const PdaFlightValues& values);

// The effective polar w = a v^2 + b v + c and the indicated-airspeed factor.
void pda_buildPolar(SentenceBuilder& s, double a, double b, double c, double iasFactor);

// The altimeter setting in pascals.
void pda_buildAltimeterSetting(SentenceBuilder& s, int32_t altSettingPa);

// $GPRMC of a fix: UTC seconds of the day, position in 1/100 arc-second,
// track in 1/100 degree, speed in 1/10000 m/s, date as ddmmyy.
struct RmcFix {
    int32_t utcSeconds;
    bool valid;
    int32_t latitude, longitude;
    int32_t track, speed;
    long ddmmyy;
};
void nmea_buildRMC(SentenceBuilder& s, const RmcFix& fix);
// Builds the fix's $GPRMC and writes it to the GPS stream when that is open
// (no log line: it is the simulated receiver talking, not the instrument).
void nmea_writeRMC(const RmcFix& fix);
