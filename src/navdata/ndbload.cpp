#include "navdata/ndbload.h"

#include <cstring>
#include <string>
#include <vector>

#include "navdata/ndbparser.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"

namespace {

std::string loadResult;

// Copies a parsed site into the current image area and rebuilds the site.
void commitSite(const ParseDBfile& parser, const std::vector<uint8_t>& records) {
    int site = SiteInfo::currentSite();
    uint8_t* image = SiteInfo::image();
    size_t recordBytes = size_t(parser.pointCount()) * kPointRecordSize;
    size_t used = recordBytes + parser.airspaceByteCount();
    std::memcpy(image, &parser.header(), kSiteHeaderSize);
    std::memcpy(image + kSiteHeaderSize, records.data(), used);
    std::memset(image + kSiteHeaderSize + used, 0, SiteInfo::imageAreaSize() - kSiteHeaderSize - used);
    image[0] = 0;
    image[0] = imageXor(image, kSiteHeaderSize + recordBytes);
    // Deletions recorded for the previous file name other points now.
    std::memset(pdb_detail::hiddenBitmap(site), 0, sizeof pdb_detail::st().hidden[0]);
    SiteInfo::SetCurSite(site);
}

}  // namespace

const char* LoadNDBfile(const char* fileName) {
    int site = SiteInfo::currentSite();
    SiteInfo::SetROMinfo(site);
    std::vector<uint8_t> records(SiteInfo::imageAreaSize() - kSiteHeaderSize, 0);
    try {
        ParseDBfile parser(fileName, records.data(), records.size(), false);
        if (parser.fatalCount() == 0) {
            int most = SiteInfo::maxROMpoints(site);
            if (parser.pointCount() > most)
                parser.ReportErrorf(true, "Site %d holds at most %d points, the file has %d", site, most,
                                    parser.pointCount());
            else if (parser.pointCount() < 2)
                parser.ReportErrorf(true, "A site needs at least 2 points, the file has %d",
                                    parser.pointCount());
        }
        if (parser.fatalCount() == 0) commitSite(parser, records);
        if (parser.errorCount() == 0) return nullptr;
        loadResult = parser.ErrorReport();
    } catch (const ParseException& e) {
        loadResult = e.what();
    }
    return loadResult.c_str();
}

void ReloadPointDatabase() { ClearDeleteFlags(); }
