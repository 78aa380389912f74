#pragma once
// Name order of points: case is ignored, runs of digits compare by value
// (TP9 before TP10; with equal values more digits come after), trailing
// blanks do not count, and other characters follow a fixed collation.

// Compares at most n characters of two names (a 0 ends a name early).
// Returns <0, 0 or >0.
int ComparePointNames(const char* a, const char* b, int n);

#include <string>

// A key of a name such that two names compare equal (result 0 above) exactly
// when their keys are equal: case folded, cut at n characters or a 0, without
// trailing blanks. For finding equal names without comparing every pair.
std::string pointNameKey(const char* name, int n);
