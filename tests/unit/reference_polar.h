#pragma once
// The 'TEST' glider's polar computed here on its own, from the three points
// of its library row: the sink by Lagrange interpolation and the MacCready
// speed by searching the tangent, for glides checked against the polar.
#include <cmath>

#include "flight/glider_library.h"

// Sink (m/s) of the 'TEST' row by Lagrange interpolation of its three
// points, for true airspeeds at a density where speeds scale by k.
inline double referenceSink(double v, double k) {
    const GliderRow& row = gliderRow(3);
    v /= k;
    double s = 0;
    for (int i = 0; i < 3; ++i) {
        double term = row.sink[i] / 10000.0;
        for (int j = 0; j < 3; ++j)
            if (j != i) term *= (v - row.speed[j] / 10000.0) / (row.speed[i] / 10000.0 - row.speed[j] / 10000.0);
        s += term;
    }
    return s * k;
}

// The tangent from (0, mc) to the polar: the speed minimising (sink + mc) / v.
inline double referenceMcSpeed(double mc, double k) {
    auto cost = [&](double v) { return (referenceSink(v, k) + mc) / v; };
    double lo = 10, hi = 120;
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double a = hi - r * (hi - lo), b = lo + r * (hi - lo);
        if (cost(a) < cost(b)) hi = b;
        else lo = a;
    }
    return (lo + hi) / 2;
}
