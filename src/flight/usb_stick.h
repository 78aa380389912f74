#pragma once
// The USB stick of the USB link page: the stored flight saved on it as an
// IGC file, and the names of the files the instrument reads from it. The
// stick is a folder the host names; every name the instrument writes or
// reads there is made here from digits and fixed letters, so nothing from
// outside steers a file out of that folder.
#include <string>

#include "navdata/flight_recorder.h"

// Most flights of one day on one stick (the two-digit flight number).
constexpr int kUsbMaxFlightsPerDay = 99;

// The IGC long file name of a flight: "YYYY-MM-DD-MMM-SSSSS-NN.IGC" from the
// header's date (ddmmyy; years 80-99 are 19xx), manufacturer code, serial
// number (last five digits) and the flight number of the day (1..99).
std::string igcLongFileName(const flightrec::FlightHeader& header, int flightOfDay);

struct UsbSaveResult {
    bool saved = false;
    std::string fileName;  // the name on the stick, when saved
    std::string error;     // why not, otherwise
};

// Saves the stored flight in the folder (made when missing) under the first
// free flight number of its day; an existing file is never replaced.
UsbSaveResult usb_saveFlight(const std::string& folder);

// The database file on the stick (the only name the page offers).
constexpr const char* kUsbDatabaseFile = "SITE.NDB";
std::string usb_filePath(const std::string& folder, const char* name);
