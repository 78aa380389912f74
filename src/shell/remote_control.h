#pragma once
// The on-screen remote control: the instrument's Help and Enter buttons and
// buttons that turn its Value, Cursor and Page knobs.
#include "shell/command_dialogs.h"

class BoldButton;

class KV42RCU : public KV42ModeLessDialog {
public:
    enum {
        ID_HELP = 231, ID_ENTER = 232, ID_VALUE_PLUS5 = 233, ID_VALUE_PLUS1 = 234,
        ID_VALUE_MINUS5 = 235, ID_VALUE_MINUS1 = 236, ID_CURSOR_PLUS = 237, ID_CURSOR_MINUS = 238,
        ID_PAGE_MINUS = 242, ID_PAGE_PLUS = 243,
    };
    explicit KV42RCU(wxWindow* parent);
    bool helpHeld() const { return helpHeld_; }

private:
    void onButton(wxCommandEvent& event);
    void onHelp(wxCommandEvent& event);
    void onHelpKey(wxHelpEvent& event);

    bool helpHeld_ = false;
    BoldButton* help_;
};
