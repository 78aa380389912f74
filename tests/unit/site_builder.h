/*
 * These helpers build the point database's site images in memory, in the form a successful load
 * leaves, so tests can start from known points. makeRecord turns a TestPoint into a fixed-width
 * PointRecord. writeSiteImage selects a site, lays out the header and records, sets the check byte
 * and appends airspace bytes. loadSite then makes that site current. nameOf and indexNames read
 * names back through the point database, trimming the blank padding.
 */
#pragma once
// Builds site images in the point database for tests, the way a successful
// database load leaves them.
#include <cstring>
#include <string>
#include <vector>

#include "navdata/pointdb.h"

struct TestPoint {
    std::string name;
    uint8_t attributes = PT_TURNPOINT;
    int32_t lat = 0;
    int32_t lon = 0;
    int16_t elevation = 0;
    std::string description;
    std::string icao;
};

// Name and description are padded with blanks and cut to their fixed lengths. The ICAO field is
// cut the same way but keeps zero bytes after the text.
inline PointRecord makeRecord(const TestPoint& p) {
    PointRecord rec;
    // Zeroing the whole record first leaves every field TestPoint does not set at 0, padding
    // included.
    std::memset(&rec, 0, sizeof rec);
    rec.attributes = p.attributes;
    std::memset(rec.shortName, ' ', kShortNameLength);
    std::memcpy(rec.shortName, p.name.data(), std::min(p.name.size(), size_t(kShortNameLength)));
    rec.latitude = p.lat;
    rec.longitude = p.lon;
    rec.elevation = p.elevation;
    std::memset(rec.description, ' ', kDescriptionLength);
    std::memcpy(rec.description, p.description.data(),
                std::min(p.description.size(), size_t(kDescriptionLength)));
    std::memcpy(rec.icao, p.icao.data(), std::min(p.icao.size(), size_t(kICAOLength)));
    return rec;
}

// Writes header and records into the image area of a site (with a correct
// image check byte) and appends the airspace bytes; does not make it current.
inline void writeSiteImage(int site, const std::vector<TestPoint>& points, const std::string& home,
                           const std::vector<uint8_t>& airspace = {}) {
    // SetROMinfo must come first because image() and imageAreaSize() refer to the site it selects.
    // The whole area is cleared so bytes from an earlier image cannot remain.
    SiteInfo::SetROMinfo(site);
    uint8_t* image = SiteInfo::image();
    std::memset(image, 0, SiteInfo::imageAreaSize());
    SiteHeader hdr;
    std::memset(&hdr, 0, sizeof hdr);
    std::memset(hdr.description, ' ', kDescriptionLength);
    std::memcpy(hdr.description, "Test site", 9);
    hdr.flags = HDR_ALWAYS_SET;
    std::memset(hdr.homeName, ' ', kShortNameLength);
    std::memcpy(hdr.homeName, home.data(), std::min(home.size(), size_t(kShortNameLength)));
    hdr.pointCount = uint16_t(points.size());
    hdr.airspaceBytes = uint32_t(airspace.size());
    hdr.magvarTenths = 25;
    std::memcpy(image, &hdr, sizeof hdr);
    for (size_t i = 0; i < points.size(); ++i) {
        PointRecord rec = makeRecord(points[i]);
        // Records follow the header at fixed offsets. With two points, the second starts at
        // kSiteHeaderSize + kPointRecordSize.
        std::memcpy(image + kSiteHeaderSize + i * kPointRecordSize, &rec, sizeof rec);
    }
    size_t end = kSiteHeaderSize + points.size() * kPointRecordSize;
    // The check byte is computed over the header and records once they are all in place, and it is
    // stored in byte 0. Airspace bytes are copied in only afterwards, so the check does not cover
    // them.
    image[0] = imageXor(image, end);
    if (!airspace.empty()) std::memcpy(image + end, airspace.data(), airspace.size());
}

// This writes the image like writeSiteImage and then makes the site current.
inline void loadSite(int site, const std::vector<TestPoint>& points, const std::string& home,
                     const std::vector<uint8_t>& airspace = {}) {
    writeSiteImage(site, points, home, airspace);
    SiteInfo::SetCurSite(site);
}

// Short names are stored padded with blanks, and the padding is stripped so tests compare plain
// names.
inline std::string nameOf(PointID id) {
    char buf[kShortNameBufferSize];
    pointShortName(id, buf);
    std::string s(buf);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Names of the index from slot 1 on.
inline std::vector<std::string> indexNames() {
    std::vector<std::string> names;
    // Slot 0 of the index is left out, and every later slot is listed in order.
    for (int i = 1; i < SiteInfo::indexCount(); ++i) names.push_back(nameOf(SiteInfo::indexEntry(i)));
    return names;
}
