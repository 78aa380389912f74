#pragma once
// What the display shows of the flight computation: glider names for the
// glider_type field, the audio state for the meter dump, the density figures
// of the altitude detail screen, and what the graphic pages draw.
#include <cstdint>

struct NAVmapPositionInfo;

bool gliderNameOfRow(int32_t row, char* out, int size);
// The library row `steps` places from a row in name order.
int32_t gliderRowSteppedByName(int32_t row, int32_t steps);
bool audioStateForDump(int* highHz, int* highDac, int* lowHz, int* lowDac, int* onTime, int* offTime, bool* warble);
int32_t densityAltitudeForDetail();
int32_t pistonPowerPercentForDetail();
// The task logic marks the point of a task slot as done (struck through).
bool taskPointDoneForGraphics(int slot);
// Climb (1/1000 m/s) of a height band and column, for the histogram.
int heightBandClimbForGraphics(int band, int column);
// The map position record the moving map draws from.
const NAVmapPositionInfo* mapRecordForGraphics();
