// libFuzzer target: arbitrary bytes on the GPS stream go through the NMEA
// reader's framing and interpretation (position, proprietary and calibration
// sentences). It must never crash, whatever the input.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_host.h"
#include "instrument/wiring.h"
#include "links/gps_fix.h"
#include "links/nmea_read.h"
#include "links/serial_stream.h"

namespace {

FuzzHost fuzzHost;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetInstrument();
    GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
    NMEA_init();
    FILE* input = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!input) return 0;
    nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, input, nullptr);
    for (int32_t now = 0; !nss_stream(GPSserialStreamHandle)->atEOF; now += 15) NMEA_poll(now);
    std::fclose(input);
    return 0;
}
