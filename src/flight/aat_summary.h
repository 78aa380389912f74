#pragma once
// The "Task To Go" summary of the assigned area task: eight rows of sixteen
// display characters with the task's remaining distance, MacCready, altitude
// reserve, estimated finish time, remaining time and their difference.
#include <cstdint>

constexpr int kAatSummaryRows = 8;
constexpr int kAatSummaryWidth = 16;
constexpr int kAatSummarySize = kAatSummaryRows * kAatSummaryWidth;  // 128

struct AatSummaryValues {
    int32_t remainingDistance;  // task_remaining_distance
    int32_t macCready;          // true_mc_setting
    int32_t altitudeReserve;    // alt_reserve
    int32_t estFinishTime;      // est_finish_time
    int32_t remainingTime;      // task_remaining_time
};

// Writes the 128 characters and a terminating null into out (129 bytes).
void aatSummaryText(const AatSummaryValues& v, char* out);
