#pragma once
// Repair of dates from receivers that suffer the GPS week-number rollover:
// a date that lies one or two 1024-week epochs in the past is moved forward.

// day 1..31, month 1..12, yy two-digit year; repaired in place. The last
// repair is cached by day and month.
void gps_repairWeekRollover(int* day, int* month, int* yy);
void gps_resetWeekRolloverCache();
