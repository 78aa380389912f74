// Club mode's wind comparison and the at-a-field check, against numbers
// worked out by hand from the per-degree sines and cosines.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/club_model.h"

namespace {

// The difference the question uses, worked out here with the real sine and
// cosine: both products truncated toward zero, then the root truncated.
int expectedDifference(int gpsKmh, int gpsDeg, int setKmh, int setDeg) {
    constexpr double kPi = 3.14159265358979323846;
    int a = ((setDeg - gpsDeg) % 360 + 360) % 360;
    if (a > 180) a = 360 - a;
    constexpr double kExact = 1e-9;  // 30 * sin 30 degrees is 15, not 14.999...
    const auto truncated = [](double v) { return long(v + (v < 0 ? -kExact : kExact)); };
    const long p = truncated(gpsKmh * std::sin(a * kPi / 180));
    const long q = truncated(gpsKmh * std::cos(a * kPi / 180));
    return int(std::sqrt(double(p * p + (setKmh - q) * (setKmh - q))));
}

TEST(ClubWindDifference, TruncatedProductsDecideTheQuestion) {
    struct Case {
        int gpsKmh, gpsDeg, setKmh, setDeg;
        int difference;
        bool asked;
    };
    const Case cases[] = {
        {20, 290, 20, 270, 6, false},   // p = 6 (6.84), q = 18 (18.79): sqrt(40)
        {30, 300, 20, 270, 15, true},   // p = 15, q = 25 (25.98): sqrt(250)
        {20, 270, 20, 270, 0, false},   // the same wind
        {20, 10, 20, 350, 6, false},    // across north the angle is 20, not 340
        {20, 350, 20, 10, 6, false},    // and the other way round
        {0, 90, 20, 270, 20, true},     // no GPS wind strength: the set speed alone
        {25, 90, 25, 270, 50, true},    // opposite winds add up
        {14, 0, 0, 0, 14, false},       // just under the limit
    };
    for (const Case& c : cases) {
        const int d = clubWindDifference(c.gpsKmh, c.gpsDeg, c.setKmh, c.setDeg);
        EXPECT_EQ(d, c.difference) << c.gpsDeg << "/" << c.gpsKmh << " against " << c.setDeg << "/" << c.setKmh;
        EXPECT_EQ(d, expectedDifference(c.gpsKmh, c.gpsDeg, c.setKmh, c.setDeg)) << c.gpsDeg << "/" << c.gpsKmh;
        EXPECT_EQ(d >= kClubWindQuestionKmh, c.asked) << c.gpsDeg << "/" << c.gpsKmh;
    }
}

TEST(ClubFixAtField, SumOfLatitudeAndLongitudeDifferences) {
    constexpr int32_t lat = 50 * 360000, lon = 6 * 360000;
    struct Case {
        int32_t dLat, dLon;
        bool atField;
    };
    const Case cases[] = {
        {0, 0, true},     {5999, 0, true},    {0, -5999, true}, {3000, 2999, true},
        {3000, 3000, false}, {-6000, 0, false}, {-3000, -3000, false},
        {2147483647 - lat, 0, false},  // far away does not wrap round
    };
    for (const Case& c : cases)
        EXPECT_EQ(clubFixAtField(lat + c.dLat, lon + c.dLon, lat, lon), c.atField) << c.dLat << " " << c.dLon;
}

}  // namespace
