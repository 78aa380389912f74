// "--nmea-out tcp:PORT[,wait]" or "--nmea-out pty": the GPS stream for a
// navigation program on this machine, and "--pace N": the run at N times
// real time, so that such a program can follow it.
#include "sim/nmea_out_option.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "core/navstruc.h"
#include "sim/sim_host.h"
#include "simworld/nmea_out_port.h"

namespace {

std::unique_ptr<NmeaOutPort> port;
bool waitForClient = false;
bool startHooked = false;

void servicePort() {
    if (port) port->service();
}

// ---- pacing: simulated time against the wall clock

constexpr double kMaxPace = 10000.0;
constexpr int32_t kTicksPerDay = 6480000;
constexpr double kTicksPerSecond = 75.0;
// The most one "T" command adds; a larger jump is the clock being set.
constexpr int32_t kMaxTicksPerStep = 32768;
constexpr auto kServiceInterval = std::chrono::milliseconds(20);

double pace = 0.0;  // 0: as fast as it goes
std::chrono::steady_clock::time_point wallStart;
int32_t lastTimeOfDay = 0;
double simulatedSeconds = 0.0;

void startPacing() {
    wallStart = std::chrono::steady_clock::now();
    lastTimeOfDay = time_of_day.value;
}

// After each command: wait until the wall clock has caught up with the
// simulated time it added (divided by the pace), serving the port meanwhile.
void paceStep() {
    if (pace == 0.0) return;
    const int32_t now = time_of_day.value;
    const int32_t step = ((now - lastTimeOfDay) % kTicksPerDay + kTicksPerDay) % kTicksPerDay;
    if (step <= kMaxTicksPerStep) simulatedSeconds += step / kTicksPerSecond;
    lastTimeOfDay = now;
    const auto due = wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(simulatedSeconds / pace));
    while (std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_until(std::min(due, std::chrono::steady_clock::now() + kServiceInterval));
        servicePort();
    }
}

void closePort() {
    nmeaOut_attach(nullptr);
    if (port && port->droppedLines() > 0)
        std::fprintf(stderr, "kv42sim: --nmea-out: %llu sentences dropped for clients that did not keep up\n",
                     static_cast<unsigned long long>(port->droppedLines()));
    port.reset();
}

// The run starts once the first client is there (when asked to wait); the
// paced clock starts with it.
void startRun() {
    if (port && waitForClient) {
        std::fprintf(stderr, "kv42sim: waiting for a client on %s\n", port->name().c_str());
        port->waitForClient(-1);
    }
    startPacing();
}

void hookStart() {
    if (!startHooked) addStartHook(startRun);
    startHooked = true;
}

}  // namespace

void nmeaOutOption(const char* value) {
    std::string error;
    const auto spec = parseNmeaOutSpec(value, &error);
    if (spec) port = NmeaOutPort::open(*spec, &error);
    if (!port) {
        std::fprintf(stderr, "kv42sim: --nmea-out: %s\n", error.c_str());
        std::exit(2);
    }
    waitForClient = spec->wait;
    std::fprintf(stderr, "kv42sim: NMEA output on %s%s\n",
                 port->pseudoTerminal() ? "pseudo-terminal " : "", port->name().c_str());
    nmeaOut_attach(port.get());
    hookStart();
    addStepHook(servicePort);
    addExitHook(closePort);
}

void paceOption(const char* value) {
    char* end = nullptr;
    const double n = std::strtod(value, &end);
    if (end == value || *end || !(n > 0.0) || n > kMaxPace) {
        std::fprintf(stderr, "kv42sim: --pace needs a number above 0 and up to 10000, not \"%s\"\n", value);
        std::exit(2);
    }
    if (pace == 0.0) {
        hookStart();
        addStepHook(paceStep);
    }
    pace = n;
}
