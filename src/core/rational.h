#pragma once
// 16-bit rational numbers for integer rotations of map and screen points:
// a value v times a rational is v * num / denom in integer arithmetic.
#include <cstdint>

struct Rational16 {
    int16_t num;
    int16_t denom;
};

// Packed form: numerator in the low half, denominator in the high half.
uint32_t packRational(Rational16 r);
Rational16 unpackRational(uint32_t packed);

// The rational with denominator denom nearest to x (numerator rounded half
// away from zero). Asserts that the numerator fits in 16 bits.
Rational16 makeRational(double x, int16_t denom);

// v * r (integer division toward zero).
int32_t mulRational(int32_t v, Rational16 r);

// Rotates (x, y) by the rationals c and s: x' = x*c + y*s, y' = y*c - x*s.
void rotateByRationals(int16_t& x, int16_t& y, Rational16 c, Rational16 s);

// Cosine and sine of a whole number of degrees as 16-bit rationals.
Rational16 cosDegrees(int degrees);
Rational16 sinDegrees(int degrees);

// Turns (p, q) by whole degrees: p' = p*sin a + q*cos a, q' = q*sin a - p*cos a.
void rotateByDegrees(int16_t& p, int16_t& q, int degrees);

// The per-degree cosine table (entries 0..90), exposed for its checks.
extern const Rational16 kCosineTable[91];
