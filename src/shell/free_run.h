#pragma once
// The free-run dialog: the developer flies the instrument by hand. Only the
// airspeed scroll bar acts; the other controls show their initial states.
#include "shell/command_dialogs.h"

class wxScrollBar;

class KV42FreeRun : public KV42ModeLessDialog {
public:
    enum {
        ID_AIRSPEED = 260, ID_AIRMASS = 261, ID_STOPPED = 262, ID_X10 = 263, ID_X100 = 264,
        ID_ALTITUDE = 266, ID_CRUISE = 267, ID_CLIMB = 270,
    };
    explicit KV42FreeRun(wxWindow* parent);
    wxScrollBar* airspeedBar() const { return airspeed_; }

private:
    void onAirspeed(wxScrollEvent& event);
    void onHelpKey(wxHelpEvent& event);

    wxScrollBar* airspeed_;
};
