// libFuzzer target: arbitrary bytes as an OpenAir airspace file. The reader
// and the outline encoder must never crash or hang (arcs with any bearing
// and radius), warnings quote at most an excerpt, and every airspace the
// encoder accepts reads back from a built block with its element count.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_host.h"
#include "navdata/airspace_block.h"
#include "sitecompiler/airspace_encoder.h"
#include "sitecompiler/openair_reader.h"

namespace {

constexpr size_t kLongestWarning = 200;
// Around Aachen, where the real airspace of the seeds lies.
const ndbc::GeoPoint kReference{50 * 360000 + 49 * 6000, 6 * 360000 + 11 * 6000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    std::vector<ndbc::OpenAirSpace> spaces = ndbc::readOpenAir(text, warnings);
    for (const std::string& w : warnings) FUZZ_EXPECT(w.size() <= kLongestWarning);

    ndbc::EncodeOptions options;
    options.reference = kReference;
    std::vector<ndbc::EncodedAirspace> encoded;
    for (const ndbc::OpenAirSpace& a : spaces) {
        if (!a.usable) continue;
        ndbc::EncodedAirspace e;
        std::string reason;
        if (ndbc::encodeAirspace(a, options, &e, &reason)) encoded.push_back(std::move(e));
    }
    std::vector<const ndbc::EncodedAirspace*> list;
    for (const auto& e : encoded) list.push_back(&e);
    if (list.empty() || !ndbc::elementOffsetsFit(list)) return 0;
    std::vector<uint8_t> block = ndbc::buildAirspaceBlock(kReference, list);
    FUZZ_EXPECT(block.size() == ndbc::airspaceBlockSize(list));
    AirspaceBlockView view(block.data(), uint32_t(block.size()));
    FUZZ_EXPECT(view.count() == int(list.size()));
    for (int i = 0; i < view.count(); ++i) {
        AirspaceEntry entry;
        FUZZ_EXPECT(view.entry(i, &entry));
        int elements = 0;
        FUZZ_EXPECT(view.forEachElement(entry, [&](const BoundaryElement&) { ++elements; }));
        FUZZ_EXPECT(elements == list[size_t(i)]->elementCount);
    }
    return 0;
}
