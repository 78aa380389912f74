#pragma once
// Writing numbers into text without the cost of a general formatter: the
// converter writes a few numbers for every second of a flight. A line is
// built in a fixed buffer and appended to the text at once.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace igcreplay {

class LineBuffer {
public:
    static constexpr size_t kCapacity = 512;  // longer lines are cut

    void put(char c) {
        if (size_ < kCapacity) data_[size_++] = c;
    }
    void put(std::string_view text) {
        const size_t n = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
        std::memcpy(data_ + size_, text.data(), n);
        size_ += n;
    }
    // value as at least width decimal digits, zero-padded (value >= 0).
    void digits(uint64_t value, int width) {
        char reversed[24];
        int n = 0;
        while (value >= 100) {
            const unsigned pair = unsigned(value % 100);
            value /= 100;
            reversed[n++] = char('0' + pair % 10);
            reversed[n++] = char('0' + pair / 10);
        }
        reversed[n++] = char('0' + value % 10);
        if (value >= 10) reversed[n++] = char('0' + value / 10);
        while (n < width && n < 20) reversed[n++] = '0';
        while (n > 0) put(reversed[--n]);
    }
    // value rounded to decimals (0..4) with a '-' when negative and at least
    // integerWidth digits before the point ("%0*.*f" without a sign column).
    void fixed(double value, int decimals, int integerWidth = 1) {
        static constexpr int64_t kScale[] = {1, 10, 100, 1000, 10000};
        constexpr double kLimit = 1e15;
        if (!std::isfinite(value)) value = 0;
        if (value > kLimit) value = kLimit;
        if (value < -kLimit) value = -kLimit;
        int64_t scaled = std::llround(value * double(kScale[decimals]));
        if (scaled < 0) {
            put('-');
            scaled = -scaled;
        }
        digits(uint64_t(scaled / kScale[decimals]), integerWidth);
        if (decimals > 0) {
            put('.');
            digits(uint64_t(scaled % kScale[decimals]), decimals);
        }
    }
    std::string_view view() const { return std::string_view(data_, size_); }
    size_t size() const { return size_; }
    void clear() { size_ = 0; }

private:
    char data_[kCapacity];
    size_t size_ = 0;
};

inline void appendDigits(std::string& out, int64_t value, int width) {
    LineBuffer b;
    b.digits(uint64_t(value < 0 ? 0 : value), width);
    out += b.view();
}

inline void appendFixed(std::string& out, double value, int decimals, int integerWidth = 1) {
    LineBuffer b;
    b.fixed(value, decimals, integerWidth);
    out += b.view();
}

}  // namespace igcreplay
