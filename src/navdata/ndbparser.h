#pragma once
// Reader of navigation database text files ("BRAMLONAV4"): version, header,
// point records and the airspace block, written into a site's record area.
// Errors are collected with their line numbers (at most 25); a file that
// cannot be read at all throws ParseException.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "navdata/pointrecord.h"

// The loader's home rule: the map's reference point lies within 300 km of the
// site's home point. The distance takes degrees of latitude and longitude
// alike, without a correction for latitude; the site compiler checks the same.
constexpr double kMaxHomeDistanceKm = 300.0;
double homeRuleDistanceKm(int32_t lat1, int32_t lon1, int32_t lat2, int32_t lon2);

// Header fields after Home that the compiler writes: how many points and
// airspace bytes the file holds, so that the loader can tell a file that
// ends early. Files written by hand may leave them off.
inline constexpr char kPointsField[] = "Points";
inline constexpr char kAirspaceBytesField[] = "Airspace bytes";

class ParseException : public std::runtime_error {
public:
    explicit ParseException(const std::string& message) : std::runtime_error(message) {}
};

// The error list, the open file and the logical-line reader.
class ParseDBfile_base {
public:
    static constexpr int kMaxErrors = 25;
    static constexpr int kLineBufferSize = 200;  // a logical line holds at most 199 characters
    static constexpr int kMaxEntries = 25;       // record type included
    static constexpr int kErrorTextSize = 80;

    virtual ~ParseDBfile_base();
    // Stores an error with the current line number; returns whether to stop reading.
    virtual bool ReportError(const char* message, bool fatal);
    bool ReportErrorf(bool fatal, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    // An error about another line than the current one (line 0 and no text:
    // about the whole file).
    bool ReportErrorAbout(int line, const char* lineText, bool fatal, const char* fmt, ...)
        __attribute__((format(printf, 5, 6)));

    int errorCount() const { return errorCount_; }
    int fatalCount() const { return fatalCount_; }
    int nonFatalCount() const { return nonFatalCount_; }
    // The error list as text, at most 400 characters.
    std::string ErrorReport() const;
    int errorLine(int i) const { return errors_[i].line; }
    const char* errorText(int i) const { return errors_[i].text; }

protected:
    ParseDBfile_base() = default;
    bool stopped() const { return fatalCount_ > 0; }
    // Opens the file; throws ParseException when it cannot be read.
    void open(const char* fileName);
    void close();
    // Reads the next logical line (comments and empty lines skipped,
    // continuations joined) into line_; false at the end of the file.
    // A line ends at LF, CR LF or a lone CR.
    bool readLogicalLine();
    // Whether the last line read had no line end (the file may be cut short).
    bool endedWithoutLineEnd() const { return endedWithoutLineEnd_; }
    // Splits line_ into its entries (type first); returns the number of entries.
    int splitEntries();

    FILE* file_ = nullptr;
    char line_[kLineBufferSize] = {};
    int lineLength_ = 0;
    char lineAsRead_[kLineBufferSize] = {};
    int physicalLine_ = 0;
    std::string_view entries_[kMaxEntries];
    int entryCount_ = 0;

private:
    struct ErrorEntry {
        int line;
        char text[kErrorTextSize];
    };
    // One physical line into buf (without its end); false at the end of the
    // file. atEnd: the line was ended by the end of the file.
    bool readPhysicalLine(char* buf, int& length, bool& tooLong, bool& atEnd);

    bool endedWithoutLineEnd_ = false;
    int quoteLine_ = -1;  // set by ReportErrorAbout for the next entry
    const char* quoteText_ = nullptr;
    ErrorEntry errors_[kMaxErrors] = {};
    int errorCount_ = 0;
    int fatalCount_ = 0;
    int nonFatalCount_ = 0;
};

class ParseDBfile : public ParseDBfile_base {
public:
    static constexpr int kMaxPoints = 900;

    // Reads the whole file into the record area (points from its start, the
    // airspace bytes right after the last point) and builds the header.
    ParseDBfile(const char* fileName, uint8_t* recordArea, size_t recordAreaSize, bool sort);
    ~ParseDBfile() override;

    const SiteHeader& header() const { return header_; }
    int pointCount() const { return pointCount_; }
    uint32_t airspaceByteCount() const { return airspaceBytes_; }
    int maxPoints() const { return maxPoints_; }
    // Whether reading stopped because the points or the airspace did not fit the record area.
    bool outOfRoom() const { return outOfRoom_; }

private:
    void readVersion();
    void readHeader();
    void readPoints();
    void readPoint();
    void readAirspace();
    void checkAirspaceBlock();
    void checkCounts();
    void checkHome();
    void sortPoints();
    PointRecord* record(int i) { return reinterpret_cast<PointRecord*>(area_ + i * kPointRecordSize); }
    int findPoint(const char* name);  // record number or -1

    uint8_t* area_;
    size_t areaSize_;
    int maxPoints_;
    int pointCount_ = 0;
    uint32_t airspaceBytes_ = 0;
    bool maxPointsReported_ = false;
    bool outOfRoom_ = false;
    bool haveLine_ = false;  // line_ holds a record not yet handled
    int announcedPoints_ = -1;          // from the header; -1 when it does not say
    int64_t announcedAirspaceBytes_ = -1;
    // Lines that later errors are about: the header, the home point's record, the first A record.
    struct QuotedLine {
        int line = 0;
        std::string text;
    };
    QuotedLine headerLine_, homeLine_, airspaceLine_;
    void remember(QuotedLine* at) {
        at->line = physicalLine_;
        at->text = lineAsRead_;
    }
    std::unordered_map<std::string, int> nameCounts_;  // points read, by name key
    SiteHeader header_;
};

// Forgets the notes the parser makes once per program run.
void ndbparser_resetNotes();
