#pragma once
// The flight recorder: one flight in a memory of fixed size. Fixes grow
// upward from the start of the memory, coded compactly (logger_fix.h);
// events grow downward from its end. A closed flight keeps the security
// digest of its rendering; rendering writes the flight as IGC lines to an
// output (igc_outputs.h), with the G record once the flight is closed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navdata/igc_outputs.h"
#include "navdata/logger_fix.h"

namespace flightrec {

// Event codes and their IGC three-letter codes.
enum EventCode : int {
    EV_NUL = 0, EV_ATS, EV_CCN, EV_CDC, EV_CGD, EV_EDN, EV_EOF, EV_EON, EV_EUP, EV_FLG,
    EV_FIN, EV_GCN, EV_GDC, EV_ONT, EV_PEV, EV_PHO, EV_STA, EV_SUP, EV_TPC, EV_TPL,
    EV_COUNT
};
const char* eventCodeText(int code);  // "???" outside the table

constexpr size_t kMaxEventText = 39;
constexpr size_t kEventOverhead = 9;  // code, time and the length byte

constexpr int kWgs84DatumCode = 100;
constexpr long kResetAltimeterSetting = 101324;  // Pa
constexpr size_t kMaxPilotName = 15, kMaxGliderType = 15, kMaxCompetitionId = 3;

struct FlightHeader {
    FixKind kind = FixKind::Basic;
    long fixCount = 0;
    long eventCount = 0;
    std::string manufacturer = "ZVQ";
    long serialNumber = 0;
    std::string recorderText = "ZEVA KV-42";
    int datumCode = kWgs84DatumCode;
    long date = 0;  // ddmmyy
    std::string pilot, gliderType, competitionId;
    long altimeterSetting = kResetAltimeterSetting;  // Pa
    int timeZone = 0;
    SecurityDigest digest{};  // all zero: not closed
};

// Called every 200 steps of a rendering with the number of steps so far.
using ProgressCallback = std::function<void(long steps)>;
constexpr long kProgressInterval = 200;

class FlightRecorder {
public:
    FlightRecorder();

    // Gives the recorder its memory; an empty basic flight.
    void setup(size_t memorySize);
    // Starts an empty flight of the kind: what the memory held is given up.
    void newFlight(FixKind kind);
    void setSerialNumber(long n) { header_.serialNumber = n; }
    void setDatumCode(int code) { header_.datumCode = code; }
    void setTimeZone(int zone) { header_.timeZone = zone; }
    void setDate(long ddmmyy) { header_.date = ddmmyy; }
    void setPilotName(const std::string& name);
    void setGliderType(const std::string& type);
    void setCompetitionId(const std::string& id);
    void setAltimeterSetting(long pascals) { header_.altimeterSetting = pascals; }
    // Empty memory, header back to its reset values, basic fixes.
    void erase();

    // Stores the fix (of the flight's kind) against the last one stored.
    // False when it does not fit: the memory is then full, and neither fixes
    // nor events are stored any more, so the flight stays readable to there.
    bool addFix(const loggerBasicFix& fix);
    // Stores an event (text cut to 39 characters); false when full.
    bool addEvent(uint32_t utcSeconds, int code, const std::string& text);

    // Renders the flight into its security digest and keeps the digest.
    bool closeFlight(const ProgressCallback& progress = nullptr);
    // Writes the flight as IGC lines; false when the output failed.
    bool render(outputIGC_base& out, const ProgressCallback& progress = nullptr) const;

    bool hasFlight() const { return header_.fixCount != 0; }
    bool isClosed() const;
    bool memoryFull() const { return full_; }
    size_t freeBytes() const { return nextEvent_ - nextFix_; }
    size_t memorySize() const { return memory_.size(); }
    const FlightHeader& header() const { return header_; }
    // The fix of the flight's kind, holding the last one stored.
    const loggerBasicFix& lastFix() const { return *scratch(); }

private:
    loggerBasicFix* scratch() const;
    void resetPositions();

    std::vector<uint8_t> memory_;
    size_t nextFix_ = 0, nextEvent_ = 0;
    bool full_ = false;
    FlightHeader header_;
    std::unique_ptr<loggerBasicFix> basic_;
    std::unique_ptr<loggerEngineeringFix> engineering_;
    std::unique_ptr<loggerCompassEngineeringFix> compass_;
};

// Renders a flight from raw flight memory: fixes coded in [0, fixEnd),
// events stored in [eventStart, memory size). Whatever the bytes hold, it
// stops at the first thing that is not a fix or an event and never reads
// outside the memory.
bool renderFlightMemory(const FlightHeader& header, const uint8_t* memory, size_t size, size_t fixEnd,
                        size_t eventStart, outputIGC_base& out, const ProgressCallback& progress);

}  // namespace flightrec
