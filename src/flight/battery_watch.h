#pragma once
// The battery-voltage watch: a warning while the battery is low, repeated.

// No warning given yet (program start).
void batteryWatch_reset();
// Navigation cycle phase 3.
void batteryWatch(int unused);
// Start-up step "services_init": the first check comes soon after start.
void servicesInit(int unused);
