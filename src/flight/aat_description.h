#pragma once
// The description text of an area's target point: the reference point's
// name and the area's shape in 80 display characters.
#include "flight/aat_geometry.h"

constexpr int kAatDescriptionSize = 80;
constexpr unsigned char kAatDegreeSign = 0xC5;  // display code of the degree sign

// out receives 80 characters, blank-filled, and a terminating null.
void aatDescriptionText(const AatArea& area, const char* pointName, char* out);
