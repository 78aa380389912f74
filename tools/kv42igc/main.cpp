// kv42igc FLIGHT.igc -o NAME: writes NAME.nmea and NAME.tst, a script that
// replays the flight in kv42sim and in the desktop program (@NAME.tst).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "links/flight_replay.h"
#include "links/igc_reader.h"

namespace {

int usage() {
    std::cerr << "usage: kv42igc FLIGHT.igc -o NAME   (writes NAME.nmea and NAME.tst)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, name;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc)
            name = argv[++i];
        else if (input.empty() && argv[i][0] != '-')
            input = argv[i];
        else
            return usage();
    }
    if (input.empty() || name.empty()) return usage();

    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << "kv42igc: cannot read " << input << "\n";
        return 1;
    }
    const IgcFlight flight = igc_read(in);
    for (const std::string& p : flight.problems) std::cerr << "kv42igc: " << input << ": " << p << "\n";
    if (flight.fixes.empty()) {
        std::cerr << "kv42igc: " << input << ": no fixes\n";
        return 1;
    }
    if (!flight.hasDate) std::cerr << "kv42igc: " << input << ": no date record; 01.01.2000 assumed\n";

    const std::string nmeaPath = name + ".nmea", scriptPath = name + ".tst";
    std::ofstream nmea(nmeaPath, std::ios::binary), script(scriptPath, std::ios::binary);
    if (!nmea || !script) {
        std::cerr << "kv42igc: cannot write " << (nmea ? scriptPath : nmeaPath) << "\n";
        return 1;
    }
    const ReplaySummary s = flightReplay_write(flight, input, nmeaPath, nmea, script);
    nmea.close();
    script.close();
    if (!nmea || !script) {
        std::cerr << "kv42igc: writing " << name << " failed\n";
        return 1;
    }
    std::cout << "kv42igc: " << s.fixes << " fixes, " << s.seconds << " seconds: " << nmeaPath << ", "
              << scriptPath << "\n";
    return 0;
}
