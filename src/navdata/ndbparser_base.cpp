// The error list and the logical-line reader of the navigation database parser.
#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <new>

#include "navdata/ndbparser.h"

namespace {

bool isLineEndJunk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 16 || c == 26; }

// Control characters of a line copy are shown as '.' in messages.
void copyPrintable(char* out, const char* in, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        auto c = static_cast<uint8_t>(in[i]);
        out[i] = (c < 0x20 || c == 0x7F) ? '.' : char(c);
    }
    out[n] = 0;
}

}  // namespace

ParseDBfile_base::~ParseDBfile_base() { close(); }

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
        if (left > 10) {
            size_t lineChars = std::min(std::strlen(lineAsRead_), size_t(74 - length));
            std::strcat(e.text, ": ");
            copyPrintable(e.text + length + 2, lineAsRead_, lineChars);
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

std::string ParseDBfile_base::ErrorReport() const {
    try {
        std::string report;
        char entry[100];
        for (int i = 0; i < errorCount_ && report.size() < 315; ++i) {
            std::snprintf(entry, sizeof entry, "Line %.4d: %.70s\n", errors_[i].line, errors_[i].text);
            report += entry;
        }
        if (report.size() > 400) report.resize(400);
        return report;
    } catch (const std::bad_alloc&) {
        return "Errors, out of memory reporting";
    }
}

void ParseDBfile_base::open(const char* fileName) {
    struct stat info;
    if (stat(fileName, &info) != 0 || !S_ISREG(info.st_mode) ||
        !(file_ = std::fopen(fileName, "r")))
        throw ParseException("Input file not found (unique 8-char name?)");
}

void ParseDBfile_base::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool ParseDBfile_base::readPhysicalLine(char* buf, int& length, bool& tooLong) {
    length = 0;
    tooLong = false;
    bool any = false;
    int c;
    while ((c = std::fgetc(file_)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r' || c == 16 || c == 26) continue;
        if (c == 0) c = 1;  // keeps the line a C string; reported as a bad character
        if (length < kLineBufferSize - 1) {
            buf[length++] = char(c);
        } else {
            buf[kLineBufferSize - 2] = char(c);
            tooLong = true;
        }
    }
    buf[length] = 0;
    // A last line without its line feed still counts.
    return any;
}

bool ParseDBfile_base::readLogicalLine() {
    char physical[kLineBufferSize];
    bool continuing = false;
    bool tooLong = false;
    lineLength_ = 0;
    line_[0] = 0;
    for (;;) {
        int length = 0;
        bool physicalTooLong = false;
        if (!readPhysicalLine(physical, length, physicalTooLong)) {
            if (!continuing) return false;
            break;  // a continuation at the end of the file ends the line
        }
        ++physicalLine_;
        while (length > 0 && isLineEndJunk(physical[length - 1])) physical[--length] = 0;
        if (!continuing && (length == 0 || physical[0] == '!')) continue;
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
    std::memcpy(lineAsRead_, line_, size_t(lineLength_) + 1);
    if (tooLong) ReportError("Line too long", true);
    return true;
}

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
