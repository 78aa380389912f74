#include "replay/igc_reader.h"

#include <cctype>
#include <cstdio>

#include "replay/replay_support.h"

namespace igcreplay {
namespace {

struct Extension {
    int start = 0, finish = 0;  // 1-based byte columns
};

// The extensions that the I record declares for every B record.
struct Extensions {
    std::vector<Extension> all;
    Extension tas;  // start 0: none
};

bool digits(const std::string& s, size_t from, size_t count, long* value) {
    if (from + count > s.size()) return false;
    long v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!std::isdigit((unsigned char)s[i])) return false;
        v = v * 10 + (s[i] - '0');
    }
    *value = v;
    return true;
}

// Reads the date of "HFDTEddmmyy" or "HFDTEDATE:ddmmyy,nn".
bool readDate(const std::string& line, int* day, int* month, int* year) {
    size_t at = line.find_first_of("0123456789", 5);
    long d, m, y;
    if (at == std::string::npos || !digits(line, at, 2, &d) || !digits(line, at + 2, 2, &m) ||
        !digits(line, at + 4, 2, &y) || d < 1 || d > 31 || m < 1 || m > 12)
        return false;
    *day = int(d);
    *month = int(m);
    *year = int(y < 80 ? 2000 + y : 1900 + y);
    return true;
}

Extensions readExtensions(const std::string& line) {
    Extensions e;
    long count;
    if (!digits(line, 1, 2, &count)) return e;
    for (long i = 0; i < count; ++i) {
        long start, finish;
        const size_t at = 3 + size_t(i) * 7;
        if (!digits(line, at, 2, &start) || !digits(line, at + 2, 2, &finish) || at + 7 > line.size() ||
            start < 36 || finish < start)
            break;
        e.all.push_back(Extension{int(start), int(finish)});
        if (line.compare(at + 4, 3, "TAS") == 0) e.tas = e.all.back();
    }
    return e;
}

// An extension field holds a number, possibly signed.
bool numericField(const std::string& line, const Extension& x) {
    if (size_t(x.finish) > line.size()) return false;
    for (int i = x.start - 1; i < x.finish; ++i) {
        const char c = line[size_t(i)];
        if (!std::isdigit((unsigned char)c) && !((c == '-' || c == '+') && i == x.start - 1)) return false;
    }
    return true;
}

// One B record: BHHMMSSDDMMmmmNDDDMMmmmEVPPPPPGGGGG (35 characters and extensions).
bool readFix(const std::string& line, const Extensions& ext, int64_t midnight, IgcFix* fix,
             int32_t* secondOfDay) {
    long hh, mm, ss, latD, latM, latT, lonD, lonM, lonT, pAlt, gAlt;
    if (line.size() < 35 || !digits(line, 1, 2, &hh) || !digits(line, 3, 2, &mm) ||
        !digits(line, 5, 2, &ss) || !digits(line, 7, 2, &latD) || !digits(line, 9, 2, &latM) ||
        !digits(line, 11, 3, &latT) || !digits(line, 15, 3, &lonD) || !digits(line, 18, 2, &lonM) ||
        !digits(line, 20, 3, &lonT))
        return false;
    const char ns = line[14], ew = line[23], validity = line[24];
    if (hh > 23 || mm > 59 || ss > 59 || latD > 89 || latM > 59 || lonD > 179 || lonM > 59 ||
        (ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W') || (validity != 'A' && validity != 'V'))
        return false;
    // Altitudes may be negative ("-0012"); anything else there is malformed.
    auto altitude = [&](size_t at, long* v) {
        if (line[at] == '-') {
            if (!digits(line, at + 1, 4, v)) return false;
            *v = -*v;
            return true;
        }
        return digits(line, at, 5, v);
    };
    if (!altitude(25, &pAlt) || !altitude(30, &gAlt)) return false;
    fix->latThousandths = int32_t((latD * 60 + latM) * 1000 + latT) * (ns == 'S' ? -1 : 1);
    fix->lonThousandths = int32_t((lonD * 60 + lonM) * 1000 + lonT) * (ew == 'W' ? -1 : 1);
    fix->latitude = fix->latThousandths * 6;
    fix->longitude = fix->lonThousandths * 6;
    fix->valid3D = validity == 'A';
    fix->pressureAltitude = int32_t(pAlt);
    fix->gnssAltitude = int32_t(gAlt);
    for (const Extension& x : ext.all)
        if (!numericField(line, x)) return false;
    fix->trueAirspeedKmh = -1;
    const Extension& tas = ext.tas;
    if (tas.start > 0) {
        long v;
        const int width = tas.finish - tas.start + 1;
        if (!digits(line, size_t(tas.start - 1), size_t(width), &v)) return false;
        double scale = 1;
        for (int i = 3; i < width; ++i) scale *= 10;
        fix->trueAirspeedKmh = v / scale;
    }
    *secondOfDay = int32_t(hh * 3600 + mm * 60 + ss);
    fix->time = midnight + *secondOfDay;
    return true;
}

std::string problem(long lineNumber, const char* what) {
    char text[80];
    std::snprintf(text, sizeof text, "line %ld: %s", lineNumber, what);
    return text;
}

int64_t midnightOf(int day, int month, int year) { return daysFromCivil(year, month, day) * 86400; }

}  // namespace

IgcFlight readIgc(std::string_view text) {
    IgcFlight flight;
    Extensions extensions;
    int64_t midnight = midnightOf(1, 1, 2000);  // until the date header says otherwise
    int32_t lastSecondOfDay = -1;
    std::string line;
    long lineNumber = 0;
    std::vector<long> fixLines;  // line number of each kept fix
    while (!text.empty()) {
        const size_t end = text.find('\n');
        line.assign(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("HFDTE", 0) == 0) {
            int d, m, y;
            if (readDate(line, &d, &m, &y) && flight.fixes.empty()) {
                midnight = midnightOf(d, m, y);
                flight.hasDate = true;
            } else if (!readDate(line, &d, &m, &y)) {
                flight.problems.push_back(problem(lineNumber, "malformed date record skipped"));
            }
        } else if (line.rfind("I", 0) == 0) {
            extensions = readExtensions(line);
        } else if (line.rfind("B", 0) == 0) {
            IgcFix fix;
            int32_t secondOfDay;
            if (!readFix(line, extensions, midnight, &fix, &secondOfDay)) {
                flight.problems.push_back(problem(lineNumber, "malformed B record skipped"));
                continue;
            }
            // A time more than 12 hours earlier than the last one: the next UTC day.
            if (lastSecondOfDay >= 0 && secondOfDay < lastSecondOfDay - 43200) {
                midnight += 86400;
                fix.time += 86400;
            }
            if (!flight.fixes.empty() && fix.time <= flight.fixes.back().time) {
                const size_t n = flight.fixes.size();
                if (n >= 2 && fix.time < flight.fixes[n - 1].time && fix.time > flight.fixes[n - 2].time) {
                    // The previous fix was the one out of order: it goes instead.
                    flight.problems.push_back(
                        problem(fixLines.back(), "B record out of time order skipped"));
                    flight.fixes.pop_back();
                    fixLines.pop_back();
                } else {
                    flight.problems.push_back(problem(lineNumber, "B record out of time order skipped"));
                    continue;
                }
            }
            lastSecondOfDay = secondOfDay;
            flight.fixes.push_back(fix);
            fixLines.push_back(lineNumber);
        }
    }
    return flight;
}

}  // namespace igcreplay
