#include "replay/flight_track.h"

#include <algorithm>
#include <cmath>

#include "core/atmosphere.h"

namespace igcreplay {
namespace {

constexpr double kMaxGroundSpeedKmh = 400;   // faster from both neighbours: the fix is off the track
constexpr double kMaxVerticalMps = 40;       // the same for altitude
constexpr double kMaxTrueAirspeedKmh = 400;  // a TAS extension beyond this is no reading
constexpr double kMaxIndicatedKmh = 300;     // above any glider's never-exceed speed; the pitot reads to 326
constexpr double kMaxClimbMps = 10;
// The vario channel holds ±22.87 m/s at sea level, less in thinner air (the
// instrument scales by its density factor, which at 15 °C is the pressure
// ratio); a margin keeps clear of the end.
constexpr double kVarioRangeMps = 22.87;
constexpr double kVarioMargin = 0.8;
constexpr double kLowestAltitudeM = -300, kHighestAltitudeM = 20000;
constexpr int64_t kHalfWindow = 2;  // speeds and climbs over 4 s centred on the second
// Without a recorded airspeed the ground speed stands in for it, averaged over
// about one thermalling circle: in a circle the wind adds to the ground speed
// on one side and takes as much away on the other, so the average holds the
// steady airspeed a circling glider flies (and the wind is left for the
// instrument to find).
constexpr int64_t kAirspeedHalfWindow = 15;
constexpr double kKnotsPerKmh = 1 / 1.852;
// The steps of a fix's velocity: the recording's own fix spacing, at least
// 2 s (a 1 s step would pass on the fixes' noise fourfold) and at most 8 s
// (over a gap the path between fixes is a straight guess anyway).
constexpr int kFewestStepSeconds = 2, kMostStepSeconds = 8;
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerUnit = kPi / 180.0 / 360000.0;  // 1/100 arc-second
constexpr double kEarthRadiusM = 6371000.0;

double densityRatio(double altitudeM) {
    const double base = 1 - 2.25577e-5 * altitudeM;
    return base > 0 ? std::pow(base, 4.2559) : 1;
}

// The two atmosphere factors a second needs, from a table in 10 m steps over
// the altitudes the sensors take (linear between steps: within 1e-7).
class Atmosphere {
public:
    Atmosphere() {
        for (size_t i = 0; i < kSteps; ++i) {
            const double h = kLowestAltitudeM + double(i) * kStepM;
            pressure_[i] = standardPressureRatio(h);
            rootDensity_[i] = std::sqrt(densityRatio(h));
        }
    }
    void at(double altitudeM, double* pressure, double* rootDensity) const {
        const double x = std::clamp((altitudeM - kLowestAltitudeM) / kStepM, 0.0, double(kSteps - 1) - 1e-9);
        const size_t i = size_t(x);
        const double f = x - double(i);
        *pressure = pressure_[i] + (pressure_[i + 1] - pressure_[i]) * f;
        *rootDensity = rootDensity_[i] + (rootDensity_[i + 1] - rootDensity_[i]) * f;
    }

private:
    static constexpr double kStepM = 10;
    static constexpr size_t kSteps = size_t((kHighestAltitudeM - kLowestAltitudeM) / kStepM) + 1;
    double pressure_[kSteps];
    double rootDensity_[kSteps];
};

struct Position {
    double lat, lon;  // 1/100 arc-second
};

// East and north displacement in metres, flat over the few seconds compared
// (cosLat: of the latitude there).
void displacement(Position a, Position b, double cosLat, double* east, double* north) {
    double dLon = b.lon - a.lon;
    if (dLon > 180 * 360000.0) dLon -= 360 * 360000.0;
    if (dLon < -180 * 360000.0) dLon += 360 * 360000.0;
    *east = dLon * kRadiansPerUnit * kEarthRadiusM * cosLat;
    *north = (b.lat - a.lat) * kRadiansPerUnit * kEarthRadiusM;
}

double distanceM(Position a, Position b, double cosLat) {
    double e, n;
    displacement(a, b, cosLat, &e, &n);
    return std::sqrt(e * e + n * n);
}

double distanceM(Position a, Position b) { return distanceM(a, b, std::cos((a.lat + b.lat) / 2 * kRadiansPerUnit)); }

// The altitude the sensors follow: the pressure altitude, or the GNSS
// altitude from a recorder without a pressure sensor (all zero).
bool hasPressureAltitude(const std::vector<IgcFix>& fixes) {
    for (const IgcFix& f : fixes)
        if (f.pressureAltitude != 0) return true;
    return false;
}

// A fix too far from another for the time between them.
bool implausible(const IgcFix& a, const IgcFix& b, bool pressure) {
    const double seconds = double(b.time - a.time);
    const double metres = distanceM({double(a.latitude), double(a.longitude)}, {double(b.latitude), double(b.longitude)});
    const double climb = pressure ? b.pressureAltitude - a.pressureAltitude : b.gnssAltitude - a.gnssAltitude;
    return metres / seconds * 3.6 > kMaxGroundSpeedKmh || std::fabs(climb) / seconds > kMaxVerticalMps;
}

std::string kmhText(double kmh) { return std::to_string(long(std::lround(kmh))) + " km/h"; }

// Per-second samples of the track, interpolated between the good fixes.
struct Samples {
    std::vector<Position> position;
    std::vector<double> cosLat;  // of the good fix before: latitude hardly moves in a second
    std::vector<double> altitude;
    std::vector<double> trueAirspeed;  // < 0: none
    std::vector<int> fixSpacing;       // seconds between the good fixes around the second

    double speedKmh(size_t i) const {
        const size_t from = i >= size_t(kHalfWindow) ? i - size_t(kHalfWindow) : 0;
        const size_t to = std::min(position.size() - 1, i + size_t(kHalfWindow));
        return to > from ? distanceM(position[from], position[to], cosLat[i]) / double(to - from) * 3.6 : 0;
    }
    double trackDeg(size_t i) const {
        const size_t from = i >= size_t(kHalfWindow) ? i - size_t(kHalfWindow) : 0;
        const size_t to = std::min(position.size() - 1, i + size_t(kHalfWindow));
        double e, n;
        displacement(position[from], position[to], cosLat[i], &e, &n);
        if (e == 0 && n == 0) return 0;
        const double deg = std::atan2(e, n) * 180 / kPi;
        return deg < 0 ? deg + 360 : deg;
    }
    // Ground velocity at second i (m/s east and north) by the five-point
    // derivative over steps of `step` seconds: exact while the path bends
    // like a polynomial of degree four, so a circle flown in 20 s and
    // recorded every 4 s keeps 96% of its speed (a plain chord across the
    // neighbouring fixes keeps 83%, and the circling wind estimate, which
    // compares ground speed with airspeed, sees the difference as error).
    // Near the ends of the recording it falls back to the chord.
    bool velocity(size_t i, size_t step, double* east, double* north) const {
        if (i < 2 * step || i + 2 * step >= position.size()) return false;
        double e1, n1, e2, n2;
        displacement(position[i - step], position[i + step], cosLat[i], &e1, &n1);
        displacement(position[i - 2 * step], position[i + 2 * step], cosLat[i], &e2, &n2);
        *east = (8 * e1 - e2) / (12.0 * double(step));
        *north = (8 * n1 - n2) / (12.0 * double(step));
        return true;
    }
    double climbMps(size_t i) const {
        const size_t from = i >= size_t(kHalfWindow) ? i - size_t(kHalfWindow) : 0;
        const size_t to = std::min(altitude.size() - 1, i + size_t(kHalfWindow));
        return to > from ? (altitude[to] - altitude[from]) / double(to - from) : 0;
    }
};

Samples sample(const std::vector<const IgcFix*>& good, int64_t first, size_t count, bool pressure) {
    Samples s;
    s.position.resize(count);
    s.cosLat.resize(count);
    s.altitude.resize(count);
    s.trueAirspeed.resize(count);
    s.fixSpacing.resize(count);
    auto altitudeOf = [&](const IgcFix* f) { return double(pressure ? f->pressureAltitude : f->gnssAltitude); };
    auto tasOf = [](const IgcFix* f) {
        return f->trueAirspeedKmh > 0 && f->trueAirspeedKmh <= kMaxTrueAirspeedKmh ? f->trueAirspeedKmh : -1;
    };
    size_t k = 0;  // good[k] is the last good fix at or before the second
    double cosLat = std::cos(good[0]->latitude * kRadiansPerUnit);
    for (size_t i = 0; i < count; ++i) {
        const int64_t t = first + int64_t(i);
        if (k + 1 < good.size() && good[k + 1]->time <= t) {
            while (k + 1 < good.size() && good[k + 1]->time <= t) ++k;
            cosLat = std::cos(good[k]->latitude * kRadiansPerUnit);
        }
        s.cosLat[i] = cosLat;
        const IgcFix* a = good[k];
        const IgcFix* b = k + 1 < good.size() ? good[k + 1] : a;
        double share = 0;
        if (b->time > a->time && t > a->time) share = std::min(1.0, double(t - a->time) / double(b->time - a->time));
        if (t < a->time) b = a;  // before the first good fix: hold it
        double dLon = double(b->longitude) - a->longitude;
        if (dLon > 180 * 360000.0) dLon -= 360 * 360000.0;
        if (dLon < -180 * 360000.0) dLon += 360 * 360000.0;
        s.position[i] = {a->latitude + (double(b->latitude) - a->latitude) * share, a->longitude + dLon * share};
        s.altitude[i] = altitudeOf(a) + (altitudeOf(b) - altitudeOf(a)) * share;
        const double ta = tasOf(a), tb = tasOf(b);
        s.trueAirspeed[i] = ta >= 0 && tb >= 0 ? ta + (tb - ta) * share : std::max(ta, tb);
        s.fixSpacing[i] = int(std::max<int64_t>(1, b->time - a->time));
    }
    return s;
}

}  // namespace

double indicatedFromTrueKmh(double trueKmh, double pressureAltitudeM) {
    return trueKmh * std::sqrt(densityRatio(pressureAltitudeM));
}

FlightTrack::FlightTrack(const IgcFlight& flight, std::vector<std::string>* problems) {
    const std::vector<IgcFix>& all = flight.fixes;
    if (all.empty()) return;
    const bool pressure = hasPressureAltitude(all);

    std::vector<const IgcFix*> valid;
    for (const IgcFix& f : all)
        if (f.valid3D) valid.push_back(&f);
    // A fix that no glider could reach from the fix before and leave for the
    // one after (with those two in reach of each other) is a bad reading.
    std::vector<bool> offTrack(valid.size(), false);
    for (size_t k = 0; k < valid.size(); ++k) {
        const bool hasBefore = k > 0, hasAfter = k + 1 < valid.size();
        const bool fromBefore = hasBefore && implausible(*valid[k - 1], *valid[k], pressure);
        const bool toAfter = hasAfter && implausible(*valid[k], *valid[k + 1], pressure);
        bool bad;
        if (hasBefore && hasAfter)
            bad = fromBefore && toAfter && !implausible(*valid[k - 1], *valid[k + 1], pressure);
        else if (hasBefore)
            bad = fromBefore;
        else
            bad = toAfter && k + 2 < valid.size() && !implausible(*valid[k + 1], *valid[k + 2], pressure);
        if (bad) {
            offTrack[k] = true;
            const IgcFix& n = hasBefore ? *valid[k - 1] : *valid[k + 1];
            const double kmh = distanceM({double(n.latitude), double(n.longitude)},
                                         {double(valid[k]->latitude), double(valid[k]->longitude)}) /
                               std::fabs(double(valid[k]->time - n.time)) * 3.6;
            problems->push_back("line " + std::to_string(valid[k]->line) + ": fix off the track left out (" +
                                kmhText(kmh) + " from line " + std::to_string(n.line) + ")");
        }
    }
    std::vector<const IgcFix*> good;
    for (size_t k = 0; k < valid.size(); ++k)
        if (!offTrack[k]) good.push_back(valid[k]);

    first_ = all.front().time;
    const size_t count = size_t(all.back().time - first_ + 1);
    seconds_.resize(count);
    if (good.empty()) {
        // Nothing valid to fly by: the altitude of the first record, at rest.
        const double alt = pressure ? all.front().pressureAltitude : all.front().gnssAltitude;
        for (SensorSecond& s : seconds_) s = {std::clamp(alt, kLowestAltitudeM, kHighestAltitudeM), 0, 0};
        for (const IgcFix& f : all) fixes_.push_back({&f, 0, 0});
        return;
    }
    const Samples samples = sample(good, first_, count, pressure);
    std::vector<double> speedSums(count + 1, 0.0);  // prefix sums of the ground speed
    for (size_t i = 0; i < count; ++i) speedSums[i + 1] = speedSums[i] + samples.speedKmh(i);
    auto averageSpeed = [&](size_t i) {
        const size_t from = i >= size_t(kAirspeedHalfWindow) ? i - size_t(kAirspeedHalfWindow) : 0;
        const size_t to = std::min(count - 1, i + size_t(kAirspeedHalfWindow));
        return (speedSums[to + 1] - speedSums[from]) / double(to - from + 1);
    };
    static const Atmosphere atmosphere;
    for (size_t i = 0; i < count; ++i) {
        const double alt = std::clamp(samples.altitude[i], kLowestAltitudeM, kHighestAltitudeM);
        const double trueKmh = samples.trueAirspeed[i] >= 0 ? samples.trueAirspeed[i] : averageSpeed(i);
        double pressureFactor, rootDensity;
        atmosphere.at(alt, &pressureFactor, &rootDensity);
        const double climbLimit = std::min(kMaxClimbMps, kVarioMargin * kVarioRangeMps * pressureFactor);
        seconds_[i] = {alt, std::clamp(trueKmh * rootDensity, 0.0, kMaxIndicatedKmh),
                       std::clamp(samples.climbMps(i), -climbLimit, climbLimit)};
    }
    size_t k = 0;
    for (const IgcFix& f : all) {
        while (k < valid.size() && valid[k]->time < f.time) ++k;
        if (f.valid3D && k < valid.size() && valid[k] == &f && offTrack[k]) continue;
        const size_t i = size_t(f.time - first_);
        const size_t step = size_t(std::clamp(samples.fixSpacing[i], kFewestStepSeconds, kMostStepSeconds));
        double east, north;
        if (!samples.velocity(i, step, &east, &north)) {
            fixes_.push_back({&f, samples.speedKmh(i) * kKnotsPerKmh, samples.trackDeg(i)});
            continue;
        }
        double track = std::atan2(east, north) * 180 / kPi;
        if (track < 0) track += 360;
        if (east == 0 && north == 0) track = 0;
        fixes_.push_back({&f, std::hypot(east, north) * 3.6 * kKnotsPerKmh, track});
    }
}

}  // namespace igcreplay
