#pragma once
// "--igc FILE": the recorded flight is written to FILE when the run ends.
void igcOption(const char* value);
