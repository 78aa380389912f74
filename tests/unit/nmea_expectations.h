/*
 * Works out, from the raw bytes of a recorded NMEA file, the counts and the fix that the reader
 * under test should reach. scan visits every '$' and checks the XOR checksum against the two
 * uppercase hex digits after '*'. It counts good and bad sentences and splits each good one with
 * fieldsOf. Each GPRMC with status A overwrites the NMEAExpected record, so the last one wins.
 * coordinateOf and the speed and track rules turn field text into the reader's integer units.
 */
#pragma once
// What a recorded NMEA file holds, found independently of the reader: the
// sentences with good and bad checksums and the last valid RMC fix.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reads in binary so CR LF line ends and noise bytes stay as recorded.
inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the file holds, found independently of the reader.
struct NMEAExpected {
    // lat and lon are minutes of arc times 6000, speed is knots times 5144, track is hundredths of
    // a degree, and utcSeconds is -1 until a fix is seen.
    unsigned good = 0, bad = 0;
    bool haveFix = false;
    int32_t lat = 0, lon = 0, speed = 0, track = 0;
    bool speedValid = false;
    int32_t utcSeconds = -1;
};

// Splits the text between '$' and '*' on commas, so f[0] is the type, such as GPRMC.
inline std::vector<std::string> fieldsOf(const std::string& sentence) {
    std::vector<std::string> f;
    std::stringstream s(sentence.substr(1, sentence.find('*') - 1));
    std::string part;
    while (std::getline(s, part, ',')) f.push_back(part);
    // getline yields nothing for a trailing empty field, so a comma just before '*' adds it here
    // to keep the field count right.
    if (!sentence.empty() && sentence[sentence.find('*') - 1] == ',') f.push_back("");
    return f;
}

// For "4807.038","N", whole is 4807, giving (48*60+7)*6000 = 17322000, plus 0.038*6000 = 228, so
// 17322228. S and W negate the result.
inline int32_t coordinateOf(const std::string& value, const std::string& hemisphere) {
    const long whole = std::atol(value.c_str());  // dddmm
    const size_t point = value.find('.');
    const double fraction = point == std::string::npos ? 0 : std::atof(value.c_str() + point);
    const int32_t units = int32_t((whole / 100 * 60 + whole % 100) * 6000 + long(fraction * 6000 + 0.5));
    return hemisphere == "S" || hemisphere == "W" ? -units : units;
}

inline NMEAExpected scan(const std::string& bytes) {
    NMEAExpected e;
    static const char hex[] = "0123456789ABCDEF";
    for (size_t at = bytes.find('$'); at != std::string::npos; at = bytes.find('$', at + 1)) {
        // The sentence ends at the first '*', '$', CR or LF. Anything but '*' there, or fewer than
        // two characters after it, counts as neither good nor bad.
        const size_t star = bytes.find_first_of("*$\r\n", at + 1);
        if (star == std::string::npos || bytes[star] != '*' || star + 2 >= bytes.size()) continue;
        uint8_t sum = 0;
        for (size_t i = at + 1; i < star; ++i) sum ^= uint8_t(bytes[i]);
        // Only uppercase digits match, so a lower-case checksum counts as bad.
        if (bytes[star + 1] != hex[sum >> 4] || bytes[star + 2] != hex[sum & 15]) {
            ++e.bad;
            continue;
        }
        ++e.good;
        const std::string sentence = bytes.substr(at, star + 3 - at);
        const std::vector<std::string> f = fieldsOf(sentence);
        if (f[0] != "GPRMC" || f.size() < 12) continue;
        if (f[2] != "A") continue;  // a sentence without fix carries nothing the record takes
        const long hhmmss = std::atol(f[1].c_str());
        // 123519 gives 12*3600 + 35*60 + 19 = 45319.
        e.utcSeconds = int32_t(hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100);
        e.haveFix = true;
        e.lat = coordinateOf(f[3], f[4]);
        e.lon = coordinateOf(f[5], f[6]);
        const double knots = std::atof(f[7].c_str()), degrees = std::atof(f[8].c_str());
        // Speed at most 0.5 kn with track exactly 0 means no speed and track. So 0.3 kn at 0 gives
        // neither, while 0.3 kn at 12.5 gives both.
        e.speedValid = !(knots <= 0.5 && degrees == 0);
        e.speed = e.speedValid ? int32_t(knots * 5144) : 0;
        // The track is rounded to hundredths, and a result of 0 is stored as 36000.
        e.track = e.speedValid ? (int32_t(degrees * 100 + 0.5) == 0 ? 36000 : int32_t(degrees * 100 + 0.5)) : 0;
    }
    return e;
}

