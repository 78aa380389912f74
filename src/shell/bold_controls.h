/*
 * Two thin subclasses that set boldFont() when built. The button is sized to fit its label, and
 * the label is centred horizontally.
 */
#pragma once
// Buttons and labels in the shell's bold font.
#include <wx/button.h>
#include <wx/stattext.h>

#include "shell/app.h"

class BoldButton : public wxButton {
public:
    BoldButton(wxWindow* parent, wxWindowID id, const wxString& label)
        : wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT) {
        SetFont(boldFont());
    }
};

class BoldStaticText : public wxStaticText {
public:
    BoldStaticText(wxWindow* parent, const wxString& label)
        : wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL) {
        SetFont(boldFont());
    }
};
