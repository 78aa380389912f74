#pragma once
// Map information: flat positions in small integer map units (4096 cm), the
// map position record that the moving map and the notifiers read (present
// and expected position, rotation for north-up or nose-up, task points and
// legs, observation zones, areas, alternates) and the geometry of a start or
// finish line. The record is built from plain inputs by a pure function; the
// instrument glue gathers them once per navigation cycle.
#include <array>
#include <cstdint>
#include <vector>

#include "core/mathpak.h"
#include "core/rational.h"

using MapXY_T = int16_t;

inline bool operator==(FlatXY a, FlatXY b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(MapPoint16 a, MapPoint16 b) { return a.x == b.x && a.y == b.y; }

constexpr int32_t kCmPerMapUnit = 4096;
constexpr int kMapUnitShift = 12;
constexpr int16_t kRotationDenominator = 16384;
constexpr int kMaxMapTaskPoints = 12;
constexpr int kMaxMapAreas = 6;
constexpr int kMaxMapAlternates = 5;
constexpr int kMapScrollStep = 24;  // map units per scroll step

// A flat coordinate (cm) in map units around the reference, rounded half up:
// (v - ref + 2048) >> 12, kept within 16 bits.
MapXY_T toMapUnits(int32_t v, int32_t ref);

// Map units per 240 display pixels for map_scale 1..5 (any other value 144).
int32_t mapScaleUnits(int32_t mapScale);

// ---- start and finish lines
struct MapLine {
    MapPoint16 left, right;
};
// The line through c + d perpendicular to d, from (c + d) + (-d.y, d.x) to
// (c + d) + (d.y, -d.x).
MapLine lineGeometry(MapPoint16 c, MapPoint16 d);
// True when pos is clockwise of (c, left) and counter-clockwise of (c, right).
bool behindTheLine(MapPoint16 c, const MapLine& line, MapPoint16 pos);
// Side of the line the position is on: 0 clockwise, 1 on the line, 2
// counter-clockwise of (left, right). Logs the line, the position and the turn.
int lineCrossingSide(const MapLine& line, MapPoint16 pos);

// ---- the record
enum class MapZoneType : int32_t { None = 0, Cylinder = 1, FaiSector = 2, Line = 3 };

struct MapZone {
    MapZoneType type = MapZoneType::None;
    int16_t size = 0;           // radius (cylinder, sector) or half length (line), map units
    int16_t direction = 0;      // whole degrees: the sector's axis, or the leg a line crosses
    MapPoint16 end1{0, 0};      // line ends, or the sector's edge rays at the radius
    MapPoint16 end2{0, 0};
};

struct MapTaskPoint {
    MapXY_T x = 0, y = 0;
    int16_t legBearing = -1;    // whole degrees, -1 for the first point
    float unused = 0;
};

struct MapArea {
    int32_t type = 0;
    uint8_t number = 0;
    MapXY_T x = 0, y = 0;
    int16_t radial1 = 0, radial2 = 0;  // whole degrees
    int16_t minRadius = 0, maxRadius = 0;
    MapPoint16 rayMax1{0, 0}, rayMax2{0, 0}, rayMin1{0, 0}, rayMin2{0, 0};
    bool operator==(const MapArea&) const = default;
};

struct MapAlternate {
    MapXY_T x = 0, y = 0;
    int32_t reachability = 0;  // 0 unknown, 1 reachable, 2 not reachable
    bool operator==(const MapAlternate&) const = default;
};

struct NAVmapPositionInfo {
    uint8_t valid = 0;
    uint8_t northUp = 1;
    int16_t scale = 0;
    std::array<Rational16, 5> rotation{};  // k cos, k sin, k, cos, -sin of -heading
    MapPoint16 present{0, 0};
    MapPoint16 centre{0, 0};
    int32_t heading = 0;  // whole degrees
    uint8_t testFlag = 0;
    MapPoint16 expected{0, 0};
    uint8_t changeCounter = 0;
    uint8_t pointCount = 0;
    std::array<MapTaskPoint, kMaxMapTaskPoints> points{};
    uint8_t nextPointIndex = 0;
    MapZone startZone, finishZone;
    std::array<MapZone, kMaxMapTaskPoints> turnpointZones{};  // by entry
    uint8_t selectedArea = 0;
    uint8_t areaCount = 0;
    std::array<MapArea, kMaxMapAreas> areas{};
    uint8_t alternateCount = 0;
    std::array<MapAlternate, kMaxMapAlternates> alternates{};
    uint8_t alternateSelected = 0;
    uint8_t alternateIndex = 0;
    uint8_t showMOA = 0;
};

// What the record is built from, in flat cm and instrument units.
struct MapInputs {
    FlatXY reference{0, 0};
    FlatXY present{0, 0};
    FlatXY expected{0, 0};
    MapPoint16 scroll{0, 0};
    int32_t headingDeg = -1;  // whole degrees, -1 when no heading is known
    bool northUpChosen = false;
    int32_t mapScale = 3;
    bool testFlag = false;
    bool showMOA = false;
    struct TaskSlot {
        bool defined = false;
        FlatXY position{0, 0};
        int32_t legDistance = 0;
        int32_t legBearing = 0;  // 1/100 degree, BIG_AMNT unknown
        bool operator==(const TaskSlot&) const = default;
    };
    std::array<TaskSlot, kMaxMapTaskPoints> slots{};
    std::array<uint16_t, kMaxMapTaskPoints> slotPoints{};  // point ids, to skip repeats
    int targetSlot = -1;
    bool zonesShown = true;  // not in club mode, task not suspended
    bool areaRules = false;  // competitionRules 1
    int32_t startType = 0, startSize = 0, tpType = 0, tpSize = 0, finishType = 0, finishSize = 0;
    uint8_t selectedArea = 0;
    std::vector<MapArea> areas;
    std::vector<MapAlternate> alternates;
    int alternateSelect = 0;  // map_AlternateSelect, 0 none
    bool operator==(const MapInputs&) const = default;
};

NAVmapPositionInfo buildMapPositionInfo(const MapInputs& in, uint8_t previousChangeCounter);
