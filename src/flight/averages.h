#pragma once
// Vario averages: 20-second total energy and netto, this thermal, the
// 20-minute climb, cruise performance, the pilot-selected average and the
// height-band climb statistics.
#include <cstdint>

constexpr int kHeightBands = 375;        // bands of 16 m
constexpr int kHeightBandColumns = 3;    // this flight, the one before, the one before that
constexpr int kHeightBandCm = 1600;

// Climb (1/1000 m/s) recorded for a band and column (0 = current flight).
int16_t heightBandClimb(int band, int column);
// The average mode currently shown by avg_selectable (0..4).
int selectedAverageMode();
// The cruise sink budget in metres (negative: height the polar says is lost).
double cruiseSinkBudget();

// Averagers to program start.
void averages_reset();
// Periodic update: one averaging step; the polar sink integral over ticks.
void averagingStep(int unused);
void sinkIntegral(int ticks);
// Navigation cycle phase 6 and the averagers' part of "nav_init".
void averagesStep(int unused);
void navInitAverages(int unused);
