#pragma once
// The display refresh, run after every navigation cycle and at start-up.

void refreshDisplay();
// Start-up step "disp_init": the optional pages' visibility, and a full
// redisplay with the title page at the next refresh.
void disp_init();
// Whether a help or detail screen covers the page.
bool helpScreenOnDisplay();
