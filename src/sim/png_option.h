#pragma once
// "--png FILE": a picture of the display is written to FILE when the run
// ends; "--scale N": its enlargement, and that of the --frames pictures. A
// bad N ends the program (status 2).
void pngOption(const char* value);
void scaleOption(const char* value);
// The enlargement of every picture the runner writes (default 1).
int pictureScale();
