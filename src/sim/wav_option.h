#pragma once
// "--wav FILE": the vario tone of the whole run is written to FILE as a WAV
// file; a file that cannot be written is told and the run goes on.
void wavOption(const char* value);
