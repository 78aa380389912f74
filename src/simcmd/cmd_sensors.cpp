// Sensor commands: "I" sets an analog input in physical units, "IX" as a raw
// hex value, "F" forces the airspeed to the speed to fly or the vario to the
// polar sink. The sensors' conversions belong to the simulated world.
#include <cctype>
#include <cmath>

#include "core/debuglog.h"
#include "core/inputs.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "flight/polar.h"
#include "simcmd/interpreter.h"
#include "simworld/sensor_sim.h"
#include "simcmd/interpreter.h"
#include "simcmd/interpreter_internal.h"

namespace simcmd {
namespace {

// Speed units in one km/h, the factor the G command uses too: 100 km/h is 277700 units.
constexpr int32_t kSpeedUnitsPerKmh = 2777;

// Value and INPUT_NEW flag are set under one lock.
void writeSensor(SensorInput& input, uint16_t raw) {
    DbLock lock;
    input.raw = raw;
    input.changed = INPUT_NEW;
}

// Both raw vario slots get the same value.
void writeVario(uint16_t raw) {
    DbLock lock;
    sensorInput.vario.raw[0] = sensorInput.vario.raw[1] = raw;
    sensorInput.vario.changed = INPUT_NEW;
}

void writeVariable(NAV_Variable& var, int32_t value) {
    DbLock lock;
    var.value = value;
    markChanged(&var);
}

// Only the static pressure, 'A', takes values above FFF, masked to 16 bits. A missing hex number,
// '?' or 'H' gives the help text.
const char* hexInput(char transducer, Scanner& scan) {
    uint32_t h;
    if (!scan.hex(h) || transducer == '?' || transducer == 'H') return kHexInputHelp;
    if (h > 0xFFF && transducer != 'A')
        return "Positive 12-bit hex numbers only.\nLargest value allowed is hex FFF.\nCommand ignored";
    switch (transducer) {
    case 'A': writeSensor(sensorInput.staticPressure, uint16_t(h & 0xFFFF)); break;
    case 'G': writeSensor(sensorInput.gMeter, uint16_t(h)); break;
    case 'P': writeSensor(sensorInput.pitot, uint16_t(h)); break;
    case 'S': writeSensor(sensorInput.temperature, uint16_t(h)); break;
    case 'V': writeVario(uint16_t(h)); break;
    default: return kHexInputHelp;
    }
    return nullptr;
}

// BIG_AMNT leaves the pitot as it was. The calibrated speed goes to indicated and then to raw. The
// raw value is converted back and compared in whole km/h, and a mismatch is only logged. For
// example, 277700 units is 100 km/h both ways when the conversions agree.
void forceAirspeed() {
    int32_t calibrated = mc_glide_cal_airspeed.value;
    if (calibrated == BIG_AMNT) return;
    uint16_t raw = pitotFromIndicated(indicatedFromCalibrated(calibrated));
    writeSensor(sensorInput.pitot, raw);
    // Integer division truncates, so 277699 units logs as 99 km/h.
    long kmh = calibrated / kSpeedUnitsPerKmh;
    XXXprintf("; Indicated Airspeed forced to %ld kmh\n", kmh);
    long back = calibratedFromIndicated(indicatedFromPitot(raw)) / kSpeedUnitsPerKmh;
    if (back != kmh) XXXprintf("& Airspeed mismatch: calibrated %ld should match indicated %ld\n", back, kmh);
    if (debugOutputLevel != 0) {
        double tasFactor = airData.tasFactor;
        XXXprintf("; Setting MC STF airspeed=%ld kmh, sensor=%d decimal = x%X\n", kmh, int(raw),
                  unsigned(raw));
        XXXprintf(";   TAS=%ld kmh, CAS=%ld kmh\n",
                  long(truncateToInt32(calibrated * tasFactor) / kSpeedUnitsPerKmh), kmh);
    }
}

// The vario is set to minus the polar sink at the present true airspeed: a sink of 0.8 m/s reads
// -0.80.
void forceVario() {
    double tas = airData.trueAirspeedMps;
    double sink = polarSinkAt(tas);
    uint16_t raw = sensor_from_true_vario(-sink);
    writeVario(raw);
    XXXprintf("; Vario forced to %.2f mps true\n", -sink);
    if (debugOutputLevel != 0) {
        XXXprintf("; true sink: %lf meters/sec\n", sink);
        XXXprintf("; Setting trueSink from TAS: %lf\n", tas);
        XXXprintf("; MC sink sensor %d hex %X true rate %lf\n", int(raw), unsigned(raw), -sink);
    }
}

}  // namespace

// parts counts what was read: letter, transducer, value. "IX" branches off before a real number is
// read, so its value is scanned as hex. Fewer than three parts gives the help text. A non-finite
// value is refused before any scaling.
const char* analogInputCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, transducer = 0;
    double x = 0;
    int parts = 0;
    if (scan.character(letter) && ++parts && scan.character(transducer)) ++parts;
    transducer = char(std::toupper((unsigned char)transducer));
    if (parts == 2 && transducer == 'X') {
        char hexTransducer;
        if (!scan.character(hexTransducer)) return kHexInputHelp;
        return hexInput(char(std::toupper((unsigned char)hexTransducer)), scan);
    }
    if (parts == 2 && scan.real(x)) ++parts;
    if (parts < 3) return kAnalogInputHelp;
    if (!std::isfinite(x)) return "& I: the value must be a finite number";

    switch (transducer) {
    // Values are scaled to whole numbers before conversion: heights and degrees ×100, volts ×1000,
    // km/h ×2777.
    case 'A': writeSensor(sensorInput.staticPressure, sensorFromHeight(truncateToInt32(x * 100))); break;
    case 'B': writeVariable(voltage, truncateToInt32(x * 1000)); break;
    case 'G': writeSensor(sensorInput.gMeter, indicatedGtoSensor(x)); break;
    case 'P': writeSensor(sensorInput.pitot, pitotFromIndicated(truncateToInt32(x * kSpeedUnitsPerKmh))); break;
    // The same hundredths of a degree go to all three temperature variables, so they read alike.
    case 'T': {
        int32_t centiDegrees = truncateToInt32(x * 100);
        writeVariable(OAT, centiDegrees);
        writeVariable(lcd_temperature, centiDegrees);
        writeVariable(sensor_temperature, centiDegrees);
        break;
    }
    case 'V': writeVario(sensor_from_true_vario(x)); break;
    default: return kAnalogInputHelp;  // also "?" and "H"
    }
    return nullptr;
}

// Only the option character is read; anything after it is ignored.
const char* forceCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, option;
    if (!scan.character(letter) || !scan.character(option)) return kForceHelp;
    switch (std::toupper((unsigned char)option)) {
    case 'F': forceAirspeed(); return nullptr;
    case 'V': forceVario(); return nullptr;
    default: return kForceHelp;
    }
}

}  // namespace simcmd
