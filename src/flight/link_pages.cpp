/*
 * ENTER handlers for the PC link and USB link pages, and one start-up step. Each handler reports
 * its outcome to the pilot with a message, and failures are also written to the debug log. The
 * stick is a folder that the host names, and an empty name means no stick. The database is loaded
 * from a path built from that folder, or from the bare file name.
 */
#include "flight/link_pages.h"

#include <string>

#include "core/debuglog.h"
#include "core/host.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/pages.h"
#include "flight/datalogger.h"
#include "flight/usb_stick.h"
#include "navdata/ndbload.h"

namespace {

// The two status lines of the USB link page (rows 2 and 3).
constexpr const char* kUsbFlightsText = "USB: YO Flights";
constexpr const char* kUsbReadyText = "USB  Ready";
constexpr int kUsbFlightsRow = 2;
constexpr int kUsbReadyRow = 3;

const MLPair kNoFlight = {"No flight is stored in the KV42.\nPress HELP...",
                          "Kein Flug im\nKV42 gespeichert.\nDr\xBB" "cke HELP..."};
const MLPair kSentToPc = {"Flight log sent to the PC.\nPress HELP...",
                          "Flug zum PC\ngesendet.\nDr\xBB" "cke HELP..."};
const MLPair kPcLinkStopped = {"PC link stopped.\nPress HELP...",
                               "PC-Verbindung\nbeendet.\nDr\xBB" "cke HELP..."};
const MLPair kNoTestLog = {"No test flight log on this PC.\nPress HELP...",
                           "Kein Testflug auf\ndiesem PC.\nDr\xBB" "cke HELP..."};
const MLPair kNoStick = {"No USB stick inserted.\nPress HELP...",
                         "Kein USB-Stick\neingesteckt.\nDr\xBB" "cke HELP..."};
const MLPair kSaveFailed = {"Saving the flight on the USB stick failed.\nPress HELP...",
                            "Speichern auf\ndem USB-Stick\nfehlgeschlagen.\nDr\xBB" "cke HELP..."};
const MLPair kNoSoftware = {"No KV42 software on the USB stick.\nPress HELP...",
                            "Keine KV42-\nSoftware auf dem\nUSB-Stick.\nDr\xBB" "cke HELP..."};
const MLPair kDatabaseLoaded = {"SITE.NDB loaded.\nPress HELP...",
                                "SITE.NDB geladen.\nDr\xBB" "cke HELP..."};
const MLPair kDatabaseFailed = {"SITE.NDB could not be loaded.\nPress HELP...",
                                "SITE.NDB konnte\nnicht geladen\nwerden.\nDr\xBB" "cke HELP..."};

// Uses the first field on the given line that has no variable: its label is replaced and a redraw
// flagged. Nothing happens if no such field exists.
void setRowText(int page, int row, const char* text) {
    Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i) {
        Field& f = fields[i];
        if (f.variable || fieldLine(f) != row) continue;
        f.label = text;
        f.flags |= FF_REDRAW;
        return;
    }
}

// The stick's folder, or empty with the pilot told that none is inserted.
std::string stickOrTell() {
    std::string folder = host().usbStickFolder();
    if (folder.empty()) showMessage(&kNoStick);
    return folder;
}

void loadDatabase(const std::string& path) {
    // A null result means success; otherwise the returned text is logged with the path.
    if (const char* error = LoadNDBfile(path.c_str())) {
        XXXprintf("& %s: %s\n", path.c_str(), error);
        showMessage(&kDatabaseFailed);
        return;
    }
    XXXprintf("; %s loaded\n", path.c_str());
    showMessage(&kDatabaseLoaded);
}

}  // namespace

void links_usbStatusTexts(int) {
    setRowText(USBLink_page, kUsbFlightsRow, kUsbFlightsText);
    setRowText(USBLink_page, kUsbReadyRow, kUsbReadyText);
}

void pcl_finishedPressed(NAV_Variable*) {
    XXXprintf("; PC link stopped\n");
    showMessage(&kPcLinkStopped);
}

void pcl_downloadPressed(NAV_Variable*) {
    // A false result from the data logger is reported as no stored flight.
    if (!datalog_sendFlightToPc()) {
        showMessage(&kNoFlight);
        return;
    }
    showMessage(&kSentToPc);
}

void pcl_loadTestLogPressed(NAV_Variable*) { showMessage(&kNoTestLog); }

void usb_saveLogPressed(NAV_Variable*) {
    const std::string folder = stickOrTell();
    if (folder.empty()) return;
    // The stick is checked before the logger is stopped, and false means there is no flight to
    // save.
    if (!datalog_stopForSaving()) {
        showMessage(&kNoFlight);
        return;
    }
    const UsbSaveResult result = usb_saveFlight(folder);
    // The detailed error goes only to the log; the pilot sees the general failure text.
    if (!result.saved) {
        XXXprintf("& Flight not saved on the USB stick: %s\n", result.error.c_str());
        showMessage(&kSaveFailed);
        return;
    }
    // A dynamic message, because the file name is known only after saving.
    std::string text = "Flight saved on the USB stick as " + result.fileName + "\nPress HELP...";
    showDynamicMessage(text.c_str());
}

void usb_loadSoftwarePressed(NAV_Variable*) {
    // Even with a stick present, this always reports that no software was found.
    if (stickOrTell().empty()) return;
    showMessage(&kNoSoftware);
}

void links_loadDatabasePressed(NAV_Variable* var) {
    // The stick variable selects the stick folder; any other variable loads the bare file name
    // relative to the working folder.
    if (var == &USB_load_database_filename) {
        const std::string folder = stickOrTell();
        if (!folder.empty()) loadDatabase(usb_filePath(folder, kUsbDatabaseFile));
        return;
    }
    loadDatabase(kUsbDatabaseFile);
}
