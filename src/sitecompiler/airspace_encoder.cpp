/*
 * Converts one parsed OpenAir airspace into the instrument's packed form, and joins many into one
 * checksummed block. encodeAirspace walks the outline parts, projecting each position through
 * mapPointOf to 16-bit map units around a reference point and feeding OutlineBuilder, which
 * collects polyline runs and conic elements and tracks a bounding box. addArc decides for each arc
 * piece between a conic and sampled points. The fixed-size entry then receives name, limits, the
 * box with its margin, element count and type. buildAirspaceBlock lays out header, entry table and
 * element area, patches each entry's element offset and ends with an XOR check byte.
 */
#include "sitecompiler/airspace_encoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/navstruc.h"
#include "core/mathpak.h"
#include "sitecompiler/text_encoding.h"
#include "navdata/pointrecord.h"

namespace ndbc {
namespace {

constexpr double kEarthRadiusMetres = 6371000.0;
constexpr double kDegToRad = M_PI / 180.0;
constexpr double kMapUnitMetres = 40.96;

// Little-endian 16-bit store of the low 16 bits, so negative map coordinates go out as two's
// complement.
void put16(uint8_t* p, int v) {
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t((v >> 8) & 0xFF);
}
void put32(uint8_t* p, int64_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t((v >> (8 * i)) & 0xFF);
}

// fmod keeps the sign, so -30 becomes 330 and 720 becomes 0.
double normaliseDegrees(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Largest radial distance, as a fraction of the radius, between a circular
// arc of the span and the quarter ellipse the instrument draws for a conic
// through its ends with the control point on the bisector.
double conicDeviation(double spanDeg) {
    // Unit circle with the span centred on the x axis; k is where the tangents at the two ends
    // meet. The drawn curve is c + u cos t + v sin t, which gives s at t = 0 and e at t = 90
    // degrees. For a 90-degree span c is the origin and u, v are orthogonal unit vectors, so the
    // curve is the circle itself and the result is 0.
    double h = spanDeg * kDegToRad / 2;
    double sx = std::cos(h), sy = -std::sin(h), ex = std::cos(h), ey = std::sin(h);
    double kx = 1 / std::cos(h), ky = 0;
    double cx = sx + ex - kx, cy = sy + ey - ky;
    double ux = kx - ex, uy = ky - ey, vx = kx - sx, vy = ky - sy;
    double worst = 0;
    // The quarter ellipse is checked at 33 evenly spaced samples, so the result is a sampled
    // maximum.
    for (int i = 0; i <= 32; ++i) {
        double t = i * (M_PI / 2) / 32;
        double px = cx + ux * std::cos(t) + vx * std::sin(t);
        double py = cy + uy * std::cos(t) + vy * std::sin(t);
        worst = std::max(worst, std::fabs(std::hypot(px, py) - 1));
    }
    return worst;
}

double distanceMetres(GeoPoint a, GeoPoint b) {
    return sphericalDistanceKm(LatLon{a.lat, a.lon}, LatLon{b.lat, b.lon}) * 1000.0;
}
double courseDeg(GeoPoint a, GeoPoint b) { return initialCourseDeg(LatLon{a.lat, a.lon}, LatLon{b.lat, b.lon}); }

// The outline while it is built: polyline points and conics in map units.
class OutlineBuilder {
public:
    OutlineBuilder(const EncodeOptions& options) : opt_(options) {}

    // Adds a polyline point. The box grows even when the point is skipped as a repeat of the
    // previous point, or, right after a conic, of that conic's end. Returns false only when the
    // position cannot be mapped.
    bool point(GeoPoint g) {
        MapPoint p;
        if (!mapPointOf(g, opt_.reference, &p)) return false;
        extend(p);
        if (!run_.empty() && same(run_.back(), p)) return true;
        if (run_.empty() && haveCurrent_ && same(current_, p)) return true;
        run_.push_back(p);
        current_ = p;
        haveCurrent_ = true;
        if (!haveFirst_) {
            first_ = p;
            haveFirst_ = true;
        }
        return true;
    }

    bool conic(GeoPoint gs, GeoPoint ge, GeoPoint gk) {
        MapPoint s, e, k;
        if (!mapPointOf(gs, opt_.reference, &s) || !mapPointOf(ge, opt_.reference, &e) ||
            !mapPointOf(gk, opt_.reference, &k))
            return false;
        extend(s);
        extend(e);
        // A conic whose ends share a map point would be empty, so it becomes two points, the
        // second then dropped as a repeat.
        if (same(s, e)) return point(gs) && point(ge);
        // The conic element carries its own start, so a run ending on that point loses it. The run
        // is flushed first so that elements stay in outline order.
        if (!run_.empty() && same(run_.back(), s)) run_.pop_back();
        flushRun();
        uint8_t el[kConicElementLength];
        // Header word: element type in the top 4 bits, byte length in the low 12.
        put16(el, (kElementConic << 12) | kConicElementLength);
        putPoint(el + 2, s);
        putPoint(el + 6, e);
        putPoint(el + 10, k);
        elements_.insert(elements_.end(), el, el + kConicElementLength);
        ++count_;
        ++conics_;
        if (!haveFirst_) {
            first_ = s;
            haveFirst_ = true;
        }
        current_ = e;
        haveCurrent_ = true;
        return true;
    }

    // A point on a circle that the arc passes (for the bounding box only).
    bool boxPoint(GeoPoint g) {
        MapPoint p;
        if (!mapPointOf(g, opt_.reference, &p)) return false;
        extend(p);
        return true;
    }

    // Closes the outline; false when it has too few points.
    bool finish() {
        // The closing point is dropped when it repeats the first, since the outline is closed
        // anyway, unless that would leave no point at all. A conic counts as two points in the
        // final test, so one conic plus one point passes, as does a full circle of four conics.
        if (!run_.empty() && haveFirst_ && same(run_.back(), first_) && (points_ + run_.size() > 1 || conics_ > 0))
            run_.pop_back();
        flushRun();
        return points_ + 2 * conics_ >= 3;
    }

    const std::vector<uint8_t>& elements() const { return elements_; }
    int count() const { return count_; }
    MapPoint boxMin() const { return boxMin_; }
    MapPoint boxMax() const { return boxMax_; }

private:
    static bool same(MapPoint a, MapPoint b) { return a.x == b.x && a.y == b.y; }
    static void putPoint(uint8_t* p, MapPoint m) {
        put16(p, m.x);
        put16(p + 2, m.y);
    }
    void extend(MapPoint p) {
        if (!haveBox_) {
            boxMin_ = boxMax_ = p;
            haveBox_ = true;
        }
        boxMin_.x = std::min(boxMin_.x, p.x);
        boxMin_.y = std::min(boxMin_.y, p.y);
        boxMax_.x = std::max(boxMax_.x, p.x);
        boxMax_.y = std::max(boxMax_.y, p.y);
    }
    void flushRun() {
        // Runs longer than one element allows are split, so a run of kMaxRun + 1 points gives one
        // full element and one of a single point; each element is 2 header bytes plus 4 per point.
        constexpr size_t kMaxRun = (kMaxElementLength - 2) / 4;
        for (size_t at = 0; at < run_.size(); at += kMaxRun) {
            size_t n = std::min(kMaxRun, run_.size() - at);
            size_t start = elements_.size();
            elements_.resize(start + 2 + 4 * n);
            put16(&elements_[start], (kElementPolyline << 12) | int(2 + 4 * n));
            for (size_t i = 0; i < n; ++i) putPoint(&elements_[start + 2 + 4 * i], run_[at + i]);
            ++count_;
        }
        points_ += run_.size();
        run_.clear();
    }

    // Held by reference, so the options must outlive the builder.
    const EncodeOptions& opt_;
    std::vector<MapPoint> run_;
    std::vector<uint8_t> elements_;
    int count_ = 0;
    size_t points_ = 0;
    int conics_ = 0;
    // first_ is the outline's first point, for the closing test in finish; current_ is the last
    // point or conic end, used to skip a repeated point after a conic.
    MapPoint first_{}, current_{};
    bool haveFirst_ = false, haveCurrent_ = false;
    MapPoint boxMin_{}, boxMax_{};
    bool haveBox_ = false;
};

// An arc from bearing a to bearing b (compass degrees) around a centre, cut
// into pieces of at most 90 degrees: conics where the instrument's drawing of
// a conic stays within the tolerance, else polylines.
bool addArc(OutlineBuilder& out, const EncodeOptions& opt, GeoPoint centre, double radius, double a, double b,
            bool clockwise, GeoPoint start, GeoPoint end, bool fullCircle) {
    // Bearings far from 0..360 would stall the stepping below.
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    a = normaliseDegrees(a);
    b = normaliseDegrees(b);
    // The span runs in the direction of travel: clockwise from 350 to 10 gives 20, and
    // counter-clockwise from 10 to 350 also gives 20. Equal bearings give 0 unless fullCircle
    // forces 360.
    double span = clockwise ? normaliseDegrees(b - a) : normaliseDegrees(a - b);
    if (fullCircle) span = 360.0;
    // A zero-length arc is just its two end points.
    if (span < 1e-9) return out.point(start) && out.point(end);
    const double dir = clockwise ? 1.0 : -1.0;
    double done = 0;
    GeoPoint pieceStart = start;
    while (done < span - 1e-9) {
        double piece = std::min(90.0, span - done);
        // t0 and t1 may leave 0..360 (for example 350 + 20 = 370); destination accepts any
        // bearing.
        double t0 = a + dir * done, t1 = a + dir * (done + piece);
        bool last = done + piece >= span - 1e-9;
        // The last piece ends exactly on the given end point, so rounding in destination leaves no
        // gap.
        GeoPoint pieceEnd = last ? end : destination(centre, t1, radius);
        // Conic ends alone do not bound the bulge of an arc, so the circle's points at each
        // multiple of 90 degrees from t0 up to t1 go into the box.
        for (double q = std::ceil(std::min(t0, t1) / 90.0) * 90.0; q < std::max(t0, t1); q += 90.0)
            if (!out.boxPoint(destination(centre, q, radius))) return false;
        // A full quarter is always a conic, since its deviation is 0; a shorter piece needs its
        // deviation times the radius within arcToleranceMetres.
        if (piece >= 90.0 - 1e-9 || conicDeviation(piece) * radius <= opt.arcToleranceMetres) {
            // The control point is where the tangents at the piece's ends meet: on the bisector at
            // radius / cos(half the piece), about 1.414 times the radius for 90 degrees.
            GeoPoint control = destination(centre, t0 + dir * piece / 2, radius / std::cos(piece / 2 * kDegToRad));
            if (!out.conic(pieceStart, pieceEnd, control)) return false;
        } else {
            // Largest angle whose chord stays within the tolerance: r(1 - cos(step/2)) =
            // tolerance. Example: r = 1000 m with tolerance 10 m gives 2 acos(0.99), about 16.2
            // degrees, so a 40-degree piece becomes n = 3 chords. A tolerance at or above the
            // radius gives 180 degrees, and steps under 0.5 degrees are raised to 0.5.
            double step = 2 * std::acos(std::max(0.0, 1 - opt.arcToleranceMetres / radius)) / kDegToRad;
            int n = std::max(1, int(std::ceil(piece / std::max(step, 0.5))));
            if (!out.point(pieceStart)) return false;
            for (int i = 1; i < n; ++i)
                if (!out.point(destination(centre, t0 + dir * piece * i / n, radius))) return false;
            if (!out.point(pieceEnd)) return false;
        }
        pieceStart = pieceEnd;
        done += piece;
    }
    return true;
}

}  // namespace

// Great-circle destination on a sphere of kEarthRadiusMetres, with positions in kUnitsPerDegree
// units; the longitude comes back within -180..180 and both coordinates are rounded to whole
// units.
GeoPoint destination(GeoPoint centre, double bearingDeg, double metres) {
    double phi1 = centre.lat / kUnitsPerDegree * kDegToRad;
    double lambda1 = centre.lon / kUnitsPerDegree * kDegToRad;
    double theta = bearingDeg * kDegToRad;
    double delta = metres / kEarthRadiusMetres;
    double phi2 = std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                          std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    double lon = lambda2 / kDegToRad;
    if (lon > 180) lon -= 360;
    if (lon < -180) lon += 360;
    return GeoPoint{int32_t(std::lround(phi2 / kDegToRad * kUnitsPerDegree)),
                    int32_t(std::lround(lon * kUnitsPerDegree))};
}

bool mapPointOf(GeoPoint pos, GeoPoint reference, MapPoint* out) {
    // Longitudes count the short way round from the reference, across 180 degrees.
    constexpr int32_t kHalfTurn = 180 * 360000, kFullTurn = 360 * 360000;
    int32_t lon = pos.lon;
    if (int64_t(lon) - reference.lon > kHalfTurn) lon -= kFullTurn;
    if (int64_t(lon) - reference.lon < -kHalfTurn) lon += kFullTurn;
    FlatXY f = latLonToFlat(LatLon{pos.lat, lon}, LatLon{reference.lat, reference.lon});
    // BIG_AMNT from latLonToFlat marks a position it could not project.
    if (f.x == BIG_AMNT || f.y == BIG_AMNT) return false;
    // Rounds to the nearest 4096 flat units, halves upward: 6144 gives 2, 2047 gives 0, and -2049
    // gives -1 through the arithmetic shift.
    int32_t x = (f.x + 2048) >> 12, y = (f.y + 2048) >> 12;
    // A point outside the 16-bit map range fails, and the caller reports it as too far from the
    // reference.
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
    *out = MapPoint{int16_t(x), int16_t(y)};
    return true;
}

bool encodeAirspace(const OpenAirSpace& src, const EncodeOptions& options, EncodedAirspace* out,
                    std::string* reason) {
    OutlineBuilder outline(options);
    if (src.parts.empty()) {
        *reason = "no boundary";
        return false;
    }
    for (const OutlinePart& part : src.parts) {
        bool ok = true;
        if (part.kind == OutlinePart::Point) {
            ok = outline.point(part.point);
        } else if (part.kind == OutlinePart::Circle) {
            // A circle is traced clockwise from its north point back to it, forced to a full turn
            // since equal start and end would give a zero span.
            GeoPoint north = destination(part.centre, 0, part.radiusMetres);
            ok = addArc(outline, options, part.centre, part.radiusMetres, 0, 360, true, north, north, true);
        } else if (part.hasEndPoints) {
            // The radius runs from the centre to the start point; the end point gives only its
            // bearing and the exact end.
            double radius = distanceMetres(part.centre, part.start);
            ok = radius > 1 && addArc(outline, options, part.centre, radius, courseDeg(part.centre, part.start),
                                      courseDeg(part.centre, part.end), part.clockwise, part.start, part.end, false);
            // With a radius of 1 m or less the arc collapses to a straight segment between its end
            // points.
            if (radius <= 1) ok = outline.point(part.start) && outline.point(part.end);
        } else {
            GeoPoint s = destination(part.centre, part.startBearing, part.radiusMetres);
            GeoPoint e = destination(part.centre, part.endBearing, part.radiusMetres);
            // Bearings a whole number of turns apart but not equal, such as 0 and 360, mean a full
            // circle; equal bearings give an empty arc.
            bool full = normaliseDegrees(part.endBearing - part.startBearing) < 1e-9 &&
                        part.endBearing != part.startBearing;
            ok = addArc(outline, options, part.centre, part.radiusMetres, part.startBearing, part.endBearing,
                        part.clockwise, s, e, full);
        }
        // Any failure inside the loop gets this one reason.
        if (!ok) {
            *reason = "too far from the reference point";
            return false;
        }
    }
    if (!outline.finish()) {
        *reason = "boundary of fewer than 3 points";
        return false;
    }
    // The count must fit the single byte at entry offset 30.
    if (outline.count() > 255) {
        *reason = "more than 255 boundary elements";
        return false;
    }
    out->name = src.name;
    // The name, or the class when the name is blank, is zero-padded, and an empty result shows as
    // '?'.
    std::string display = toDisplayText(trimBlanks(src.name).empty() ? src.cls : src.name);
    std::memset(out->entry, 0, sizeof out->entry);
    std::memcpy(out->entry, display.data(), std::min(display.size(), size_t(kAirspaceNameLength)));
    if (out->entry[0] == 0) out->entry[0] = '?';
    // Entry layout: floor at 12, ceiling at 16, box at 20 to 27, element offset at 28 (set by
    // buildAirspaceBlock), element count at 30, type at 31.
    std::memcpy(out->entry + 12, src.floor, 4);
    std::memcpy(out->entry + 16, src.ceiling, 4);
    // Example: a 100 m margin is ceil(100 / 40.96) = 3 map units on each side, with the result
    // clamped to the 16-bit range.
    int margin = int(std::ceil(options.boxMarginMetres / kMapUnitMetres));
    auto clamp16 = [](int v) { return std::clamp(v, -32768, 32767); };
    MapPoint lo = outline.boxMin(), hi = outline.boxMax();
    put16(out->entry + 20, clamp16(lo.x - margin));
    put16(out->entry + 22, clamp16(lo.y - margin));
    put16(out->entry + 24, clamp16(hi.x + margin));
    put16(out->entry + 26, clamp16(hi.y + margin));
    out->entry[30] = uint8_t(outline.count());
    int type = airspaceTypeOf(src.typeWord);
    if (type == 0) type = airspaceTypeOf(src.cls);
    out->entry[31] = uint8_t(type & 0x7F);  // OpenAir outlines are closed
    out->elements = outline.elements();
    out->elementCount = outline.count();
    // Distance from the reference, the map origin, to the box without its margin; it is 0 when the
    // box contains the origin. Example: x from 100 to 200 and y from -50 to 50 give dx = 100 and
    // dy = 0, so 4.096 km.
    double dx = std::max({0, int(lo.x), -int(hi.x)}), dy = std::max({0, int(lo.y), -int(hi.y)});
    out->distanceKm = std::hypot(dx, dy) * kMapUnitMetres / 1000.0;
    return true;
}

size_t airspaceBlockSize(const std::vector<const EncodedAirspace*>& list) {
    // The extra byte is the check byte that buildAirspaceBlock writes last.
    size_t size = kAirspaceHeaderSize + 1;
    for (const EncodedAirspace* a : list) size += a->size();
    return size;
}

// Checks that each airspace's elements start at an offset that fits the 16-bit entry field; the
// last one may end beyond it. Example: sizes 40000, 30000 and 10 start at 0, 40000 and 70000, so
// the third fails.
bool elementOffsetsFit(const std::vector<const EncodedAirspace*>& list) {
    size_t offset = 0;
    for (const EncodedAirspace* a : list) {
        if (offset > 0xFFFF) return false;
        offset += a->elements.size();
    }
    return true;
}

std::vector<uint8_t> buildAirspaceBlock(GeoPoint reference, const std::vector<const EncodedAirspace*>& list) {
    // An empty vector means the offsets or the entry count would not fit 16 bits.
    if (!elementOffsetsFit(list) || list.size() > 0xFFFF) return {};
    size_t length = airspaceBlockSize(list);
    std::vector<uint8_t> block(length, 0);
    size_t table = kAirspaceHeaderSize;
    size_t elementArea = table + list.size() * kAirspaceEntrySize;
    // Header: magic at 0, total length at 4, reference latitude and longitude at 8 and 12, table
    // offset at 16, entry count at 18, element area offset at 20; bytes 2 and 3 stay zero.
    put16(&block[0], kAirspaceMagic);
    put32(&block[4], int64_t(length));
    put32(&block[8], reference.lat);
    put32(&block[12], reference.lon);
    put16(&block[16], int(table));
    put16(&block[18], int(list.size()));
    put32(&block[20], int64_t(elementArea));
    size_t offset = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        uint8_t* entry = &block[table + i * kAirspaceEntrySize];
        std::memcpy(entry, list[i]->entry, kAirspaceEntrySize);
        // The offset is patched into the block's copy of the entry and counts from the start of
        // the element area.
        put16(entry + 28, int(offset));
        std::memcpy(&block[elementArea + offset], list[i]->elements.data(), list[i]->elements.size());
        offset += list[i]->elements.size();
    }
    // The check byte covers every byte before it, so it has to be written after all other fields.
    block[length - 1] = imageXor(block.data(), length - 1, kAirspaceCheckSeed);
    return block;
}

}  // namespace ndbc
