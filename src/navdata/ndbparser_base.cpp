// The error list and the logical-line reader of the navigation database parser.
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <new>

#include "core/regular_files.h"
#include "navdata/ndbparser.h"

namespace {

// Stripped from the end of each physical line; readPhysicalLine already drops bytes 16 and 26
// anywhere in the line.
bool isLineEndJunk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 16 || c == 26; }

// Control characters of a line copy are shown as '.' in messages.
void copyPrintable(char* out, const char* in, size_t n) {
    // out must hold n + 1 characters, because the terminator is written after the n copied
    // characters.
    for (size_t i = 0; i < n; ++i) {
        auto c = static_cast<uint8_t>(in[i]);
        out[i] = (c < 0x20 || c == 0x7F) ? '.' : char(c);
    }
    out[n] = 0;
}

}  // namespace

ParseDBfile_base::~ParseDBfile_base() { close(); }

// At most kMaxErrors entries are stored. The last entry is replaced by "Too many errors" and
// forced fatal, so reading stops; later calls store nothing and only return true. The message is
// clipped to 79 characters. If more than 10 characters are left, ": " and the quoted line follow,
// up to 74 minus the message length. A 30-character message, for example, gets up to 44 line
// characters, 76 in all.
bool ParseDBfile_base::ReportError(const char* message, bool fatal) {
    if (errorCount_ >= kMaxErrors) return true;
    ErrorEntry& e = errors_[errorCount_++];
    e.line = physicalLine_;
    if (errorCount_ == kMaxErrors) {
        std::strcpy(e.text, "Too many errors, processing stopped");
        fatal = true;
    } else {
        size_t length = std::min(std::strlen(message), size_t(kErrorTextSize - 1));
        copyPrintable(e.text, message, length);
        int left = int(kErrorTextSize - 1 - length);
        const char* quoted = quoteLine_ >= 0 ? quoteText_ : lineAsRead_;
        if (quoteLine_ >= 0) e.line = quoteLine_;
        if (left > 10 && quoted && *quoted) {
            size_t lineChars = std::min(std::strlen(quoted), size_t(74 - length));
            std::strcat(e.text, ": ");
            copyPrintable(e.text + length + 2, quoted, lineChars);
        }
    }
    if (fatal)
        ++fatalCount_;
    else
        ++nonFatalCount_;
    return fatal;
}

bool ParseDBfile_base::ReportErrorf(bool fatal, const char* fmt, ...) {
    char message[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    return ReportError(message, fatal);
}

bool ParseDBfile_base::ReportErrorAbout(int line, const char* lineText, bool fatal, const char* fmt, ...) {
    char message[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    // The quote holds for this one call only; later errors again quote the current line.
    quoteLine_ = line;
    quoteText_ = lineText;
    bool stop = ReportError(message, fatal);
    quoteLine_ = -1;
    quoteText_ = nullptr;
    return stop;
}

std::string ParseDBfile_base::ErrorReport() const {
    try {
        std::string report;
        char entry[100];
        // Errors about the whole file first, then those of lines in the order met.
        for (bool wholeFile : {true, false}) {
            for (int i = 0; i < errorCount_ && report.size() < 315; ++i) {
                if ((errors_[i].line == 0) != wholeFile) continue;
                if (wholeFile)
                    std::snprintf(entry, sizeof entry, "%.76s\n", errors_[i].text);
                else
                    std::snprintf(entry, sizeof entry, "Line %.4d: %.70s\n", errors_[i].line, errors_[i].text);
                report += entry;
            }
        }
        if (report.size() > 400) report.resize(400);
        return report;
    } catch (const std::bad_alloc&) {
        return "Errors, out of memory reporting";
    }
}

void ParseDBfile_base::open(const char* fileName) {
    // Checked on the open file itself: a FIFO put in its place after a
    // check by name would block the open.
    if (!(file_ = openRegularFile(fileName, "r")))
        throw ParseException("Input file not found (unique 8-char name?)");
    // A byte order mark: UTF-8 is skipped, UTF-16 refused. UTF-16 without a
    // mark shows as zero bytes between the first characters.
    unsigned char start[4] = {};
    // The first four bytes are read to check the encoding. For example, "H\0e\0" has zeros at
    // positions 1 and 3 and is refused. A file shorter than four bytes is checked only for byte
    // order marks.
    size_t n = std::fread(start, 1, sizeof start, file_);
    bool utf16 = n >= 2 && ((start[0] == 0xFF && start[1] == 0xFE) || (start[0] == 0xFE && start[1] == 0xFF) ||
                            (n == 4 && ((start[1] == 0 && start[3] == 0) || (start[0] == 0 && start[2] == 0))));
    if (utf16) {
        close();
        throw ParseException("File is UTF-16 text: save it as UTF-8 or ANSI text");
    }
    bool bom = n >= 3 && start[0] == 0xEF && start[1] == 0xBB && start[2] == 0xBF;
    // The check consumed up to four bytes, so the file is rewound, or set past a UTF-8 mark.
    if (std::fseek(file_, bom ? 3 : 0, SEEK_SET) != 0) {
        close();
        throw ParseException("Input file not found (unique 8-char name?)");
    }
}

void ParseDBfile_base::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// On a line longer than 199 characters, each further character overwrites the last slot and
// tooLong is set; length stays at 199.
bool ParseDBfile_base::readPhysicalLine(char* buf, int& length, bool& tooLong, bool& atEnd) {
    length = 0;
    tooLong = false;
    atEnd = false;
    bool any = false;
    int c;
    while ((c = std::fgetc(file_)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::fgetc(file_);
            if (next != '\n' && next != EOF) std::ungetc(next, file_);
            break;
        }
        if (c == 16 || c == 26) continue;
        if (c == 0) c = 1;  // keeps the line a C string; reported as a bad character
        if (length < kLineBufferSize - 1) {
            buf[length++] = char(c);
        } else {
            buf[kLineBufferSize - 2] = char(c);
            tooLong = true;
        }
    }
    buf[length] = 0;
    // atEnd is true when reading stopped at the end of the file rather than at a line end.
    atEnd = c == EOF;
    // A last line without its line end still counts.
    return any;
}

// physicalLine_ counts every physical line, including skipped comment and blank lines, so error
// line numbers match the file. A trailing backslash is removed, and the next physical line is
// appended to the logical line. No continuation follows once the line is too long.
bool ParseDBfile_base::readLogicalLine() {
    char physical[kLineBufferSize];
    bool continuing = false;
    bool tooLong = false;
    lineLength_ = 0;
    line_[0] = 0;
    for (;;) {
        int length = 0;
        bool physicalTooLong = false, atEnd = false;
        if (!readPhysicalLine(physical, length, physicalTooLong, atEnd)) {
            if (!continuing) return false;
            break;  // a continuation at the end of the file ends the line
        }
        ++physicalLine_;
        while (length > 0 && isLineEndJunk(physical[length - 1])) physical[--length] = 0;
        // Blank and "!" lines are skipped only between records; inside a continuation they are
        // appended as they are.
        if (!continuing && (length == 0 || physical[0] == '!')) continue;
        endedWithoutLineEnd_ = atEnd;
        tooLong |= physicalTooLong;
        int room = kLineBufferSize - 1 - lineLength_;
        if (length > room) {
            tooLong = true;
            std::memcpy(line_ + lineLength_, physical, size_t(room));
            lineLength_ += room;
        } else {
            std::memcpy(line_ + lineLength_, physical, size_t(length));
            lineLength_ += length;
        }
        line_[lineLength_] = 0;
        if (lineLength_ > 0 && line_[lineLength_ - 1] == '\\' && !tooLong) {
            line_[--lineLength_] = 0;
            continuing = true;
            continue;
        }
        break;
    }
    // Copied before the too-long report, so that the report and any remember() call quote this
    // logical line.
    std::memcpy(lineAsRead_, line_, size_t(lineLength_) + 1);
    if (tooLong) ReportError("Line too long", true);
    return true;
}

// Entry 0 is the record type character, and the character after it is skipped. The rest is split
// at commas outside double quotes, and each entry is trimmed. For example, `P "A,B",1` gives "P",
// `"A,B"` and "1".
int ParseDBfile_base::splitEntries() {
    entryCount_ = 0;
    std::string_view rest(line_, size_t(lineLength_));
    entries_[entryCount_++] = rest.substr(0, 1);
    if (rest.size() <= 2) return entryCount_;
    rest.remove_prefix(2);
    auto trim = [](std::string_view f) {
        while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
        while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
        return f;
    };
    for (;;) {
        size_t end = rest.size();
        // Once 24 entries are filled, the last entry takes the whole remainder, commas included.
        if (entryCount_ < kMaxEntries - 1) {
            bool quoted = false;
            for (size_t i = 0; i < rest.size(); ++i) {
                if (rest[i] == '"') quoted = !quoted;
                if (rest[i] == ',' && !quoted) {
                    end = i;
                    break;
                }
            }
        }
        entries_[entryCount_++] = trim(rest.substr(0, end));
        if (end >= rest.size()) break;
        rest.remove_prefix(end + 1);
    }
    return entryCount_;
}
