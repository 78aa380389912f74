#pragma once
// "--frames DIR": a numbered picture of the display (frame-000001.png, ...)
// every "--every N" instrument cycles, DIR made when missing. A folder that
// cannot be made or a bad N ends the program (status 2).
void framesOption(const char* value);
void everyOption(const char* value);
