/*
 * Saves the recorder's stored flight on the stick as an IGC file and builds the file paths used
 * there. igcLongFileName turns the header's date, manufacturer code and serial number, plus a
 * flight number, into a name of digits, letters and dashes. usb_saveFlight makes the folder when
 * missing, then tries flight numbers 1 to 99 and writes to the first name not yet present,
 * reporting the name or an error text.
 */
#include "flight/usb_stick.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "flight/datalogger.h"

namespace fs = std::filesystem;

namespace {

constexpr long kSerialDigitsModulo = 100000;

// Two-digit years 80 to 99 map to 19xx, all others to 20xx.
int fullYear(int yy) { return yy >= 80 ? 1900 + yy : 2000 + yy; }

}  // namespace

std::string igcLongFileName(const flightrec::FlightHeader& header, int flightOfDay) {
    const long date = header.date;
    const int day = int(date / 10000 % 100), month = int(date / 100 % 100), year = fullYear(int(date % 100));
    std::string code = header.manufacturer.substr(0, 3);
    // Short codes are padded with X, and any character that is not an uppercase letter or digit
    // becomes X.
    code.resize(3, 'X');
    for (char& c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = 'X';
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d-%s-%05ld-%02d.IGC", year, month, day, code.c_str(),
                  (header.serialNumber % kSerialDigitsModulo + kSerialDigitsModulo) % kSerialDigitsModulo,
                  flightOfDay);
    return name;
}

std::string usb_filePath(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

UsbSaveResult usb_saveFlight(const std::string& folder) {
    UsbSaveResult result;
    const flightrec::FlightRecorder& recorder = datalog_recorder();
    if (!recorder.hasFlight()) {
        result.error = "no flight is stored";
        return result;
    }
    std::error_code ec;
    // Errors land in ec; the is_directory check then decides.
    if (!fs::exists(folder, ec)) fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        result.error = "the USB stick " + folder + " is not a folder that can be written";
        return result;
    }
    for (int number = 1; number <= kUsbMaxFlightsPerDay; ++number) {
        const std::string name = igcLongFileName(recorder.header(), number);
        const fs::path path = fs::path(folder) / name;
        // symlink_status counts a dangling link as taken, so no existing entry is written through.
        if (fs::exists(fs::symlink_status(path, ec))) continue;
        if (!datalog_saveFlightAsIgc(path.string(), result.error)) return result;
        result.saved = true;
        result.fileName = name;
        return result;
    }
    result.error = "the USB stick already holds 99 flights of this day";
    return result;
}
