#pragma once
// The lines of a text file as any writer may have saved it: a UTF-8 byte
// order mark is dropped, UTF-16 (either byte order, with or without its mark)
// is read as 8-bit text, and CR, LF and CR LF all end a line.
#include <string>
#include <string_view>

namespace igcreplay {

class TextLines {
public:
    explicit TextLines(std::string_view bytes);

    // What was done to the bytes before reading ("" when nothing).
    const std::string& conversion() const { return conversion_; }
    // The next line without its line end; false at the end of the text.
    bool next(std::string_view* line);
    // 1-based number of the line that next() returned last.
    long lineNumber() const { return lineNumber_; }

private:
    std::string converted_;  // holds the text when it had to be converted
    std::string_view rest_;
    std::string conversion_;
    long lineNumber_ = 0;
};

}  // namespace igcreplay
