/*
 * Fixed-point trigonometry on 16-bit rationals: a cosine table for whole degrees, conversion to
 * and from a packed 32-bit form and from a double, and integer scaling by a rational. cosDegrees
 * and sinDegrees fold a degree count onto the table with a sign. The two rotation functions apply
 * such a pair to 16-bit coordinates through mulRational, which truncates each product toward zero.
 */
#include "core/rational.h"

#include <cmath>

#include "core/debuglog.h"

// cos k for k = 0..90 degrees, each the nearest fraction with a denominator
// up to 32767 (all within 1e-8 of the cosine).
const Rational16 kCosineTable[91] = {
    {1, 1}, {26259, 26263}, {11484, 11491}, {20403, 20431}, {11876, 11905}, {23823, 23914},  // 0..
    {28321, 28477}, {14248, 14355}, {28186, 28463}, {22222, 22499}, {15752, 15995}, {22707, 23132},  // 6..
    {12578, 12859}, {9010, 9247}, {14732, 15183}, {14429, 14938}, {25782, 26821}, {8623, 9017},  // 12..
    {14943, 15712}, {13693, 14482}, {25741, 27393}, {28463, 30488}, {29401, 31710}, {23703, 25750},  // 18..
    {23342, 25551}, {4411, 4867}, {28694, 31925}, {19121, 21460}, {3319, 3759}, {24436, 27939},  // 24..
    {18817, 21728}, {20038, 23377}, {10297, 12142}, {20061, 23920}, {15600, 18817}, {25252, 30827},  // 30..
    {23184, 28657}, {19549, 24478}, {14657, 18600}, {21457, 27610}, {4309, 5625}, {1923, 2548},  // 36..
    {15204, 20459}, {13620, 18623}, {19133, 26598}, {19601, 27720}, {11275, 16231}, {9979, 14632},  // 42..
    {13669, 20428}, {14493, 22091}, {14527, 22600}, {3241, 5150}, {18303, 29729}, {15584, 25895},  // 48..
    {4456, 7581}, {18655, 32524}, {16074, 28745}, {17789, 32662}, {6695, 12634}, {16097, 31254},  // 54..
    {1, 2}, {6048, 12475}, {6059, 12906}, {13089, 28831}, {14027, 31998}, {9604, 22725},  // 60..
    {9455, 23246}, {978, 2503}, {4523, 12074}, {5349, 14926}, {9305, 27206}, {6862, 21077},  // 66..
    {5473, 17711}, {1054, 3605}, {6260, 22711}, {7469, 28858}, {7180, 29679}, {6549, 29113},  // 72..
    {226, 1087}, {4887, 25612}, {2993, 17236}, {4956, 31681}, {3659, 26291}, {3703, 30385},  // 78..
    {2209, 21133}, {1807, 20733}, {1627, 23324}, {792, 15133}, {1106, 31691}, {529, 30311},  // 84..
    {0, 1},  // 90
};

// The numerator goes in the low 16 bits and the denominator in the high 16; {1, 2} packs to
// 0x00020001.
uint32_t packRational(Rational16 r) { return uint16_t(r.num) | (uint32_t(uint16_t(r.denom)) << 16); }

Rational16 unpackRational(uint32_t packed) {
    return Rational16{int16_t(packed & 0xFFFF), int16_t(packed >> 16)};
}

Rational16 makeRational(double x, int16_t denom) {
    // For example, x 0.5 with denom 100 gives {50, 100}. The numerator must lie strictly between
    // -32768 and 32767.
    double numTemp = std::round(x * denom);  // half away from zero
    NAV_ASSERT_TEXT((numTemp < (double)(int16_t)0x7FFF) && (numTemp > (double)(int16_t)0x8000),
                    "(numTemp < (double)(int16_t)0x7FFF) && (numTemp > (double)(int16_t)0x8000)");
    Rational16 result{int16_t(numTemp), denom};
    NAV_ASSERT_TEXT(std::fabs(((double)result.num / result.denom) - x) <= 1.0 / denom,
                    "ffabs( ((double)result.num/result.denom) - target) <= 1.0/denom");
    return result;
}

int32_t mulRational(int32_t v, Rational16 r) {
    if (r.denom == 0) return 0;  // no rational: nothing to scale
    // The 64-bit product cannot overflow, and the division truncates toward zero; -3 times {1, 2}
    // gives -1.
    return int32_t(int64_t(v) * r.num / r.denom);
}

void rotateByRationals(int16_t& x, int16_t& y, Rational16 c, Rational16 s) {
    // Each term is truncated on its own, and the sums are narrowed to 16 bits.
    int32_t nx = mulRational(x, c) + mulRational(y, s);
    int32_t ny = mulRational(y, c) - mulRational(x, s);
    x = int16_t(nx);
    y = int16_t(ny);
}

Rational16 cosDegrees(int a) {
    // Only angles outside -90 to 360 are folded; -100 becomes 260.
    if (a > 360 || a < -90) {
        a %= 360;
        if (a < 0) a += 360;
    }
    if (a >= -90 && a <= 0) return kCosineTable[-a];
    if (a <= 90) return kCosineTable[a];
    // Second quadrant uses cos a = -cos(180 - a); 120 takes the entry for 60, negated.
    if (a <= 180) {
        Rational16 r = kCosineTable[180 - a];
        return Rational16{int16_t(-r.num), r.denom};
    }
    // Third quadrant uses cos a = -cos(a - 180); 260 takes the entry for 80, negated.
    if (a <= 270) {
        Rational16 r = kCosineTable[a - 180];
        return Rational16{int16_t(-r.num), r.denom};
    }
    if (a <= 360) return kCosineTable[360 - a];
    NAV_ASSERT_TEXT(false, "0");
    return Rational16{0, 1};
}

Rational16 sinDegrees(int a) { return cosDegrees(a - 90); }

void rotateByDegrees(int16_t& p, int16_t& q, int degrees) {
    Rational16 s = sinDegrees(degrees);
    Rational16 c = cosDegrees(degrees);
    // At 0 degrees, sin is {0, 1} and cos is {1, 1}, so p takes q and q takes -p. At 90 degrees
    // both stay as they are.
    int32_t np = mulRational(p, s) + mulRational(q, c);
    int32_t nq = mulRational(q, s) - mulRational(p, c);
    p = int16_t(np);
    q = int16_t(nq);
}
