// libFuzzer target: FLARM's sentences, whatever they hold, through the NMEA
// reader into the FLARM module, with the FLARM cycle, the pilot's answers
// and the clock running between them. Each input line is one sentence: a
// line that starts with '$' goes on the stream as it is (recorded files are
// seeds); any other line becomes "$PFLA" + line with a good checksum, so that
// the fuzzer reaches the FLARM code rather than the checksum test. A line
// "#c" steers the harness with the bits of c: in flight, task changed,
// targets page shown, questions answered yes or no, half a minute passes,
// the pilot event.
// It must never crash, whatever the input.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/navstruc.h"
#include "core/questions.h"
#include "display/pages.h"
#include "fuzz_host.h"
#include "instrument/wiring.h"
#include "links/flarm.h"
#include "links/nmea_checksum.h"
#include "links/nmea_read.h"
#include "links/serial_stream.h"

namespace {

FuzzHost fuzzHost;
bool flying = false;
uint8_t taskChanges = 0;

bool fuzzInFlight() { return flying; }
uint8_t fuzzTaskChanges() { return taskChanges; }

constexpr int32_t kTicksPerCycle = 15;
constexpr int32_t kHalfMinuteTicks = 30 * 75;
constexpr int32_t kTicksPerDay = 6480000;

void advance(int32_t ticks) { time_of_day.value = (time_of_day.value + ticks) % kTicksPerDay; }

// The sentence of one input line.
std::string sentenceOf(const std::string& line) {
    if (!line.empty() && line[0] == '$') return line + "\r\n";
    char text[300];
    std::snprintf(text, sizeof text - 8, "$PFLA%s", line.c_str());
    nmea_addChecksum(text);
    return text;
}

void steer(uint8_t c) {
    flying = c & 1;
    if (c & 2) ++taskChanges;
    selectPage(c & 4 ? FLARM_targets_page : cruise_page);
    if (c & 0x18) {
        answerQuestion((c & 8) != 0);
        deliverAnswers();
    }
    if (c & 0x20) advance(kHalfMinuteTicks);
    if (c & 0x40) flarm_pilotEvent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetInstrument();
    flying = false;
    taskChanges = 0;
    flarm_setFlightQueries(FlarmFlightQueries{fuzzInFlight, fuzzTaskChanges});
    option_enable_FLARM_warning_page.value = 1;
    option_enable_FLARM_targets_page.value = 1;
    taskPoints[0].value = 1;
    taskPoints[11].value = 2;
    GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
    NMEA_init();
    FlarmInit(0);

    std::string bytes;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        start = end + 1;
        if (line.size() >= 2 && line[0] == '#') {
            // Everything before the control line is taken first.
            FILE* in = fmemopen(bytes.data(), bytes.size(), "rb");
            if (in) {
                nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, in, nullptr);
                while (!nss_stream(GPSserialStreamHandle)->atEOF) {
                    NMEA_poll(time_of_day.value);
                    FlarmCycle(0);
                    advance(kTicksPerCycle);
                }
                nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, nullptr, nullptr);
                std::fclose(in);
            }
            bytes.clear();
            steer(uint8_t(line[1]));
            FlarmCycle(0);
        } else {
            bytes += sentenceOf(line);
        }
    }
    FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
    if (in) {
        nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, in, nullptr);
        while (!nss_stream(GPSserialStreamHandle)->atEOF) {
            NMEA_poll(time_of_day.value);
            FlarmCycle(0);
            advance(kTicksPerCycle);
        }
        nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, nullptr, nullptr);
        std::fclose(in);
    }
    return 0;
}
