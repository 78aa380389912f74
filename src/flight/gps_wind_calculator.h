#pragma once
// The circling-wind estimator. It keeps the last 100 GPS fixes; for each new
// fix it looks for two earlier fixes whose tracks lie 120 and 240 degrees on,
// and solves for the wind W that makes |ground velocity - W| equal the true
// airspeed at all three. Accepted fits are smoothed into the current wind and
// into a profile of 20 altitude bands; a headwind and a straight-flight speed
// estimate refine the speed between circles.
//
// Units inside: whole km/h, whole degrees 0..359 (direction the wind comes
// from), metres, GPS seconds. A value type: no instrument state.
#include <array>
#include <cstdint>

struct WindReport {
    bool valid = false;          // [0] the wind was valid when the fix came
    bool newEstimate = false;    // [1] a fit or an estimator produced a value
    bool flyingStraight = false; // [2] turned less than 30 degrees over ten fixes
    bool fitAttempted = false;   // [3] two partners were found and a fit tried
    bool validAgain = false;     // [4] as [0]
    bool fixProcessed = false;   // [5] the fix was new and fast enough
};

struct WindValue {
    int speed = 0;      // km/h
    int direction = 0;  // degrees, where the wind comes from
    int64_t time = 0;   // GPS seconds of the estimate
};

class GPSwindCalculator {
public:
    static constexpr int kHistory = 100;
    static constexpr int kBands = 20;
    static constexpr int kDefaultBandHeight = 500;  // metres
    static constexpr int kMinimumAirspeed = 50;     // km/h: slower fixes are ignored
    static constexpr int kValidAfterFits = 50;      // valid after more accepted fits than this

    GPSwindCalculator() { resetCalculator(0); }

    // Heading of the air vector of the newest fix (degrees, 0 when none).
    int estimatedHeading() const;
    // 100 * (1 - residual / wind speed), not below 0.
    int confidencePercent() const;
    bool currentWind(WindValue* out) const;
    // Smoothed headwind (airspeed minus ground speed), km/h.
    double headwindEstimate() const { return headwind2_; }
    int currentBandIndex() const { return band_; }
    bool copyAllBands(std::array<WindValue, kBands>* out) const;
    bool bandWind(int band, WindValue* out) const;
    bool currentBandWind(WindValue* out) const { return bandWind(band_, out); }
    void processFix(WindReport* report, int track, int groundSpeed, int trueAirspeed, int64_t time, int altitude);
    void resetCalculator(int64_t time);
    void setBandHeight(int metres);
    int bandHeight() const { return bandHeight_; }

    bool valid() const { return valid_; }
    int acceptedFits() const { return fits_; }
    // Smoothed fit residual, km/h.
    double residual() const { return residual2_ / 1024.0; }

private:
    struct Fix {
        uint16_t groundSpeed = 0;
        uint16_t track = 0;
        uint16_t trueAirspeed = 0;
        double vx = 0, vy = 0;
        int64_t time = 0;
        int16_t altitude = 0;
        uint8_t useCount = 0;
        uint8_t usable = 0;
    };
    // Two smoothing stages of one quantity.
    struct Stages {
        double s1 = 0, s2 = 0;
        void toward(double v, double t);
        void angleToward(double v, double t);
    };
    struct Band {
        Stages speed, direction;
        int64_t time = 0;
        bool empty() const { return speed.s2 < 0; }
    };

    void accumulateTurn();
    int findPartner(int targetTrack) const;
    bool fit(const Fix& a, const Fix& b, const Fix& c, double* wx, double* wy) const;
    double fitResidual(const Fix* const fixes[3], double wx, double wy) const;
    void acceptFit(double wx, double wy, double rho);
    void smoothResidual(int32_t sample);
    void smoothBand(double speed, double direction, double u);
    void straightFlightSpeed(bool* produced);
    void headwind(bool* produced);

    std::array<Fix, kHistory> history_{};
    Stages wx_, wy_, speed_;
    int direction_ = 270;
    int fits_ = 0;
    int32_t residual1_ = 0, residual2_ = 0;  // km/h * 1024
    double headwind1_ = 0, headwind2_ = 0;
    bool valid_ = false;
    double turn_ = 0;  // degrees over the last ten fixes
    int64_t lastTime_ = 0, resetTime_ = 0, estimateTime_ = 0;
    int bandHeight_ = kDefaultBandHeight;
    int band_ = 0;
    std::array<Band, kBands> bands_{};
};

// The coefficients of one accepted fit by its residual rho (km/h) and the
// number of accepted fits n: u for the bands, t for the current wind.
struct WindSmoothing {
    double u, t;
};
WindSmoothing windSmoothingFor(double rho, int n);

// Track difference a - b in degrees, a track near north against one across it
// counting +-360 (0..90 against 270..360).
int trackDifference(int a, int b);
