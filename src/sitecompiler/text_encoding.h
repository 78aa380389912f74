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

// The text of an input file with LF line ends (CR LF and a lone CR become
// LF), without a UTF-8 byte order mark, and UTF-16 (with or without its byte
// order mark) turned into UTF-8. note says what was converted, if anything.
std::string plainText(std::string_view bytes, std::string* note);

// At most about 40 characters of a text for a message: longer texts are cut
// (at a character boundary) and end in "...".
std::string excerpt(std::string_view text);

}  // namespace ndbc
