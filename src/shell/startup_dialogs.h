#pragma once
// The three dialogs that greet the user in normal mode: language, kind of
// instrument, and the banner with Narration, Experiment and Exit.
#include <wx/dialog.h>

class ChooseLanguageDialog : public wxDialog {
public:
    enum { ID_ENGLISH = 310, ID_DEUTSCH = 311 };
    explicit ChooseLanguageDialog(wxWindow* parent);

private:
    void onButton(wxCommandEvent& event);
};

class ChooseDemoModeDialog : public wxDialog {
public:
    enum { ID_CLUB = 320, ID_COMPETITION = 321 };
    explicit ChooseDemoModeDialog(wxWindow* parent);

private:
    void onButton(wxCommandEvent& event);
};

class BannerDialog : public wxDialog {
public:
    enum { ID_NARRATION = 250, ID_EXPERIMENT = 251, ID_EXIT = 252 };
    // Built in one language: 0 English, 1 German.
    BannerDialog(wxWindow* parent, int language);

private:
    void onButton(wxCommandEvent& event);
};
