/*
 * Runs a small protocol on one static record. 'S' fills the header and starts over, each 'M' adds
 * a row of nine numbers, and 'F' after exactly ten rows sets the check byte and marks the record
 * programmed. 'D' logs a programmed record. After 'F', any 'M' or 'F' is ignored until the next
 * 'S'.
 */
#include "links/nmea_calibration.h"

#include <cstring>

#include "core/debuglog.h"
#include "core/mltext.h"
#include "core/questions.h"
#include "links/nmea_fields.h"

namespace {

PressureCalibration calibration;

}  // namespace

// Persists until the program ends; tests start from a blank record.
void nmeaCalibration_reset() { calibration = {}; }

namespace {

const MLPair calibrationStored = {
    "The EEPROM calibration info for the pressure transducers has been stored AOK",
    "Die EEPROM- Kalibrierung f\xBB" "r die Sensoren wurde korrekt gespeichert. "};

// The number that follows a fixed-width label in an 'S' argument.
long numberAfterLabel(std::string_view argument, size_t labelWidth) {
    // The text after the label is read as an integer; an argument no longer than the label gives
    // 0.
    return argument.size() > labelWidth ? nmea_fieldInt(argument.substr(labelWidth)) : 0;
}

void commandS(const NMEASentence& s) {
    // The command is in field 1 and the four labelled arguments are in fields 2 to 5.
    if (s.fieldCount != 5) {
        XXXprintf("&ZEVA-NMEA sentence 'S' requires 4 args:\n%.35s...\n", s.text);
        return;
    }
    PressureCalibrationRecord& r = calibration.record;
    r.magic = 58661;
    r.length = sizeof r;
    r.version = uint16_t(numberAfterLabel(s.field(2), 25));
    r.secondValue = uint16_t(numberAfterLabel(s.field(3), 16));
    r.sensorSerial = uint32_t(numberAfterLabel(s.field(4), 8));
    // The value is read through int32_t, so the stored time is sign-extended from 32 bits.
    r.calTime = int64_t(int32_t(numberAfterLabel(s.field(5), 6)));
    // A new header discards earlier rows and any earlier programmed state.
    calibration.programmed = false;
    calibration.mCount = 0;
}

void commandM(const NMEASentence& s) {
    if (calibration.programmed) {
        XXXprintf("&ZEVA-NMEA sentence 'M' ignored; no preceding 'S'\n");
        return;
    }
    if (s.fieldCount != 10) {
        XXXprintf("&ZEVA-NMEA sentence 'M' requires 9 args:\n%.35s...\n", s.text);
        return;
    }
    // The count goes up before the checks below, so an 'M' rejected as an eleventh row or for its
    // temperature still uses up a slot.
    const int n = ++calibration.mCount;
    if (n > kCalibrationObservations) {
        XXXprintf("&ZEVA-NMEA: Recd more than %d 'M' sentences !\n", kCalibrationObservations);
        return;
    }
    float values[9];
    for (int i = 0; i < 9; ++i) values[i] = float(nmea_fieldReal(s.field(i + 2)));
    // Rows must come in strictly rising temperature, and the negated comparison rejects equal
    // values too.
    if (n > 1 && !(values[0] > calibration.record.observations[n - 2][0])) {
        XXXprintf("&ZEVA-NMEA: 'M' temperature not increasing:\n%.35s...\n", s.text);
        return;
    }
    std::memcpy(calibration.record.observations[n - 1], values, sizeof values);
}

void commandF() {
    // With fewer or more than ten counted rows, the record stays unprogrammed.
    if (calibration.programmed || calibration.mCount != kCalibrationObservations) {
        XXXprintf("&ZEVA-NMEA sentence 'F' ignored; no preceding 'S' or incorrect 'M' (%d of %d) "
                  "count\n",
                  calibration.mCount, kCalibrationObservations);
        return;
    }
    calibration.record.checkByte = pressureCalibrationCheckByte(calibration.record);
    calibration.programmed = true;
    XXXprintf(";EEPROM calibration info programmed and verified AOK\n");
    showMessage(&calibrationStored);
}

void commandD() {
    if (!calibration.programmed) {
        XXXprintf("&(simulated) pressure calibration data not valid\n");
        return;
    }
    const PressureCalibrationRecord& r = calibration.record;
    XXXprintf(";(simulated) EEPROM Dump============\n;version=%d, sensorSerial=%ld, bogus "
              "non-time_t calTime=%ld\n",
              r.version, long(r.sensorSerial), long(r.calTime));
    for (int i = 0; i < kCalibrationObservations; ++i) {
        const float* o = r.observations[i];
        XXXprintf(";obs[%d] @ T=%fC: ASI(%e %e %e %e) ALT(%e %e %e %e)\n", i, o[0], o[1], o[2],
                  o[3], o[4], o[5], o[6], o[7], o[8]);
    }
}

}  // namespace

void nmeaCalibrationSentence(const NMEASentence& s) {
    std::string_view command = s.field(1);
    if (command.empty() || command[0] != 'C') {
        XXXprintf("&bogus ZEVA-NMEA calibration sentence: %.35s...\n", s.text);
        return;
    }
    // The second character of field 1 picks the command, so 'CM' goes to commandM; a bare 'C'
    // falls to the default.
    switch (command.size() > 1 ? command[1] : 0) {
    case 'S': commandS(s); break;
    case 'M': commandM(s); break;
    case 'F': commandF(); break;
    case 'D': commandD(); break;
    default: XXXprintf("&unrecognized ZEVA-NMEA sentence: %.35s...\n", s.text); break;
    }
}

const PressureCalibration& pressureCalibration() { return calibration; }

uint8_t pressureCalibrationCheckByte(const PressureCalibrationRecord& record) {
    // The copy has its check byte zeroed so that the stored byte does not affect the sum. All 392
    // bytes, the reserved ones included, are folded in.
    PressureCalibrationRecord copy = record;
    copy.checkByte = 0;
    uint8_t bytes[sizeof copy];
    std::memcpy(bytes, &copy, sizeof copy);
    uint8_t sum = 0xA5;
    for (uint8_t b : bytes) sum ^= b;
    return sum;
}
