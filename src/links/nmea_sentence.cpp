/*
 * Reads a framed sentence's address and fields through the offsets the framer recorded.
 */
#include "links/nmea_sentence.h"

std::string_view NMEASentence::address() const {
    std::string_view all(text + 1, length > 0 ? length - 1 : 0);
    return all.substr(0, all.find_first_of(",*"));
}

std::string_view NMEASentence::field(int j) const {
    if (j < 1 || j > fieldCount) return {};
    return std::string_view(text + fieldStart[j], fieldLength[j]);
}
