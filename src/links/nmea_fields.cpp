#include "links/nmea_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/decimal_text.h"

namespace {
// A zero-terminated copy of at most 63 characters: longer numbers are absurd anyway.
constexpr size_t kFieldTextLength = 63;
struct FieldText {
    char text[kFieldTextLength + 1];
    explicit FieldText(std::string_view f) {
        size_t n = f.size() < sizeof text - 1 ? f.size() : sizeof text - 1;
        if (n) std::memcpy(text, f.data(), n);  // an empty field may have no data at all
        text[n] = 0;
    }
};
}  // namespace

long nmea_fieldInt(std::string_view field) {
    FieldText t(field);
    long v = std::strtol(t.text, nullptr, 10);
    if (v > 2000000000L) return 2000000000L;
    if (v < -2000000000L) return -2000000000L;
    return v;
}

double nmea_fieldReal(std::string_view field) {
    double plain;
    if (readPlainDecimal(field.data(), std::min(field.size(), kFieldTextLength), &plain)) return plain;
    FieldText t(field);
    double v = std::strtod(t.text, nullptr);
    return std::isfinite(v) ? v : -1e30;
}
