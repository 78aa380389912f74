#pragma once
// Field readers of the navigation database parser. Each reports its own
// errors through the parser and returns whether the field was accepted.
#include <cstdint>
#include <string_view>

class ParseDBfile_base;

namespace ndbfield {

// The character table of quoted text: the stored byte, or 0 when the
// character is not allowed.
uint8_t mapTextChar(uint8_t c);

enum class Quoted { Ok, NotQuoted };
// A quoted text into out, blank padded to width (not terminated). Characters
// not allowed become '.', overlong text is cut; both are reported.
Quoted parseQuoted(std::string_view field, char* out, int width, ParseDBfile_base& parser);

// "u" or "U" alone: the value is unknown.
bool isUnknown(std::string_view field);

// Latitude or longitude: d:m:s or d:m.fff and the hemisphere letter.
bool parseCoordinate(std::string_view field, bool latitude, int32_t* out, ParseDBfile_base& parser);
// Elevation in feet or metres to metres (0 when unknown).
bool parseElevation(std::string_view field, int16_t* metres, ParseDBfile_base& parser);
// Attribute letters ALTSFM.
bool parseFlags(std::string_view field, uint8_t* attributes, ParseDBfile_base& parser);
// ICAO code: empty, u, or 3 to 5 upper-case letters or digits; zero padded.
bool parseICAO(std::string_view field, char* out5, ParseDBfile_base& parser);

// "Name value" header fields: the value after the name (compared without
// regard to case) and its blanks; false when the name is not there.
bool headerValue(std::string_view field, std::string_view name, std::string_view* value);
// Time zone h:m or -h:m in minutes.
bool parseTimezone(std::string_view value, int* minutes);
// A decimal number (sign, digits, optional fraction) in tenths, truncated.
bool parseTenths(std::string_view value, int32_t* tenths);

}  // namespace ndbfield
