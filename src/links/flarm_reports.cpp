// What FLARM reports to the pilot: its errors (PFLAE), the answer to the
// pilot event (PFLAI), the progress of an operation (PFLAQ) and its firmware
// version (PFLAV).
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/navstruc.h"
#include "core/questions.h"
#include "links/flarm_internal.h"
#include "links/gps_send.h"
#include "links/nmea_fields.h"
#include "links/timekeeping.h"

namespace flarmglue {
namespace {

constexpr int kErrorMinFields = 3;
// A severity of 1 or below is never shown; 2 shows as Warn and any higher value as Dead.
constexpr int kErrorSeverity = 2, kErrorCode = 3, kErrorText = 4;
constexpr long kSeverityWarning = 2;
constexpr size_t kErrorMessageChars = 32;
constexpr int kProgressMinFields = 3;
constexpr size_t kOperationChars = 7, kInformationChars = 19;
constexpr int kVersionMinFields = 4;
constexpr int kFirmwareField = 3;
constexpr int kPevEvent = 1, kPevResult = 2;
constexpr int kOperation = 1, kInformation = 2, kPercent = 3;
// Bounds that keep the texts within their buffers whatever FLARM sends.
constexpr long kPercentShown = 999;
constexpr double kVersionShown = 9999.0;

// substr clips to the field's length, so a field shorter than prefix compares unequal.
bool startsWith(std::string_view field, std::string_view prefix) {
    return field.substr(0, prefix.size()) == prefix;
}

// Texts built from the sentences; each has its own identity in the queue.
char errorText[160];
char statusText[160];
char firmwareText[48];
// Each pair points at its own buffer, so withdrawQuestion can remove an older message of the same
// kind by its pair before the buffer is rewritten.
const MLPair kErrorMessage{errorText, nullptr};
const MLPair kStatusMessage{statusText, nullptr};
const MLPair kFirmwareMessage{firmwareText, nullptr};
const MLPair kPevRecorded{"FLARM recorded\nPEV", nullptr};
const MLPair kPevFailed{"FLARM failed to\nrecord PEV", nullptr};

std::string cut(std::string_view field, size_t chars) { return std::string(field.substr(0, chars)); }

// The pilot acknowledged an error: the next ones stay silent for a while.
void errorAcknowledged(bool) {
    // errorShown clears and a 15 s hold (1125 ticks) starts from now; errorHoldRunning checks
    // both.
    link.errorShown = false;
    link.errorHeld = true;
    link.errorHoldTick = now();
}

bool errorHoldRunning() {
    return link.errorShown ||
           (link.errorHeld && flarmTicksSince(int32_t(now()), link.errorHoldTick) < kErrorHoldTicks);
}

}  // namespace

void errorReport(const NMEASentence& s) {
    if (s.fieldCount < kErrorMinFields) return;
    const long severity = nmea_fieldInt(s.field(kErrorSeverity));
    if (severity <= 1 || errorHoldRunning()) return;
    const std::string code(s.field(kErrorCode));
    // The text field is optional; at most 32 of its characters are shown.
    const std::string message = s.fieldCount > kErrorMinFields ? cut(s.field(kErrorText), kErrorMessageChars) : "";
    // %2.*s pads the code to two columns; snprintf cuts the whole text at errorText's 160 bytes.
    std::snprintf(errorText, sizeof errorText, "== FLARM %s ==\nErrorCode = %2.*s\n%.*s",
                  severity == kSeverityWarning ? "Warn" : "Dead", int(code.size()), code.c_str(),
                  int(message.size()), message.c_str());
    // errorShown is set only when askYesNo accepts the question, so a refused question holds back
    // no later errors.
    if (askYesNo(&kErrorMessage, errorAcknowledged)) link.errorShown = true;
}

void pilotEventAnswer(const NMEASentence& s) {
    // Answers not for PILOTEVENT are ignored; any result other than OK counts as a failure.
    if (!startsWith(s.field(kPevEvent), "PILOTEVENT")) return;
    if (startsWith(s.field(kPevResult), "OK")) {
        showMessage(&kPevRecorded);
        sti_restart();
    } else {
        showMessage(&kPevFailed);
    }
}

void progressReport(const NMEASentence& s) {
    if (s.fieldCount < kProgressMinFields) return;
    const std::string operation = cut(s.field(kOperation), kOperationChars);
    const std::string information = cut(s.field(kInformation), kInformationChars);
    // The clamp keeps %3.3ld to three digits and a sign; 7 prints as "007% Complete...".
    const long percent = std::clamp(nmea_fieldInt(s.field(kPercent)), -kPercentShown, kPercentShown);
    withdrawQuestion(&kStatusMessage);
    std::snprintf(statusText, sizeof statusText, "==FLARM Status==\nOperation %6.6s\n%16.16s\n%3.3ld%% Complete...",
                  operation.c_str(), information.c_str(), percent);
    showMessage(&kStatusMessage);
}

void versionReport(const NMEASentence& s) {
    if (s.fieldCount < kVersionMinFields) return;
    const double version = nmea_fieldReal(s.field(kFirmwareField));
    // The message shows once per distinct version, but the NMEA output request below goes out on
    // every PFLAV with enough fields.
    if (!link.firmwareShown || version != link.lastFirmwareShown) {
        link.firmwareShown = true;
        link.lastFirmwareShown = version;
        withdrawQuestion(&kFirmwareMessage);
        // %-6.2f left-aligns in six columns: 6.8 prints as "6.80  ".
        std::snprintf(firmwareText, sizeof firmwareText, "Detected FLARM\nfirmware v%-6.2f",
                      std::clamp(version, -kVersionShown, kVersionShown));
        showMessage(&kFirmwareMessage);
    }
    gps_sendSentence(kNmeaOutRequest);
}

}  // namespace flarmglue
