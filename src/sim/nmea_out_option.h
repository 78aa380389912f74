#pragma once
// "--nmea-out tcp:PORT[,wait]|pty": the GPS stream for a navigation program;
// "--pace N": the run at N times real time. A bad value ends the program
// (status 2).
void nmeaOutOption(const char* value);
void paceOption(const char* value);
