/*
 * Builds the three modal start dialogs. Each ends its modal loop with a value taken from the
 * button pressed. The language and demo-mode choices also store that value in the globals language
 * and demoMode. A close from the title bar is passed to ignoreRefusableClose instead of ending the
 * dialog directly.
 */
#include "shell/startup_dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "shell/app.h"
#include "shell/close_rule.h"

namespace {

// Caption, system menu and close box but no resize border, so each dialog keeps the size
// SetSizerAndFit gives it.
constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

void ignoreClose(wxDialog* dialog) {
    // The handler is bound on the dialog itself, so the captured pointer is used only while that
    // dialog exists.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent& event) { ignoreRefusableClose(dialog, event); });
}

// A button with its explanation beside it.
void addChoice(wxDialog* dialog, wxSizer* sizer, int id, const wxString& label, const wxString& text) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(dialog, id, label), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 10);
    // With empty text the row holds the button alone.
    if (!text.empty()) row->Add(new wxStaticText(dialog, wxID_ANY, text), 0, wxALIGN_CENTRE_VERTICAL);
    sizer->Add(row, 0, wxALL, 8);
}

}  // namespace

ChooseLanguageDialog::ChooseLanguageDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Choose Language   /   Wähle Sprache"), wxDefaultPosition,
               wxDefaultSize, kStyle) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    addChoice(this, sizer, ID_ENGLISH, " &English... ", "Demonstration in English");
    addChoice(this, sizer, ID_DEUTSCH, " &Deutsch... ", "Demonstration in Deutsch");
    SetSizerAndFit(sizer);
    // Bound without an id, so a button event from any child lands in onButton.
    Bind(wxEVT_BUTTON, &ChooseLanguageDialog::onButton, this);
    ignoreClose(this);
}

void ChooseLanguageDialog::onButton(wxCommandEvent& event) {
    // Any id other than ID_DEUTSCH means English (0); the same value is what ShowModal returns.
    language = event.GetId() == ID_DEUTSCH ? 1 : 0;
    EndModal(language);
}

ChooseDemoModeDialog::ChooseDemoModeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Demonstrate KV42 Club or KV42 Competition", wxDefaultPosition, wxDefaultSize,
               kStyle) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(this, ID_CLUB, "KV42 &Club..."), 0, wxALL, 10);
    row->Add(new wxButton(this, ID_COMPETITION, "KV42 Co&mpetition..."), 0, wxALL, 10);
    SetSizerAndFit(row);
    Bind(wxEVT_BUTTON, &ChooseDemoModeDialog::onButton, this);
    ignoreClose(this);
}

void ChooseDemoModeDialog::onButton(wxCommandEvent& event) {
    // The stored value is not the button id: Club gives 1, Competition gives 0.
    demoMode = event.GetId() == ID_CLUB ? 1 : 0;
    EndModal(demoMode);
}

BannerDialog::BannerDialog(wxWindow* parent, int bannerLanguage)
    : wxDialog(parent, wxID_ANY, "KV42 Demonstration Choices", wxDefaultPosition, wxDefaultSize, kStyle) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, "ZEVA KV42 Demonstration");
    heading->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    sizer->Add(heading, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 10);
    // 1 selects the German text; any other value gives English.
    const wxString welcome = bannerLanguage == 1
        ? wxString::FromUTF8("Willkommen zur ZEVA KV42 Segelflugcomputer Demonstration.\n"
                             "Sehen Sie eine vorbereitete Beschreibung des KV42, oder\n"
                             "experimentieren Sie mit dem KV42, wie wenn es in Ihrem\n"
                             "Flugzeug installiert wäre !")
        : wxString("Welcome to the ZEVA KV42 Sailplane computer demonstration.\n"
                   "View a prepared narration of KV42 functions, or experiment\n"
                   "just as if the KV42 were installed in your sailplane.");
    sizer->Add(new wxStaticText(this, wxID_ANY, welcome), 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_NARRATION, "     &Narration     "), 0, wxALL, 6);
    buttons->Add(new wxButton(this, ID_EXPERIMENT, "     &Experiment    "), 0, wxALL, 6);
    buttons->Add(new wxButton(this, ID_EXIT, "        Exit        "), 0, wxALL, 6);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &BannerDialog::onButton, this);
    ignoreClose(this);
}

void BannerDialog::onButton(wxCommandEvent& event) {
    const int id = event.GetId();
    // Narration and Experiment start their mode while the dialog is still modal. Exit starts
    // nothing, and the returned id tells the caller which button was pressed.
    if (id == ID_NARRATION) StartNarration();
    if (id == ID_EXPERIMENT) StartExperimentFromBanner();
    EndModal(id);
}
