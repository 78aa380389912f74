/*
 * Draws a database block's airspace outlines onto a one-bit picture and turns airspace entries
 * into text for the desktop. buildNdbMap makes two passes over the entries. The first pass sets
 * the projection's origin and scale from the union of their boxes. The second passes each entry to
 * drawOutline, which chains its polyline and conic elements into one pen path. ndbMapPixel and
 * ndbMapUnitsAt convert both ways through that one projection, so a clicked pixel can be turned
 * back into map units for enclosingAirspacesText. The three text functions all build their lines
 * with airspaceDescription.
 */
#include "navdata/ndb_map.h"

#include <algorithm>
#include <cmath>

#include "navdata/outline_raster.h"

namespace {

// Display character codes of letters the desktop shows as such.
constexpr uint8_t kDisplayOUmlaut = 0xBA;
constexpr uint8_t kDisplayUUmlaut = 0xBB;
constexpr uint8_t kDisplayAUmlaut = 0xC0;
constexpr uint8_t kDisplayARing = 0xC1;
constexpr uint8_t kDisplayBlank = 0xD6;

// One test serves columns and rows because the picture is square; it accepts 0..1023.
bool inside(int64_t v) { return v >= 0 && v < kNdbMapPixels; }

// A shape is drawn only when the box of its pixels reaches into 0..1024.
bool boxReachesPicture(int64_t minC, int64_t minR, int64_t maxC, int64_t maxR) {
    // This only drops shapes lying wholly off the picture; set still clips every pixel. For
    // example, a line from (-50,10) to (-5,900) has a largest column of -5 and is skipped.
    return minC <= kNdbMapPixels && maxC >= 0 && minR <= kNdbMapPixels && maxR >= 0;
}

void drawLine(NdbMapBitmap& bm, NdbMapPixel a, NdbMapPixel b) {
    if (!boxReachesPicture(std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column),
                           std::max(a.row, b.row)))
        return;
    // The rasteriser reports each pixel through the lambda, and set discards those outside the
    // picture.
    outline_raster::line(a.column, a.row, b.column, b.row, [&](int64_t c, int64_t r) { bm.set(c, r); });
}

void drawConic(NdbMapBitmap& bm, NdbMapPixel s, NdbMapPixel e, NdbMapPixel k) {
    if (!boxReachesPicture(std::min({s.column, e.column, k.column}), std::min({s.row, e.row, k.row}),
                           std::max({s.column, e.column, k.column}), std::max({s.row, e.row, k.row})))
        return;
    outline_raster::conic(s.column, s.row, e.column, e.row, k.column, k.row,
                          [&](int64_t c, int64_t r) { bm.set(c, r); });
}

// The pen position is current, and first is kept so the outline can be closed. A conic is joined
// to the pen by a straight line only when its start differs from the pen, so arcs that share ends
// get no zero-length joins. Other element kinds, and conics without exactly three points, neither
// draw nor move the pen.
void drawOutline(NdbMapBitmap& bm, const AirspaceBlockView& block, const AirspaceEntry& entry,
                 const NdbMapProjection& proj) {
    bool havePoint = false;
    NdbMapPixel first{}, current{};
    block.forEachElement(entry, [&](const BoundaryElement& el) {
        if (el.kind == kElementPolyline) {
            for (int i = 0; i < el.count; ++i) {
                const NdbMapPixel p = ndbMapPixel(el.point(i), proj);
                if (havePoint) {
                    drawLine(bm, current, p);
                } else {
                    first = p;
                    havePoint = true;
                }
                current = p;
            }
        } else if (el.kind == kElementConic && el.count == 3) {
            const NdbMapPixel s = ndbMapPixel(el.point(0), proj);
            const NdbMapPixel e = ndbMapPixel(el.point(1), proj);
            const NdbMapPixel k = ndbMapPixel(el.point(2), proj);
            if (!havePoint) {
                first = s;
                havePoint = true;
            } else if (current.column != s.column || current.row != s.row) {
                drawLine(bm, current, s);
            }
            drawConic(bm, s, e, k);
            current = e;
        }
    });
    // The closing line runs from the last pen position back to the first point and is skipped for
    // open outlines.
    if (havePoint && !entry.openOutline()) drawLine(bm, current, first);
}

std::string trimmedLimit(const uint8_t limit[4]) {
    char text[32];
    formatAltitudeLimit(limit, text, sizeof text);
    std::string s(text);
    // Leading blanks are removed; a limit made only of blanks becomes an empty string.
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    return s;
}

// The two-byte form covers code points up to 0x7FF, and every value passed here is below 0x100.
// For example, 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

void NdbMapBitmap::set(int64_t column, int64_t row) {
    if (!inside(column) || !inside(row)) return;
    // The byte is row*128 + column/8 and the mask is 0x80 >> column%8. Column 10, row 2 gives byte
    // 258, mask 0x20.
    bits[size_t(row) * kNdbMapRowBytes + size_t(column / 8)] |= uint8_t(0x80 >> (column % 8));
}

bool NdbMapBitmap::get(int64_t column, int64_t row) const {
    return inside(column) && inside(row) &&
           (bits[size_t(row) * kNdbMapRowBytes + size_t(column / 8)] & (0x80 >> (column % 8))) != 0;
}

NdbMapPixel ndbMapPixel(MapPoint p, const NdbMapProjection& proj) {
    // Rows are flipped because map y grows upward while rows count down from the top. Example:
    // scale 0.5, origin (100,200), point (300,400) gives column 100, row 1024-100 = 924.
    return NdbMapPixel{int64_t(std::trunc(proj.scale * (int32_t(p.x) - proj.originX))),
                       kNdbMapPixels - int64_t(std::trunc(proj.scale * (int32_t(p.y) - proj.originY)))};
}

NdbMapUnits ndbMapUnitsAt(int32_t column, int32_t row, const NdbMapProjection& proj) {
    // Inverse of ndbMapPixel. Truncation in both directions means a round trip can land a unit
    // away.
    return NdbMapUnits{int32_t(std::trunc(column / proj.scale)) + proj.originX,
                       int32_t(std::trunc((kNdbMapPixels - row) / proj.scale)) + proj.originY};
}

void buildNdbMap(NdbMapBitmap& bitmap, const AirspaceBlockView* block, bool showMOA, NdbMapProjection& proj) {
    bitmap.clear();
    // A missing or invalid block leaves the picture blank and the projection unchanged.
    if (!block || !block->valid()) return;
    AirspaceEntry e;
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (int i = 0; block->entry(i, &e); ++i) {
        minX = std::min<int32_t>(minX, e.boxMin.x);
        minY = std::min<int32_t>(minY, e.boxMin.y);
        maxX = std::max<int32_t>(maxX, e.boxMax.x);
        maxY = std::max<int32_t>(maxY, e.boxMax.y);
    }
    // With an extent of 0 the previous scale stays. Example: boxes spanning x -2000..3000 and y
    // 0..1000 give an extent of 5000 and a scale of 0.2048.
    if (block->count() > 0) {
        proj.originX = int16_t(minX);
        proj.originY = int16_t(minY);
        const int32_t extent = std::max(maxX - minX, maxY - minY);
        if (extent != 0) proj.scale = double(kNdbMapPixels) / extent;
    }
    for (int i = 0; block->entry(i, &e); ++i) {
        // Hidden MOAs still count toward the projection's box in the first pass.
        if (e.type() == kAirspaceTypeMOA && !showMOA) continue;
        drawOutline(bitmap, *block, e, proj);
    }
}

std::string airspaceNameText(const char name[kAirspaceNameLength]) {
    int length = kAirspaceNameLength;
    while (length > 1 && name[length - 1] == 0) --length;
    std::string out;
    for (int i = 0; i < length; ++i) {
        const uint8_t c = uint8_t(name[i]);
        switch (c) {
        case kDisplayOUmlaut: appendUtf8(out, 0xF6); break;
        case kDisplayUUmlaut: appendUtf8(out, 0xFC); break;
        case kDisplayAUmlaut: appendUtf8(out, 0xE4); break;
        case kDisplayARing: appendUtf8(out, 0xE5); break;
        case kDisplayBlank: out += ' '; break;
        // Any other byte is taken as the code point of the same value.
        default: appendUtf8(out, c); break;
        }
    }
    return out;
}

std::string airspaceDescription(const AirspaceEntry& e) {
    return airspaceNameText(e.name) + "(" + trimmedLimit(e.floor) + "-" + trimmedLimit(e.ceiling) + ")";
}

std::string enclosingAirspacesText(const AirspaceBlockView* block, NdbMapUnits at) {
    std::string text;
    if (!block) return text;
    AirspaceEntry e;
    for (int i = 0; block->entry(i, &e); ++i) {
        // Only the entry's box is tested, with inclusive edges, so a point inside the box but
        // outside the outline still lists the entry.
        if (at.y < e.boxMin.y || at.y > e.boxMax.y || at.x < e.boxMin.x || at.x > e.boxMax.x) continue;
        text += text.empty() ? "Enclosing airspace areas: " : ", ";
        text += airspaceDescription(e);
    }
    return text;
}

std::string unknownAirspacesText(const AirspaceBlockView* block) {
    std::string text;
    AirspaceEntry e;
    // A null block never enters the loop and gives "-- none --".
    for (int i = 0; block && block->entry(i, &e); ++i) {
        if (e.type() != kUnknownAirspaceType) continue;
        if (!text.empty()) text += "\n";
        text += airspaceDescription(e);
    }
    return text.empty() ? "-- none --" : text;
}
