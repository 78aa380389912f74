#pragma once
// The flight computation's integers among the saved user settings.

// Binds the pilot's own glider rows to their USER slots and selects the
// polar again after a restore (after every settings reset).
void settings_bindFlightIntegers();
