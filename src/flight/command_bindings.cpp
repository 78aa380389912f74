// The conversions the simulation commands (I, IX, T, F) use to write sensor
// values in physical units.
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "flight/gmeter.h"
#include "flight/polar.h"
#include "simcmd/command_backends.h"

namespace {

const bool kCommandBackendsBound = [] {
    CommandBackends& b = commandBackends;
    b.sensorFromHeight = sensorFromHeight;
    b.sensorAfterClimb = sensorAfterClimb;
    b.sensorFromTrueVario = sensor_from_true_vario;
    b.gSensorFromIndicatedG = indicatedGtoSensor;
    b.pitotFromIndicatedAirspeed = pitotFromIndicated;
    b.indicatedFromCalibratedAirspeed = indicatedFromCalibrated;
    b.indicatedAirspeedFromPitot = indicatedFromPitot;
    b.calibratedFromIndicatedAirspeed = calibratedFromIndicated;
    b.tasFactor = [] { return airData.tasFactor; };
    b.trueAirspeedMps = [] { return airData.trueAirspeedMps; };
    b.polarSinkMps = polarSinkAt;
    return true;
}();

}  // namespace
