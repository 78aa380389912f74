#pragma once
// The airspace look-ahead: an airspace's boundary drawn into a small bitmap
// aligned with the ground track (row 0 the glider, rows ahead along the
// track, the glider in column 12), then scanned row by row for the first
// pixel on or beside the glider's path. Pure functions on value types.
#include <cstdint>
#include <string>

#include "core/mathpak.h"
#include "core/rational.h"
#include "navdata/airspace_block.h"

constexpr int kScanColumns = 24;
constexpr int kScanRows = 128;
constexpr int kScanRowBytes = kScanColumns / 8;
constexpr int kGliderColumn = 12;
constexpr int kLookAheadSeconds = 150;   // the expected position lies this far ahead
constexpr int16_t kScanRotationDenominator = 16384;

struct ImagePoint {
    int32_t x;  // column, across the track (right positive)
    int32_t y;  // row, along the track
};

struct ScanBitmap {
    uint8_t rows[kScanRows][kScanRowBytes] = {};
    void clear();
    // Sets a pixel; points outside the image are ignored.
    void set(int32_t x, int32_t y);
    bool get(int32_t x, int32_t y) const;
    // One row as 24 characters, '*' set and ' ' clear.
    std::string rowText(int y) const;
};

// Map units to image: scale k (at most 1) and a rotation by minus the track.
struct ScanProjection {
    int32_t vectorLength;    // map units covered in the look-ahead time
    double scale;            // k: image pixels per map unit
    int32_t secondsCovered;  // seconds the 128 rows stand for
    Rational16 kCos;         // k cos(track), denominator 16384
    Rational16 kSin;         // k sin(-track)
    int32_t imageHeightMetres() const;
};

// expectedLengthCm: the ground covered in 150 s; trackCentiDeg: true track.
ScanProjection makeScanProjection(int32_t expectedLengthCm, int32_t trackCentiDeg);

// A map point relative to the glider's, in image coordinates (32-bit, so
// points far outside the image keep their place).
ImagePoint toImage(MapPoint p, MapPoint16 present, const ScanProjection& proj);

// Bresenham along the longer axis, both end points included; only the
// pixels inside the image are set.
void drawScanLine(ScanBitmap& bm, ImagePoint a, ImagePoint b);
// A conic segment (start, end, control) drawn as the quarter ellipse with
// centre S + E - K and conjugate half-axes K - E and K - S, stepped in
// 16.16 fixed point from S to E.
void drawScanConic(ScanBitmap& bm, ImagePoint s, ImagePoint e, ImagePoint k);

// Draws an airspace's outline: its elements in order, each point joined to
// the previous one, and the last point back to the first unless the outline
// is open. False when an element reaches beyond the block.
bool drawAirspaceOutline(ScanBitmap& bm, const AirspaceBlockView& block, const AirspaceEntry& entry,
                         MapPoint16 present, const ScanProjection& proj);

constexpr int kSideHitRows = 5;  // pixels beside the path count in these rows only

struct ScanCrossing {
    bool hit = false;
    bool side = false;     // beside the path rather than on it
    int row = 0;
    int gap = 0;           // side hits: columns between the path's byte and the pixel
    int pixelsAway = 0;
};

// Scans rows 0..127: a pixel in the middle byte (columns 8..15) is a direct
// hit; in the first five rows a pixel only in the left or right byte is a
// side hit. Rows without pixels before the hit get the glider's column set,
// so that the dumped picture shows the path.
ScanCrossing scanForCrossing(ScanBitmap& bm);

// Seconds and distance (cm) of a crossing that many pixels away.
uint32_t crossingSeconds(int pixelsAway, const ScanProjection& proj);
int32_t crossingDistanceCm(int pixelsAway, const ScanProjection& proj);
