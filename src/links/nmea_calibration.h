#pragma once
// The instrument's proprietary calibration sentences ($PZVA,C...): they
// program the simulated factory calibration record of the pressure
// transducers.
#include <cstdint>

#include "links/nmea_sentence.h"

constexpr int kCalibrationObservations = 10;

struct PressureCalibrationRecord {
    uint16_t magic;    // 58661 (0xE525)
    uint16_t length;   // 392
    uint16_t version;
    uint16_t secondValue;
    uint32_t sensorSerial;
    uint32_t reserved1;
    int64_t calTime;
    // temperature, four airspeed-transducer and four altitude-transducer coefficients
    float observations[kCalibrationObservations][9];
    uint8_t checkByte;
    uint8_t reserved2[7];
};
static_assert(sizeof(PressureCalibrationRecord) == 392, "the record is 392 bytes");

struct PressureCalibration {
    PressureCalibrationRecord record;
    bool programmed;
    int mCount;  // 'M' sentences received since the last 'S'
};

// Handles a PZVA sentence whose field 1 begins with 'C'.
void nmeaCalibrationSentence(const NMEASentence& sentence);

const PressureCalibration& pressureCalibration();
// XOR of the record's bytes (check byte taken as 0), starting from 0xA5.
uint8_t pressureCalibrationCheckByte(const PressureCalibrationRecord& record);

// Blank calibration record (program start).
void nmeaCalibration_reset();
