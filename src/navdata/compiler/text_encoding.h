#pragma once
// Text of waypoint and airspace files (UTF-8, or single-byte code page 1252
// where a byte is not valid UTF-8) turned into the characters a navigation
// database may hold.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ndbc {

// Unicode code points of a text; bytes that are not valid UTF-8 count as
// code page 1252 characters.
std::vector<char32_t> decodeText(std::string_view bytes);

// Quoted text of a database file: printable ASCII (a double quote becomes an
// apostrophe), the umlauts as the bytes the parser turns into the display's
// umlauts, every other letter reduced to ASCII, anything else '?'.
std::string toDatabaseText(std::string_view utf8);

// The display's character set (airspace names): printable ASCII, the
// display's umlaut codes, other letters reduced to ASCII.
std::string toDisplayText(std::string_view utf8);

// Blanks at both ends removed.
std::string_view trimBlanks(std::string_view s);

}  // namespace ndbc
