#pragma once
// The arithmetic of final glide over a task, as pure functions: ground speed
// along a bearing with wind, the per-leg figures (altitude needed, climb
// needed, glide and cross-country times) and the final glide over the rest
// of the task with the start and finish zone corrections.
//
// Units as everywhere in the instrument: distances and altitudes in cm,
// bearings in 1/100 degree, speeds in 1/10000 m/s unless a name says m/s,
// times in ticks of 1/75 s.
#include <array>
#include <cstdint>

#include "core/navstruc.h"
#include "core/mathpak.h"

// A time that cannot be flown: one day. Leg times that are not computable
// hold it, and a total above it makes the estimate unusable.
constexpr int32_t kUnflyableTime = 6480000;

struct WindVector {
    int32_t direction = 0;  // where the wind comes from, 1/100 degree
    int32_t speed = 0;      // 1/10000 m/s
};

// Ground speed (1/10000 m/s) flying along a bearing at a true airspeed (m/s)
// with the wind: 1 when the crosswind alone is as strong as the airspeed,
// 0 for a bearing of BIG_AMNT.
int32_t groundSpeedAlong(int32_t bearing, double airspeedMps, WindVector wind);

// The polar figures the glide needs, all in m/s: MacCready setting, true
// airspeed between thermals and its sink, and the expected cross-country speed.
struct GlidePolar {
    double mcSetting = 0;
    double mcSpeed = 0;
    double sinkAtMc = 0;
    double xcSpeed = 0;
    // Total climb (cm) needed to keep going for a number of ticks.
    int32_t climbForDuration(int32_t ticks) const;
};

// Time (ticks) to cover a distance at a ground speed: 0 for no distance,
// kUnflyableTime when the ground speed is below 1 or the result is negative.
int32_t ticksToCover(int32_t distance, int32_t groundSpeed);

// One leg of the task flown from its start to its end.
struct LegFigures {
    int32_t distance = 0;
    int32_t altitudeNeeded = 0;  // at the MacCready speed; BIG_AMNT when no headway
    int32_t climbNeeded = 0;     // total climb over the cross-country time
    int32_t glideTime = 0;       // at the MacCready speed's ground speed
    int32_t xcTime = 0;          // at the expected cross-country speed's ground speed
};
LegFigures legFigures(int32_t distance, int32_t bearing, const GlidePolar& polar, WindVector wind);

// Altitude (cm) needed to glide a distance on a bearing at the MacCready
// speed; BIG_AMNT when the ground speed is not positive.
int32_t altitudeNeeded(int32_t distance, int32_t bearing, const GlidePolar& polar, WindVector wind);

constexpr int kTaskSlots = 12;  // MAX_TASK_POINTS
constexpr int kLandingSlot = kTaskSlots - 1;

// Zone types of the start and finish notifiers.
enum class ZoneType : int32_t { None = 0, Cylinder = 1, FaiSector = 2, Line = 3 };

struct FinalGlideSlot {
    bool defined = false;
    bool achieved = false;
    FlatXY position{0, 0};
    int32_t legDistance = 0;  // from the previous defined slot
};

struct FinalGlideInput {
    int32_t energyAltitude = BIG_AMNT;
    int32_t finishAltitude = BIG_AMNT;
    int32_t mcSetting = 0;  // true_mc_setting, 1/10000 m/s
    std::array<FinalGlideSlot, kTaskSlots> slots{};
    std::array<LegFigures, kTaskSlots> legs{};  // leg to slot k in legs[k] (k >= 1)
    FlatXY present{0, 0};
    bool hasLegs = false;
    // The task has legs and a start point but was not started: the
    // remaining legs are counted from the start, not from here.
    bool countFromStart = false;
    bool finished = false;  // task_in_progress 2
    ZoneType startZone = ZoneType::None;
    int32_t startRadius = 0;
    ZoneType finishZone = ZoneType::None;
    int32_t finishRadius = 0;
    int32_t timeOnCourse = 0;  // ticks
    GlidePolar polar;
    WindVector wind;

};

struct FinalGlideResult {
    int32_t altReserve;
    int32_t estFinishTime;
    int32_t completedDistance;
    int32_t remainingDistance;
    int32_t trueAvgSpeed;  // 1/10000 m/s
};

FinalGlideResult computeFinalGlide(const FinalGlideInput& in);
