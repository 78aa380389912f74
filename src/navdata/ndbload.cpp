#include "navdata/ndbload.h"

#include <cstring>
#include <string>
#include <vector>

#include "navdata/ndbparser.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"

namespace {

std::string loadResult;
constexpr size_t kMostReportChars = 400;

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

// Whether the file loads into an area of the given site's size (its points
// within the site's limit); used to say which site a file needs.
bool fitsSite(const char* fileName, int site) {
    std::vector<uint8_t> records(SiteInfo::imageSize(site) - kSiteHeaderSize, 0);
    try {
        ParseDBfile parser(fileName, records.data(), records.size(), false);
        return parser.fatalCount() == 0 && parser.pointCount() <= SiteInfo::maxROMpoints(site);
    } catch (const ParseException&) {
        return false;
    }
}

// The first line of the report for a file too large for the current site
// (short enough for the one line a failed command shows).
std::string whichSiteItNeeds(const char* fileName, int site) {
    constexpr int kLargerSite = 2;
    if (site != kLargerSite && fitsSite(fileName, kLargerSite))
        return "File needs site " + std::to_string(kLargerSite) + ": set siteNumber to " +
               std::to_string(kLargerSite) + ", load again\n";
    return "File too large for a site\n";
}

}  // namespace

const char* LoadNDBfile(const char* fileName) {
    int site = SiteInfo::currentSite();
    SiteInfo::SetROMinfo(site);
    std::vector<uint8_t> records(SiteInfo::imageAreaSize() - kSiteHeaderSize, 0);
    try {
        ParseDBfile parser(fileName, records.data(), records.size(), false);
        bool tooLarge = parser.outOfRoom();
        if (parser.fatalCount() == 0) {
            int most = SiteInfo::maxROMpoints(site);
            tooLarge = parser.pointCount() > most;
            if (tooLarge)
                parser.ReportErrorAbout(0, nullptr, true, "Site %d holds at most %d points, the file has %d", site,
                                        most, parser.pointCount());
            else if (parser.pointCount() < 2)
                parser.ReportErrorAbout(0, nullptr, true, "A site needs at least 2 points, the file has %d",
                                        parser.pointCount());
        }
        if (parser.fatalCount() == 0) commitSite(parser, records);
        if (parser.errorCount() == 0) return nullptr;
        loadResult = parser.ErrorReport();
        if (tooLarge) loadResult = (whichSiteItNeeds(fileName, site) + loadResult).substr(0, kMostReportChars);
    } catch (const ParseException& e) {
        loadResult = e.what();
    }
    return loadResult.c_str();
}

void ReloadPointDatabase() { ClearDeleteFlags(); }
