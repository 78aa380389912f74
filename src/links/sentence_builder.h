#pragma once
// The sentence builder shared by everything the instrument sends on the GPS
// stream (FLARM requests, PDA sentences): a sentence is assembled piece by
// piece in a 100-character buffer and finished with its checksum and CR LF.
// A piece that would make the text reach 100 characters is an assertion: a
// sentence never grows past its buffer.
#include <cstddef>
#include <cstdint>

constexpr size_t kSentenceBufferSize = 100;

class SentenceBuilder {
public:
    SentenceBuilder() { buffer_[0] = 0; }
    explicit SentenceBuilder(const char* text) { set(text); }

    // Replaces the text.
    void set(const char* text);
    void character(char c);
    void comma() { character(','); }
    void integer(int value);         // "%d"
    void longInteger(long value);    // "%ld"
    // value / 100 as "%d" unless it is BIG_AMNT; then a comma in any case.
    void valueOrBlank(int32_t value);
    // "hhmmss," from the seconds of the day.
    void timeOfDay(int32_t seconds);
    // "ddmm.mmm,N,dddmm.mmm,E," from 1/100 arc-second.
    void position(int32_t latitude, int32_t longitude);
    // A text of the display character set made printable, with '$', '*' and
    // ',' (which would break the sentence) replaced by blanks.
    void text(const char* displayText);
    // Appends '*', the two checksum digits and CR LF.
    void finish();

    // Appends already formatted characters.
    void append(const char* piece, size_t length);
    void append(const char* piece);

    const char* c_str() const { return buffer_; }
    size_t length() const { return end_; }

private:
    char buffer_[kSentenceBufferSize];
    size_t end_ = 0;
};
