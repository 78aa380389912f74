// The records of a navigation database file: version, header, points and
// the airspace block.
#include "navdata/ndbparser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mathpak.h"
#include "navdata/heapsort.h"
#include "navdata/ndbfields.h"
#include "navdata/pointnames.h"

using namespace ndbfield;

namespace {

// The only version word accepted; a version record with any other word is a fatal error, and every
// later step of the constructor is then skipped.
const char kVersionWord[] = "BRAMLONAV4";

// "T and L records are ignored" is said once per run of the program.
bool tAndLRecordsReported = false;

}  // namespace

// Lets the "T and L records are ignored" note be reported again; without this call it appears at
// most once per program run, however many files are loaded.
void ndbparser_resetNotes() { tAndLRecordsReported = false; }

namespace {

// Zeroes the whole record, then fills both text fields with spaces. A record whose later fields
// fail to parse is still stored, holding blank text and zero coordinates, elevation and
// attributes.
void resetRecord(PointRecord* rec) {
    std::memset(rec, 0, sizeof *rec);
    std::memset(rec->shortName, ' ', kShortNameLength);
    std::memset(rec->description, ' ', kDescriptionLength);
}

// Lets the sort of the base class reorder whole point records in place, ordered by short name
// under ComparePointNames. Record i starts i * kPointRecordSize bytes into the area.
class RecordSorter : public C_Heapsort_Target_Wrapper_base {
public:
    explicit RecordSorter(uint8_t* area) : area_(area) {}

protected:
    PointRecord* rec(int i) { return reinterpret_cast<PointRecord*>(area_ + i * kPointRecordSize); }
    void swap(int i, int j) override {
        PointRecord t = *rec(i);
        *rec(i) = *rec(j);
        *rec(j) = t;
    }
    bool less(int i, int j) override {
        return ComparePointNames(rec(i)->shortName, rec(j)->shortName, kShortNameLength) < 0;
    }

private:
    uint8_t* area_;
};

}  // namespace

// Parses the whole file in this fixed order. Each step after readVersion is skipped once a fatal
// error has been reported, but the counts are still stored in the header and the file is closed.
// maxPoints_ is the smaller of what the area holds and kMaxPoints: an area for 1000 records allows
// 900, an area for 100 allows 100. If open or readVersion throws, the base destructor still closes
// the file.
ParseDBfile::ParseDBfile(const char* fileName, uint8_t* recordArea, size_t recordAreaSize, bool sort)
    : area_(recordArea), areaSize_(recordAreaSize) {
    maxPoints_ = int(std::min<size_t>(recordAreaSize / kPointRecordSize, kMaxPoints));
    std::memset(&header_, 0, sizeof header_);
    std::memset(header_.description, ' ', kDescriptionLength);
    std::memset(header_.homeName, ' ', kShortNameLength);
    // Every field starts as unknown; readHeader clears each flag only when its field parses.
    header_.flags = HDR_TIMEZONE_UNKNOWN | HDR_MAGVAR_UNKNOWN | HDR_HOME_UNKNOWN | HDR_ALWAYS_SET;
    open(fileName);
    readVersion();
    if (!stopped()) readHeader();
    if (!stopped()) readPoints();
    if (!stopped()) readAirspace();
    if (!stopped()) checkCounts();
    // Sorting comes after checkAirspaceBlock and before checkHome; both look up the home point by
    // name, not by position, so either order finds it.
    if (!stopped() && sort) sortPoints();
    if (!stopped()) checkHome();
    // Stored even after a fatal error; the checks may already have reset airspaceBytes_ to 0.
    header_.pointCount = uint16_t(pointCount_);
    header_.airspaceBytes = airspaceBytes_;
    close();
}

ParseDBfile::~ParseDBfile() = default;

void ParseDBfile::readVersion() {
    // An empty file, or one holding only comments and blank lines, throws instead of adding to the
    // error list.
    if (!readLogicalLine()) throw ParseException("End of file before version record");
    char word[13] = {};
    // Only the word after "V" is compared below; at most 12 letters or digits are read into word.
    if (std::sscanf(line_, " V %12[A-Za-z0-9]s", word) != 1) {
        ReportError("Invalid version record", true);
        throw ParseException("Invalid version record");
    }
    if (std::strcmp(word, kVersionWord) != 0)
        ReportErrorf(true, "Incorrect file version, required version is %s", kVersionWord);
}

// Lines of one or two characters are skipped with a non-fatal error. The first longer line must be
// an "H" record; any other record there is consumed and gives a fatal error.
void ParseDBfile::readHeader() {
    bool found = false;
    while (!stopped() && readLogicalLine()) {
        if (lineLength_ <= 2) {
            ReportError("Unrecognized record", false);
            continue;
        }
        found = line_[0] == 'H';
        break;
    }
    if (stopped()) return;
    if (!found) {
        ReportError("No header record found", true);
        return;
    }
    // Kept so the count and home-point checks can quote the header after later lines have been
    // read.
    remember(&headerLine_);
    int n = splitEntries();
    if (n < 2 || parseQuoted(entries_[1], header_.description, kDescriptionLength, *this) != Quoted::Ok) {
        ReportError("Invalid description in header record", true);
        return;
    }
    std::string_view value;
    int minutes = 0;
    // Intentionally empty: a value isUnknown accepts leaves the timezone unknown without an error.
    // A missing field or a value that parseTimezone refuses gives a non-fatal error.
    if (n >= 3 && headerValue(entries_[2], "Timezone", &value) && isUnknown(value)) {
    } else if (n >= 3 && headerValue(entries_[2], "Timezone", &value) && parseTimezone(value, &minutes)) {
        header_.timezoneMinutes = int16_t(minutes);
        header_.flags &= uint8_t(~HDR_TIMEZONE_UNKNOWN);
    } else {
        ReportError("invalid Timezone field", false);
    }
    int32_t tenths = 0;
    if (n < 4 || !headerValue(entries_[3], "Magvar", &value)) {
        ReportError("missing Magvar field", false);
    } else if (!isUnknown(value)) {
        // A parsed value is stored even when it is too large in size. A value of 400 tenths or
        // more, positive or negative, is still kept and is then reported as a non-fatal error.
        if (parseTenths(value, &tenths)) {
            header_.magvarTenths = int16_t(tenths);
            header_.flags &= uint8_t(~HDR_MAGVAR_UNKNOWN);
        }
        if (!parseTenths(value, &tenths) || std::abs(tenths) >= 400)
            ReportError("invalid Magvar field", false);
    }
    if (n < 5 || !headerValue(entries_[4], "Home", &value)) {
        ReportError("missing Home field", false);
    } else if (!isUnknown(value)) {
        // A name of only spaces is refused, so the home point stays unknown and checkHome skips
        // it.
        char name[kShortNameLength];
        if (parseQuoted(value, name, kShortNameLength, *this) == Quoted::Ok &&
            std::memcmp(name, "       ", kShortNameLength) != 0) {
            std::memcpy(header_.homeName, name, kShortNameLength);
            header_.flags &= uint8_t(~HDR_HOME_UNKNOWN);
        } else {
            ReportError("invalid Home field", false);
        }
    }
    // Fields after Home are searched for the two counts, in any order. Other fields are skipped. A
    // count given twice keeps the later value.
    for (int i = 5; i < n; ++i) {
        int64_t count = 0;
        bool points = headerValue(entries_[i], kPointsField, &value);
        if (!points && !headerValue(entries_[i], kAirspaceBytesField, &value)) continue;  // not ours
        // Only plain digits, at most nine of them, are accepted, so the count stays below 10^9.
        // "120" gives 120. "12a" or a ten-digit value gives a non-fatal error and leaves the count
        // at -1.
        bool ok = !value.empty() && value.size() <= 9;
        for (char c : value) {
            ok = ok && c >= '0' && c <= '9';
            if (ok) count = count * 10 + (c - '0');
        }
        if (!ok)
            ReportErrorf(false, "invalid %s field", points ? kPointsField : kAirspaceBytesField);
        else if (points)
            announcedPoints_ = int(count);
        else
            announcedAirspaceBytes_ = count;
    }
}

void ParseDBfile::readPoints() {
    while (!stopped() && readLogicalLine()) {
        // readLogicalLine can itself report a fatal "Line too long", so the stop is checked again
        // after each read.
        if (stopped()) return;
        if (lineLength_ <= 2) {
            ReportError("Unrecognized record", false);
            continue;
        }
        switch (line_[0]) {
        case 'P':
            readPoint();
            break;
        case 'T':
        case 'L':
            if (!tAndLRecordsReported) {
                tAndLRecordsReported = true;
                ReportError("T and L records are ignored by this version of QTK", false);
            }
            break;
        // The first "A" record stays in line_ with haveLine_ set, and readAirspace handles it
        // first.
        case 'A':
            haveLine_ = true;
            return;
        default:
            ReportError("Illegal point record", false);
            break;
        }
    }
}

// The do/while(false) lets a bad field abandon the remaining fields while the record, with what
// has parsed so far, is still stored. A name without its opening quote is fatal, and nothing is
// stored for that record. Elevation, flags and ICAO are optional; once an ICAO field is present, a
// quoted description must follow.
void ParseDBfile::readPoint() {
    PointRecord rec;
    resetRecord(&rec);
    int n = splitEntries();
    bool nameOK = false;
    do {
        if (n < 2) {
            ReportError("Illegal short point name", false);
            break;
        }
        if (parseQuoted(entries_[1], rec.shortName, kShortNameLength, *this) != Quoted::Ok) {
            ReportError("missing opening quote character", true);
            return;
        }
        nameOK = true;
        int32_t lat = 0, lon = 0;
        int16_t elevation = 0;
        if (n < 3 || !parseCoordinate(entries_[2], true, &lat, *this)) {
            ReportError("Illegal latitude", false);
            break;
        }
        rec.latitude = lat;
        if (n < 4 || !parseCoordinate(entries_[3], false, &lon, *this)) {
            ReportError("Illegal longitude", false);
            break;
        }
        rec.longitude = lon;
        if (n >= 5 && !parseElevation(entries_[4], &elevation, *this)) break;
        rec.elevation = elevation;
        if (n >= 6 && !parseFlags(entries_[5], &rec.attributes, *this)) break;
        if (n >= 7) {
            if (!parseICAO(entries_[6], rec.icao, *this)) break;
            if (n < 8 || parseQuoted(entries_[7], rec.description, kDescriptionLength, *this) != Quoted::Ok) {
                ReportError("Illegal long description", false);
                break;
            }
        }
    } while (false);
    if (stopped()) return;
    // Remembers the first record whose name matches a known home name, so a later "not Landable"
    // error can quote that record.
    if (nameOK && homeLine_.line == 0 && !(header_.flags & HDR_HOME_UNKNOWN) &&
        ComparePointNames(rec.shortName, header_.homeName, kShortNameLength) == 0)
        remember(&homeLine_);
    // Example: for the third point whose name gives the same pointNameKey, earlier is 2, so two
    // messages are added.
    if (nameOK) {
        // One message for each earlier point of an equal name.
        int earlier = nameCounts_[pointNameKey(rec.shortName, kShortNameLength)]++;
        for (int i = 0; i < earlier; ++i) ReportErrorf(false, "Duplicate point name '%7.7s'", rec.shortName);
    }
    // Past the limit, a single fatal error stops reading. No further records are stored, and the
    // failure is flagged through outOfRoom().
    if (pointCount_ < maxPoints_) {
        std::memcpy(record(pointCount_++), &rec, sizeof rec);
    } else if (!maxPointsReported_) {
        maxPointsReported_ = true;
        outOfRoom_ = true;
        ReportErrorf(true, "Maximum number of parsable points [%d] exceeded", maxPoints_);
    }
}

// Airspace bytes go directly after the last point record; room is what remains of the area. Each
// "A" line carries comma-separated decimal values from 0 to 255. For example, "A 12,255," adds the
// bytes 12 and 255. If the points ended at the end of the file, the loop never runs and no bytes
// are read.
void ParseDBfile::readAirspace() {
    size_t start = size_t(pointCount_) * kPointRecordSize;
    size_t room = areaSize_ > start ? areaSize_ - start : 0;
    uint8_t* block = area_ + start;
    while (!stopped() && (haveLine_ || readLogicalLine())) {
        haveLine_ = false;
        if (stopped()) return;
        // Any other record after the airspace has started is fatal.
        if (line_[0] != 'A' || lineLength_ <= 2) {
            ReportError("Only 'A' airspace lines permitted here, line ignored", true);
            return;
        }
        if (airspaceLine_.line == 0) remember(&airspaceLine_);
        int n = splitEntries();
        for (int i = 1; i < n; ++i) {
            std::string_view f = entries_[i];
            if (f.empty() && i == n - 1) break;  // a trailing comma
            int value = 0;
            // Only plain digits, at most three of them, then at most 255: "300" and "0255" are
            // both refused.
            bool ok = !f.empty() && f.size() <= 3;
            for (char c : f) {
                ok = ok && c >= '0' && c <= '9';
                if (ok) value = value * 10 + (c - '0');
            }
            if (!ok || value > 255) {
                ReportError("Invalid 'A' line", true);
                return;
            }
            if (airspaceBytes_ >= room) {
                outOfRoom_ = true;
                ReportError("Out of space reading airspace data", true);
                return;
            }
            block[airspaceBytes_++] = uint8_t(value);
        }
    }
    // A block the header's count says is cut short is reported as such by checkCounts.
    bool cut = announcedAirspaceBytes_ >= 0 && airspaceBytes_ < announcedAirspaceBytes_;
    if (airspaceBytes_ > 0 && !cut) checkAirspaceBlock();
}

// Without announced counts, the only check is a non-fatal warning about a last line without a line
// end. If the file is short of an announced count, the error is fatal and the airspace is dropped.
// For example, 48 points against an announced 50 gives "48 of 50 points". More than announced,
// such as 52 against 50, gives only a non-fatal error that quotes the header.
void ParseDBfile::checkCounts() {
    if (announcedPoints_ < 0 && announcedAirspaceBytes_ < 0) {
        if (endedWithoutLineEnd())
            ReportError("File ends in the middle of a line (cut short?)", false);
        return;
    }
    bool pointsShort = announcedPoints_ >= 0 && pointCount_ < announcedPoints_;
    bool bytesShort = announcedAirspaceBytes_ >= 0 && airspaceBytes_ < announcedAirspaceBytes_;
    if (pointsShort || bytesShort) {
        ReportErrorAbout(0, nullptr, true, "File ends early: %d of %d points, %u of %lld airspace bytes",
                         pointCount_, std::max(announcedPoints_, pointCount_), airspaceBytes_,
                         static_cast<long long>(std::max<int64_t>(announcedAirspaceBytes_, airspaceBytes_)));
        airspaceBytes_ = 0;
    } else if ((announcedPoints_ >= 0 && pointCount_ != announcedPoints_) ||
               (announcedAirspaceBytes_ >= 0 && airspaceBytes_ != announcedAirspaceBytes_)) {
        ReportErrorAbout(headerLine_.line, headerLine_.text.c_str(), false,
                         "File holds %d points, %u airspace bytes; header says otherwise", pointCount_,
                         airspaceBytes_);
    }
}

// The block must hold at least 24 bytes. Its first two bytes, read low byte first, must equal
// kAirspaceMagic. The 32-bit length at offset 4 must equal the number of bytes read. imageXor over
// the block with kAirspaceCheckSeed must give 0. On a failure the error is fatal and the bytes are
// dropped.
void ParseDBfile::checkAirspaceBlock() {
    const uint8_t* block = area_ + size_t(pointCount_) * kPointRecordSize;
    uint32_t length = 0;
    bool ok = airspaceBytes_ >= 24;
    if (ok) {
        std::memcpy(&length, block + 4, 4);
        ok = (block[0] | (block[1] << 8)) == kAirspaceMagic && length != 0 && length == airspaceBytes_ &&
             imageXor(block, length, kAirspaceCheckSeed) == 0;
    }
    if (!ok) {
        ReportErrorAbout(airspaceLine_.line, airspaceLine_.text.c_str(), true, "Map data fails error-check");
        airspaceBytes_ = 0;
        return;
    }
    // No distance check is made when the home point is unknown or was not read; checkHome reports
    // a missing home point.
    int home = findPoint(header_.homeName);
    if (home < 0 || (header_.flags & HDR_HOME_UNKNOWN)) return;
    int32_t refLat, refLon;
    std::memcpy(&refLat, block + 8, 4);
    std::memcpy(&refLon, block + 12, 4);
    const double km = homeRuleDistanceKm(record(home)->latitude, record(home)->longitude, refLat, refLon);
    if (km > kMaxHomeDistanceKm)
        ReportErrorAbout(airspaceLine_.line, airspaceLine_.text.c_str(), true,
                         "Map \"home\" differs from NDB site Home by ~%.0f km (must be within 300km)", km);
}

// Both differences use the same kilometres per degree. For example, 3 degrees of latitude and 4 of
// longitude give 5 * kKmPerDegree.
double homeRuleDistanceKm(int32_t lat1, int32_t lon1, int32_t lat2, int32_t lon2) {
    const double dLat = (double(lat1) - lat2) / kUnitsPerDegree * kKmPerDegree;
    const double dLon = (double(lon1) - lon2) / kUnitsPerDegree * kKmPerDegree;
    return std::hypot(dLat, dLon);
}

// A linear search returning the first match; before sorting, that is the first such point in the
// file.
int ParseDBfile::findPoint(const char* name) {
    for (int i = 0; i < pointCount_; ++i)
        if (ComparePointNames(record(i)->shortName, name, kShortNameLength) == 0) return i;
    return -1;
}

// Both errors are non-fatal. A missing home point quotes the header line, and a home point that is
// not landable quotes that point's own record.
void ParseDBfile::checkHome() {
    if (header_.flags & HDR_HOME_UNKNOWN) return;
    int home = findPoint(header_.homeName);
    if (home < 0)
        ReportErrorAbout(headerLine_.line, headerLine_.text.c_str(), false,
                         "The specified home point '%7.7s' was not defined", header_.homeName);
    else if (!(record(home)->attributes & PT_LANDABLE))
        ReportErrorAbout(homeLine_.line, homeLine_.text.c_str(), false, "The home point '%7.7s' is not 'Landable'",
                         header_.homeName);
}

void ParseDBfile::sortPoints() {
    // The airspace bytes follow the points; sorting moves only the records.
    RecordSorter sorter(area_);
    // Only the first pointCount_ records are moved, so the airspace bytes after them keep their
    // place.
    sorter.sort(pointCount_);
}
