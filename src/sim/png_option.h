#pragma once
// "--png FILE": a picture of the display is written to FILE when the run
// ends; "--scale N": its enlargement. A bad N ends the program (status 2).
void pngOption(const char* value);
void scaleOption(const char* value);
