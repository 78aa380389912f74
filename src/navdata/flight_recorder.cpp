// The flight recorder's memory, events and rendering as IGC lines.
#include "navdata/flight_recorder.h"

#include <algorithm>
#include <cstdio>

#include "core/debuglog.h"

namespace flightrec {
namespace {

const char* const kEventCodes[EV_COUNT] = {"NUL", "ATS", "CCN", "CDC", "CGD", "EDN", "EOF",
                                           "EON", "EUP", "FLG", "FIN", "GCN", "GDC", "ONT",
                                           "PEV", "PHO", "STA", "SUP", "TPC", "TPL"};

constexpr long kSecondsPerDay = 86400;

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// IGC files are printable ASCII: anything else in a stored text becomes '?'.
std::string printable(std::string text, size_t maxLength) {
    if (text.size() > maxLength) text.resize(maxLength);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return text;
}

struct StoredEvent {
    uint32_t time;
    uint32_t code;
    std::string text;
};

// Events from the end of the memory downward, oldest first, up to the first
// bytes that are not an event.
std::vector<StoredEvent> readEvents(const uint8_t* memory, size_t size, size_t eventStart, long count) {
    std::vector<StoredEvent> events;
    size_t top = size;
    for (long i = 0; i < count && top > eventStart; ++i) {
        const size_t length = memory[top - 1];
        if (length < kEventOverhead || length > kEventOverhead + kMaxEventText || top - eventStart < length)
            break;
        const uint8_t* base = memory + top - length;
        const size_t textLength = length - kEventOverhead;
        StoredEvent e;
        e.code = get32(base + textLength);
        e.time = get32(base + textLength + 4);
        e.text.assign(reinterpret_cast<const char*>(base), textLength);
        events.push_back(std::move(e));
        top -= length;
    }
    return events;
}

// Seconds of the UTC day as a running time near ref: the same second of the
// day closest to ref, so a flight over midnight keeps its order.
long nearTo(long seconds, long ref) {
    const long dayStart = ref >= 0 ? ref / kSecondsPerDay * kSecondsPerDay
                                   : -((-ref + kSecondsPerDay - 1) / kSecondsPerDay) * kSecondsPerDay;
    long t = dayStart + seconds % kSecondsPerDay;
    if (t < ref - kSecondsPerDay / 2) t += kSecondsPerDay;
    if (t > ref + kSecondsPerDay / 2) t -= kSecondsPerDay;
    return t;
}

std::string eventLine(const StoredEvent& e) {
    const uint32_t t = e.time % kSecondsPerDay;
    char buf[32];
    std::snprintf(buf, sizeof buf, "E%02u%02u%02u%3.3s", t / 3600, t / 60 % 60, t % 60, eventCodeText(int(e.code)));
    return buf + printable(e.text, kMaxEventText);
}

std::string format(const char* fmt, long value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, value);
    return buf;
}

std::unique_ptr<loggerBasicFix> fixOfKind(FixKind kind) {
    switch (kind) {
        case FixKind::Engineering: return std::make_unique<loggerEngineeringFix>();
        case FixKind::Compass: return std::make_unique<loggerCompassEngineeringFix>();
        default: return std::make_unique<loggerBasicFix>();
    }
}

}  // namespace

const char* eventCodeText(int code) { return code >= 0 && code < EV_COUNT ? kEventCodes[code] : "???"; }

// ---- rendering

bool renderFlightMemory(const FlightHeader& h, const uint8_t* memory, size_t size, size_t fixEnd,
                        size_t eventStart, outputIGC_base& out, const ProgressCallback& progress) {
    fixEnd = std::min(fixEnd, size);
    eventStart = std::clamp(eventStart, fixEnd, size);
    if (!out.open()) return false;

    char buf[160];
    std::snprintf(buf, sizeof buf, "A%s%05ld%s", printable(h.manufacturer, 3).c_str(), h.serialNumber % 100000,
                  printable(h.recorderText, 20).c_str());
    std::vector<std::string> lines = {
        buf,
        format("HFDTE%06ld", h.date % 1000000),
        "HFFXA050",
        "HFPLTPILOT: " + printable(h.pilot, kMaxPilotName),
        "HFGTYGLIDERTYPE: " + printable(h.gliderType, kMaxGliderType),
        "HFCID COMPETITIONID: " + printable(h.competitionId, kMaxCompetitionId),
    };
    std::snprintf(buf, sizeof buf, "HFDTM%03dGPSDATUM: %s", h.datumCode % 1000,
                  h.datumCode == kWgs84DatumCode ? "WGS-84" : "?");
    lines.push_back(buf);
    lines.push_back(format("HFATS%06ld", h.altimeterSetting % 1000000));

    auto current = fixOfKind(h.kind);
    auto previous = fixOfKind(h.kind);
    std::string iRecord;
    if (current->iRecord(iRecord)) lines.push_back(iRecord);
    for (const std::string& line : lines)
        if (!out.writeLine(line)) return false;

    const std::vector<StoredEvent> events = readEvents(memory, size, eventStart, h.eventCount);
    size_t nextEvent = 0;
    long steps = 0;
    auto step = [&] {
        if (++steps % kProgressInterval == 0 && progress) progress(steps);
    };
    auto writeEvent = [&](const StoredEvent& e) {
        step();
        return e.code == EV_NUL || e.code >= EV_COUNT || out.writeLine(eventLine(e));
    };

    size_t pos = 0;
    bool havePrevious = false;
    long previousTime = 0;
    for (long i = 0; i < h.fixCount; ++i) {
        const int used = current->decode(memory + pos, fixEnd - pos, havePrevious ? previous.get() : nullptr);
        if (used == 0) break;
        pos += size_t(used);
        const long fixTime = havePrevious ? nearTo(current->UTCseconds, previousTime) : current->UTCseconds;
        // An event goes before the first fix that is not earlier than it.
        const long ref = havePrevious ? previousTime : fixTime;
        while (nextEvent < events.size() && nearTo(events[nextEvent].time, ref) <= fixTime)
            if (!writeEvent(events[nextEvent++])) return false;
        step();
        if (!out.writeLine(current->bRecord())) return false;
        previous->copyFrom(*current);
        previousTime = fixTime;
        havePrevious = true;
    }
    while (nextEvent < events.size())
        if (!writeEvent(events[nextEvent++])) return false;

    out.endOfFixesAndEvents();
    if (std::any_of(h.digest.begin(), h.digest.end(), [](uint8_t b) { return b != 0; })) {
        std::string g = "G";
        for (uint8_t b : h.digest) {
            std::snprintf(buf, sizeof buf, "%02X", b);
            g += buf;
        }
        if (!out.writeLine(g)) return false;
    }
    return out.close();
}

// ---- recorder

FlightRecorder::FlightRecorder()
    : basic_(std::make_unique<loggerBasicFix>()),
      engineering_(std::make_unique<loggerEngineeringFix>()),
      compass_(std::make_unique<loggerCompassEngineeringFix>()) {}

loggerBasicFix* FlightRecorder::scratch() const {
    switch (header_.kind) {
        case FixKind::Basic: return basic_.get();
        case FixKind::Engineering: return engineering_.get();
        case FixKind::Compass: return compass_.get();
    }
    return nullptr;
}

void FlightRecorder::resetPositions() {
    nextFix_ = 0;
    nextEvent_ = memory_.size();
    full_ = false;
    *basic_ = loggerBasicFix();
    *engineering_ = loggerEngineeringFix();
    *compass_ = loggerCompassEngineeringFix();
}

void FlightRecorder::setup(size_t memorySize) {
    memory_.assign(memorySize, 0);
    erase();
}

void FlightRecorder::erase() {
    header_ = FlightHeader();
    resetPositions();
}

void FlightRecorder::newFlight(FixKind kind) {
    NAV_ASSERT_TEXT(kind == FixKind::Basic || kind == FixKind::Engineering || kind == FixKind::Compass,
                    "pScratchFix!=NULL");
    erase();
    header_.kind = kind;
}

void FlightRecorder::setPilotName(const std::string& name) { header_.pilot = printable(name, kMaxPilotName); }
void FlightRecorder::setGliderType(const std::string& type) {
    header_.gliderType = printable(type, kMaxGliderType);
}
void FlightRecorder::setCompetitionId(const std::string& id) {
    header_.competitionId = printable(id, kMaxCompetitionId);
}

bool FlightRecorder::addFix(const loggerBasicFix& fix) {
    loggerBasicFix* prior = scratch();
    NAV_ASSERT_TEXT(prior != nullptr, "pScratchFix != NULL");
    NAV_ASSERT_TEXT(prior->loggerFixType() == fix.loggerFixType(),
                    "pScratchFix->loggerFixType() == newFix.loggerFixType()");
    if (full_) return false;
    const bool first = header_.fixCount == 0;
    uint8_t* at = memory_.data() + nextFix_;
    const int used = fix.encode(at, freeBytes(), first ? nullptr : prior);
    if (used == 0) {
        full_ = true;
        return false;
    }
    // The next delta is taken against the fix as stored, which is what the
    // rendering decodes.
    prior->decode(at, size_t(used), first ? nullptr : prior);
    nextFix_ += size_t(used);
    ++header_.fixCount;
    return true;
}

bool FlightRecorder::addEvent(uint32_t utcSeconds, int code, const std::string& text) {
    if (full_) return false;
    const std::string stored = text.substr(0, kMaxEventText);
    const size_t length = stored.size() + kEventOverhead;
    if (freeBytes() < length) {
        full_ = true;
        return false;
    }
    uint8_t* base = memory_.data() + nextEvent_ - length;
    std::copy(stored.begin(), stored.end(), base);
    put32(base + stored.size(), uint32_t(code));
    put32(base + stored.size() + 4, utcSeconds);
    base[length - 1] = uint8_t(length);
    nextEvent_ -= length;
    ++header_.eventCount;
    return true;
}

bool FlightRecorder::isClosed() const {
    return std::any_of(header_.digest.begin(), header_.digest.end(), [](uint8_t b) { return b != 0; });
}

bool FlightRecorder::render(outputIGC_base& out, const ProgressCallback& progress) const {
    return renderFlightMemory(header_, memory_.data(), memory_.size(), nextFix_, nextEvent_, out, progress);
}

bool FlightRecorder::closeFlight(const ProgressCallback& progress) {
    header_.digest.fill(0);
    IGC_MD5_digest digest(header_.manufacturer);
    if (!render(digest, progress)) return false;
    header_.digest = digest.digest();
    return true;
}

}  // namespace flightrec
