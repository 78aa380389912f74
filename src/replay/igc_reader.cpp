#include "replay/igc_reader.h"

#include <cstdio>
#include <optional>

#include "replay/replay_support.h"
#include "replay/text_lines.h"

namespace igcreplay {
namespace {

constexpr int kReportedPerKind = 10;  // lines quoted for each kind of problem, the rest counted
constexpr double kLowestAltimeterHpa = 900, kHighestAltimeterHpa = 1100;
constexpr int kFewestTasDigits = 3, kMostTasDigits = 6;  // km/h with up to three decimals
constexpr int kFirstExtensionColumn = 36;                // after the 35 bytes of every B record
constexpr int64_t kSecondsPerDay = 86400;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// count (at most 9) decimal digits at from.
bool digits(std::string_view s, size_t from, size_t count, long* value) {
    if (from + count > s.size()) return false;
    long v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!isDigit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
    }
    *value = v;
    return true;
}

int64_t midnightOf(int day, int month, int year) { return daysFromCivil(year, month, day) * kSecondsPerDay; }

std::string lineText(long line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Each kind of problem is quoted with its line a few times; the rest are
// counted, so that a file of bad lines gives a short report.
class Problems {
public:
    explicit Problems(std::vector<std::string>* out) : out_(out) {}
    void report(long line, const std::string& what) {
        for (Kind& k : kinds_)
            if (k.what == what) {
                if (++k.count <= kReportedPerKind) out_->push_back(lineText(line, what));
                return;
            }
        kinds_.push_back(Kind{what, 1});
        out_->push_back(lineText(line, what));
    }
    void finish() {
        for (const Kind& k : kinds_)
            if (k.count > kReportedPerKind)
                out_->push_back(std::to_string(k.count - kReportedPerKind) + " more lines: " + k.what);
    }

private:
    struct Kind {
        std::string what;
        long count;
    };
    std::vector<std::string>* out_;
    std::vector<Kind> kinds_;
};

struct Extension {
    int start = 0, finish = 0;  // 1-based byte columns
};

// The extensions that the I record declares for every B record.
struct Extensions {
    std::vector<Extension> all;
    Extension tas;             // start 0: none
    long line = 0;             // of the I record
    bool checkedAgainstB = false;
};

// Reads the date of "HFDTEddmmyy" or "HFDTEDATE:ddmmyy,nn".
bool readDate(std::string_view line, int* day, int* month, int* year) {
    size_t at = 5;
    while (at < line.size() && !isDigit(line[at])) ++at;
    long d, m, y;
    if (!digits(line, at, 2, &d) || !digits(line, at + 2, 2, &m) || !digits(line, at + 4, 2, &y) || d < 1 ||
        d > 31 || m < 1 || m > 12)
        return false;
    *day = int(d);
    *month = int(m);
    *year = int(y < 80 ? 2000 + y : 1900 + y);
    return true;
}

// "I" NN and NN times SSFFCCC (start and finish columns, code). A record that
// does not say this is reported once and its extensions are ignored.
Extensions readExtensions(std::string_view line, long lineNumber, Problems& problems) {
    Extensions e;
    e.line = lineNumber;
    long count;
    bool ok = digits(line, 1, 2, &count) && line.size() >= 3 + size_t(count) * 7;
    int lastFinish = kFirstExtensionColumn - 1;
    for (long i = 0; ok && i < count; ++i) {
        long start, finish;
        const size_t at = 3 + size_t(i) * 7;
        ok = digits(line, at, 2, &start) && digits(line, at + 2, 2, &finish) && start > lastFinish &&
             finish >= start;
        if (!ok) break;
        lastFinish = int(finish);
        e.all.push_back(Extension{int(start), int(finish)});
        if (line.substr(at + 4, 3) == "TAS") e.tas = e.all.back();
    }
    if (!ok) {
        problems.report(lineNumber, "malformed I record: the B records' extensions are ignored");
        return Extensions{{}, {}, lineNumber, true};
    }
    const int tasDigits = e.tas.finish - e.tas.start + 1;
    if (e.tas.start > 0 && (tasDigits < kFewestTasDigits || tasDigits > kMostTasDigits)) {
        problems.report(lineNumber, "TAS extension of " + std::to_string(tasDigits) + " digits ignored");
        e.tas = Extension{};
    }
    return e;
}

// An extension field holds a number, possibly signed.
bool numericField(std::string_view line, const Extension& x) {
    if (size_t(x.finish) > line.size()) return false;
    for (int i = x.start - 1; i < x.finish; ++i) {
        const char c = line[size_t(i)];
        if (!isDigit(c) && !((c == '-' || c == '+') && i == x.start - 1)) return false;
    }
    return true;
}

bool extensionsFit(std::string_view line, const Extensions& ext) {
    for (const Extension& x : ext.all)
        if (!numericField(line, x)) return false;
    return true;
}

// The 35 bytes every B record has: BHHMMSSDDMMmmmNDDDMMmmmEVPPPPPGGGGG.
bool readFixedPart(std::string_view line, IgcFix* fix, int32_t* secondOfDay) {
    long hh, mm, ss, latD, latM, latT, lonD, lonM, lonT, pAlt, gAlt;
    if (line.size() < 35 || !digits(line, 1, 2, &hh) || !digits(line, 3, 2, &mm) || !digits(line, 5, 2, &ss) ||
        !digits(line, 7, 2, &latD) || !digits(line, 9, 2, &latM) || !digits(line, 11, 3, &latT) ||
        !digits(line, 15, 3, &lonD) || !digits(line, 18, 2, &lonM) || !digits(line, 20, 3, &lonT))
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
    fix->trueAirspeedKmh = -1;
    *secondOfDay = int32_t(hh * 3600 + mm * 60 + ss);
    return true;
}

double trueAirspeedOf(std::string_view line, const Extension& tas) {
    long v;
    const int width = tas.finish - tas.start + 1;
    if (tas.start == 0 || !digits(line, size_t(tas.start - 1), size_t(width), &v)) return -1;
    double scale = 1;
    for (int i = kFewestTasDigits; i < width; ++i) scale *= 10;
    return v / scale;
}

// The altimeter setting some recorders write: "HFATS:102000" or an L record
// holding "HPATS:103256" (hundredths of hPa), or "QNH:1022" (hPa).
std::optional<double> altimeterSetting(std::string_view line) {
    size_t at = std::string_view::npos;
    for (const char* key : {"HFATS", "HPATS", "HOATS", "QNH"}) {
        const size_t k = line.find(key);
        if (k != std::string_view::npos) {
            at = k + std::string_view(key).size();
            break;
        }
    }
    if (at == std::string_view::npos) return std::nullopt;
    while (at < line.size() && (line[at] == ':' || line[at] == '=' || line[at] == ' ')) ++at;
    double value = 0, scale = 0;
    size_t used = 0;
    for (; at < line.size() && used < 9; ++at, ++used) {
        const char c = line[at];
        if (c == '.' && scale == 0) {
            scale = 1;
            continue;
        }
        if (!isDigit(c)) break;
        value = value * 10 + (c - '0');
        if (scale != 0) scale *= 10;
    }
    if (used == 0) return std::nullopt;
    if (scale != 0) value /= scale;
    else if (value >= 10000) value /= 100;  // hundredths of a hectopascal
    return value;
}

// Keeps the fixes in time order, finds the midnights the flight crosses and
// refuses times that jump about.
class FixOrder {
public:
    FixOrder(std::vector<IgcFix>* fixes, Problems* problems) : fixes_(*fixes), problems_(*problems) {}

    // A date record: before the first fix it dates the flight; later, a
    // later date starts a new day.
    void date(int64_t midnight) {
        if (fixes_.empty() && !pending_) {
            midnight_ = midnight;
        } else if (midnight > midnight_) {
            midnight_ = midnight;
        }
    }

    void add(IgcFix fix, int32_t secondOfDay) {
        if (cut_) {
            problems_.report(fix.line, "B record beyond the first 24 hours ignored");
            return;
        }
        fix.time = midnight_ + secondOfDay;
        if (pending_) {
            const IgcFix held = *pending_;
            pending_.reset();
            if (fix.time > held.time && fix.time - held.time <= kMaxGapSeconds) {
                problems_.report(held.line, "recording resumes after a gap of " + duration(held.time - fixes_.back().time));
                keep(held);
            } else {
                outOfOrder(held.line);
            }
        }
        if (fixes_.empty()) {
            keep(fix);
            return;
        }
        const IgcFix& last = fixes_.back();
        if (fix.time > last.time) {
            if (fix.time - last.time <= kMaxGapSeconds)
                keep(fix);
            else
                pending_ = fix;  // a gap only if the next fix carries on from here
            return;
        }
        // Back in the day: after midnight when the step across it is short.
        const int64_t nextDay = fix.time + kSecondsPerDay;
        if (nextDay > last.time && nextDay - last.time <= kMaxGapSeconds) {
            midnight_ += kSecondsPerDay;
            fix.time = nextDay;
            keep(fix);
            return;
        }
        if (fix.time == last.time) {
            problems_.report(fix.line, "B record repeating the time before it skipped");
            return;
        }
        const size_t n = fixes_.size();
        if (n >= 2 && fix.time > fixes_[n - 2].time) {
            // The previous fix was the one out of order: it goes instead.
            outOfOrder(fixes_.back().line);
            fixes_.pop_back();
            keep(fix);
            return;
        }
        outOfOrder(fix.line);
    }

    void finish() {
        if (pending_) outOfOrder(pending_->line);
        pending_.reset();
    }

private:
    static std::string duration(int64_t s) {
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
        return text;
    }
    void outOfOrder(long line) { problems_.report(line, "B record out of time order skipped"); }
    void keep(const IgcFix& fix) {
        if (!fixes_.empty() && fix.time - fixes_.front().time > kMaxFlightSeconds) {
            cut_ = true;
            problems_.report(fix.line, "B record beyond the first 24 hours ignored");
            return;
        }
        fixes_.push_back(fix);
    }

    std::vector<IgcFix>& fixes_;
    Problems& problems_;
    int64_t midnight_ = midnightOf(1, 1, 2000);  // until a date record says otherwise
    std::optional<IgcFix> pending_;
    bool cut_ = false;
};

}  // namespace

IgcFlight readIgc(std::string_view bytes) {
    IgcFlight flight;
    TextLines lines(bytes);
    if (!lines.conversion().empty()) flight.problems.push_back(lines.conversion());
    Problems problems(&flight.problems);
    FixOrder order(&flight.fixes, &problems);
    Extensions extensions;
    std::string_view line;
    while (lines.next(&line)) {
        const long lineNumber = lines.lineNumber();
        if (line.empty()) continue;
        switch (line[0]) {
        case 'H':
        case 'L':
            if (line.substr(0, 5) == "HFDTE") {
                int d, m, y;
                if (!readDate(line, &d, &m, &y)) {
                    problems.report(lineNumber, "malformed date record skipped");
                } else {
                    order.date(midnightOf(d, m, y));
                    flight.hasDate = true;
                }
            } else if (!flight.hasAltimeterSetting) {
                if (const std::optional<double> hpa = altimeterSetting(line)) {
                    if (*hpa >= kLowestAltimeterHpa && *hpa <= kHighestAltimeterHpa) {
                        flight.hasAltimeterSetting = true;
                        flight.altimeterSettingHpa = *hpa;
                    } else {
                        problems.report(lineNumber, "altimeter setting out of range ignored");
                    }
                }
            }
            break;
        case 'I':
            extensions = readExtensions(line, lineNumber, problems);
            break;
        case 'B': {
            IgcFix fix;
            int32_t secondOfDay;
            if (!readFixedPart(line, &fix, &secondOfDay)) {
                problems.report(lineNumber, "malformed B record skipped");
                break;
            }
            if (!extensions.checkedAgainstB) {
                // The first B record shows whether the I record describes them.
                extensions.checkedAgainstB = true;
                if (!extensionsFit(line, extensions)) {
                    problems.report(extensions.line, "I record does not fit the B records: their extensions are ignored");
                    extensions.all.clear();
                    extensions.tas = Extension{};
                }
            }
            if (!extensionsFit(line, extensions)) {
                problems.report(lineNumber, "malformed B record skipped");
                break;
            }
            fix.trueAirspeedKmh = trueAirspeedOf(line, extensions.tas);
            fix.line = lineNumber;
            order.add(fix, secondOfDay);
            break;
        }
        default:
            break;
        }
    }
    order.finish();
    problems.finish();
    return flight;
}

}  // namespace igcreplay
