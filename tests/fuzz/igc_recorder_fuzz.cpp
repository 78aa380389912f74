// libFuzzer target: arbitrary bytes as flight memory, with a header whose
// fix kind, counts and fix and event boundaries come from the first bytes,
// are rendered as IGC lines and into the security digest. The rendering must
// never crash or read outside the memory, and every line it writes must be
// printable ASCII.
#include <cstdint>
#include <cstring>

#include "fuzz_host.h"
#include "navdata/flight_recorder.h"

namespace {
FuzzHost fuzzHost;

uint32_t take32(const uint8_t*& data, size_t& size) {
    uint32_t v = 0;
    const size_t n = size < 4 ? size : 4;
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    using namespace flightrec;
    FlightHeader h;
    h.kind = FixKind(take32(data, size) % 3);
    h.fixCount = long(take32(data, size) % 100000);
    h.eventCount = long(take32(data, size) % 100000);
    const size_t fixEnd = take32(data, size);
    const size_t eventStart = take32(data, size);
    h.serialNumber = long(take32(data, size));
    h.digest[0] = uint8_t(h.serialNumber);

    outputIGC_Lines lines;
    FUZZ_EXPECT(renderFlightMemory(h, data, size, fixEnd, eventStart, lines, [](long) {}));
    for (const std::string& l : lines.lines)
        for (char c : l) FUZZ_EXPECT(c >= 0x20 && c <= 0x7e);
    IGC_MD5_digest digest(h.manufacturer);
    FUZZ_EXPECT(renderFlightMemory(h, data, size, fixEnd, eventStart, digest, nullptr));
    return 0;
}
