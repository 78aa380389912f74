#include "navdata/pointnames.h"

#include <array>
#include <cstdint>

namespace {

// Rank of every byte in the collation: line feed, blank, punctuation, letters
// (each upper case before its lower case, the display's umlauts after their
// base letter), digits, control codes, then the rest in code order.
std::array<uint16_t, 256> buildCollation() {
    std::array<uint16_t, 256> rank{};
    uint16_t next = 0;
    auto put = [&](int c) { rank[c] = next++; };
    put('\n');
    put(' ');
    for (int c = 0x21; c <= 0x2F; ++c) put(c);
    for (int c = 0x3A; c <= 0x40; ++c) put(c);
    for (int c = 0x5B; c <= 0x60; ++c) put(c);
    for (int c = 0x7B; c <= 0x7E; ++c) put(c);
    for (int c = 'A'; c <= 'Z'; ++c) {
        put(c);
        put(c + ('a' - 'A'));
        if (c == 'A') { put(0xC0); put(0xC1); }
        if (c == 'O') put(0xBA);
        if (c == 'U') put(0xBB);
    }
    for (int c = '0'; c <= '9'; ++c) put(c);
    for (int c = 0x00; c <= 0x09; ++c) put(c);
    for (int c = 0x0B; c <= 0x1F; ++c) put(c);
    for (int c = 0x7F; c <= 0xFF; ++c)
        if (c != 0xBA && c != 0xBB && c != 0xC0 && c != 0xC1) put(c);
    return rank;
}

const std::array<uint16_t, 256> kCollation = buildCollation();

uint8_t folded(char c) {
    auto u = static_cast<uint8_t>(c);
    return (u >= 'a' && u <= 'z') ? uint8_t(u - ('a' - 'A')) : u;
}

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// The rest of s from position i (up to n characters, or its end) is blanks only.
bool restIsBlank(const char* s, int i, int n) {
    for (; i < n && s[i] != 0; ++i)
        if (s[i] != ' ') return false;
    return true;
}

// Appends the digit run of s starting at i to number; returns the run length.
int readDigits(const char* s, int i, int n, int64_t& number) {
    int digits = 0;
    for (; i < n && isDigit(uint8_t(s[i])); ++i, ++digits)
        if (number < (int64_t(1) << 58)) number = number * 10 + (s[i] - '0');
    return digits;
}

}  // namespace

int ComparePointNames(const char* a, const char* b, int n) {
    int64_t running = 0;  // the number formed by the equal digits so far
    for (int i = 0; i < n; ++i) {
        uint8_t ca = folded(a[i]);
        uint8_t cb = folded(b[i]);
        if (ca == cb) {
            if (ca == 0) return 0;
            running = isDigit(ca) ? running * 10 + (ca - '0') : 0;
            if (running >= (int64_t(1) << 58)) running = 0;
            continue;
        }
        if (ca == 0 && restIsBlank(b, i, n)) return 0;
        if (cb == 0 && restIsBlank(a, i, n)) return 0;
        if (isDigit(ca) && isDigit(cb)) {
            int64_t numberA = running, numberB = running;
            int digitsA = readDigits(a, i, n, numberA);
            int digitsB = readDigits(b, i, n, numberB);
            if (numberA != numberB) return numberA < numberB ? -1 : 1;
            if (digitsA != digitsB) return digitsA < digitsB ? -1 : 1;
        }
        if (ca == 0) return -1;
        if (cb == 0) return 1;
        return kCollation[ca] < kCollation[cb] ? -1 : 1;
    }
    return 0;
}

std::string pointNameKey(const char* name, int n) {
    std::string key;
    for (int i = 0; i < n && name[i] != 0; ++i) key += char(folded(name[i]));
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}
