/*
 * Builds the free-run dialog's controls with sizers and links the airspeed scroll bar to the
 * simulation. Every scroll event on that bar reads the thumb position and sends an "IP" command
 * through commandDialogPath. The airmass bar, altitude field and radio buttons are created, but no
 * handlers are bound to them. The Help key opens the main frame's help search.
 */
#include "shell/free_run.h"

#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "shell/app.h"
#include "shell/main_frame.h"

KV42FreeRun::KV42FreeRun(wxWindow* parent) : KV42ModeLessDialog(parent, wxID_ANY, "KV42 Free Run") {
    auto* outer = new wxBoxSizer(wxHORIZONTAL);

    // Airmass: a vertical bar between "+10 m/s" and "-10 m/s".
    auto* airmass = new wxBoxSizer(wxVERTICAL);
    airmass->Add(new wxStaticText(this, wxID_ANY, "+10 m/s"), 0, wxALIGN_CENTRE_HORIZONTAL);
    auto* airmassBar = new wxScrollBar(this, ID_AIRMASS, wxDefaultPosition, wxSize(-1, 100), wxSB_VERTICAL);
    // Position 10, thumb size 1, range 20, page 5: the thumb starts halfway along the 20 steps.
    airmassBar->SetScrollbar(10, 1, 20, 5);
    airmass->Add(airmassBar, 1, wxALIGN_CENTRE_HORIZONTAL);
    airmass->Add(new wxStaticText(this, wxID_ANY, "Airmass -"), 0, wxALIGN_CENTRE_HORIZONTAL);
    airmass->Add(new wxStaticText(this, wxID_ANY, "-10 m/s"), 0, wxALIGN_CENTRE_HORIZONTAL);
    outer->Add(airmass, 0, wxALL | wxEXPAND, 6);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* speedRow = new wxBoxSizer(wxHORIZONTAL);
    speedRow->Add(new wxStaticText(this, wxID_ANY, "50 kph"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    airspeed_ = new wxScrollBar(this, ID_AIRSPEED, wxDefaultPosition, wxSize(200, -1), wxSB_HORIZONTAL);
    // Position 0, thumb size 10, range 200, page 20: the thumb position can run from 0 to 190, the
    // range less the thumb size.
    airspeed_->SetScrollbar(0, 10, 200, 20);
    speedRow->Add(airspeed_, 1, wxALIGN_CENTRE_VERTICAL);
    speedRow->Add(new wxStaticText(this, wxID_ANY, "250 kph"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    right->Add(speedRow, 0, wxEXPAND);
    right->Add(new wxStaticText(this, wxID_ANY, "Airspeed"), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);

    auto* altitudeRow = new wxBoxSizer(wxHORIZONTAL);
    altitudeRow->Add(new wxStaticText(this, wxID_ANY, "Altitude"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    altitudeRow->Add(new localSLE(this, ID_ALTITUDE, 80));
    altitudeRow->AddSpacer(12);
    // wxRB_GROUP starts a new radio group, so Cruise and Climb exclude each other but not the
    // speed buttons.
    altitudeRow->Add(new wxRadioButton(this, ID_CRUISE, "Cruise", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
                     0, wxALIGN_CENTRE_VERTICAL);
    altitudeRow->Add(new wxRadioButton(this, ID_CLIMB, "Climb"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 6);
    right->Add(altitudeRow, 0, wxBOTTOM, 6);

    auto* speedBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Simulation Speed");
    // The speed radio buttons are children of the static box itself, as wxStaticBoxSizer expects.
    wxWindow* box = speedBox->GetStaticBox();
    // The trailing spaces in the label widen the Stopped button.
    speedBox->Add(new wxRadioButton(box, ID_STOPPED, "Stopped            ", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP));
    speedBox->Add(new wxRadioButton(box, ID_X10, "x 10"));
    speedBox->Add(new wxRadioButton(box, ID_X100, "x 100"));
    right->Add(speedBox, 0, wxEXPAND);
    outer->Add(right, 1, wxALL | wxEXPAND, 6);
    // Sizes the dialog to the minimum its controls need.
    SetSizerAndFit(outer);

    // Every scroll event kind of the airspeed bar goes to one handler, so line and page steps and
    // thumb drags all send a command. Thumb tracking sends one command per move.
    Bind(wxEVT_SCROLL_TOP, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_BOTTOM, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_LINEUP, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_LINEDOWN, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_PAGEUP, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_PAGEDOWN, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_THUMBTRACK, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_THUMBRELEASE, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_SCROLL_CHANGED, &KV42FreeRun::onAirspeed, this, ID_AIRSPEED);
    Bind(wxEVT_HELP, &KV42FreeRun::onHelpKey, this);
}

void KV42FreeRun::onAirspeed(wxScrollEvent& event) {
    // Read from the bar rather than the event, so every event kind gives the current position.
    const int p = airspeed_->GetThumbPosition();
    // A thumb at 120 sends "IP 120  ! Set ASI to 120 kmh".
    commandDialogPath(wxString::Format("IP %d  ! Set ASI to %d kmh", p, p));
}

void KV42FreeRun::onHelpKey(wxHelpEvent&) {
    // Does nothing when there is no main frame.
    if (mainFrame) mainFrame->showHelpSearch();
}
