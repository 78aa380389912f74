#pragma once
// A started instrument for the flight-computation tests: the start-up
// sequence has run, and cycles can be run with simulated time and sensor
// inputs written as the simulation commands write them.
#include <string>
#include <vector>

#include "core/inputs.h"
#include "core/mltext.h"
#include "core/questions.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "flight/air_sensors.h"
#include "flight/gmeter.h"
#include "simworld/sensor_sim.h"
#include "test_host.h"

class FlightTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        startupSequence();
        sched_ColdStart_Init_Completed = true;
        do_nav();
    }

    // One navigation cycle after `seconds` of simulated time; as the T
    // command, the static pressure follows the climb over the step.
    void cycle(int seconds = 0) {
        if (seconds > 0 && altitude.value != BIG_AMNT && true_climb.value != BIG_AMNT) {
            double climbCm = true_climb.value / 10000.0 * seconds * 100.0;
            write(sensorInput.staticPressure, sensorAfterClimb(int32_t(climbCm)));
        }
        {
            DbLock lock;
            sched_NAVtimeTicks = uint16_t(sched_NAVtimeTicks + seconds * 75);
        }
        do_nav();
    }
    // Cycles of one second each.
    void fly(int seconds) {
        for (int i = 0; i < seconds; ++i) cycle(1);
    }

    static void write(SensorInput& in, uint16_t raw) {
        DbLock lock;
        in.raw = raw;
        in.changed = INPUT_NEW;
    }
    void setVario(double mps) {
        uint16_t raw = sensor_from_true_vario(mps);
        DbLock lock;
        sensorInput.vario.raw[0] = sensorInput.vario.raw[1] = raw;
        sensorInput.vario.changed = INPUT_NEW;
    }
    void setIndicatedKmh(double kmh) { write(sensorInput.pitot, pitotFromIndicated(int32_t(kmh * 2777))); }
    void setAltitudeM(double m) { write(sensorInput.staticPressure, sensorFromHeight(int32_t(m * 100))); }
    void setG(double g) { write(sensorInput.gMeter, indicatedGtoSensor(g)); }
    // The texts of the pending messages, dismissing them.
    static std::vector<std::string> takeMessages() {
        std::vector<std::string> texts;
        while (MLText q = currentQuestion()) {
            texts.push_back(mlText(q));
            answerQuestion(true);
        }
        return texts;
    }
    static bool messageShown(const std::string& text) {
        for (const std::string& t : takeMessages())
            if (t == text) return true;
        return false;
    }
    // A ": name value" command: the change routine runs in the next cycle.
    static void enter(NAV_Variable& var, int32_t value) {
        DbLock lock;
        if (var.value == BIG_AMNT) var.value = 0;
        var.delta = value - var.value;
        markChanged(&var);
    }
};
