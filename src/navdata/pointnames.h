#pragma once
// Name order of points: case is ignored, runs of digits compare by value
// (TP9 before TP10; with equal values more digits come after), trailing
// blanks do not count, and other characters follow a fixed collation.

// Compares at most n characters of two names (a 0 ends a name early).
// Returns <0, 0 or >0.
int ComparePointNames(const char* a, const char* b, int n);
