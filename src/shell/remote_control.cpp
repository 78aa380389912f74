/*
 * Builds the remote's window and turns each button press into a compact command sent through
 * commandDialogPath. The knob buttons and Enter find their command in kCommands. Help works as a
 * toggle, sending one command when pressed and another when released. A help event from the window
 * opens the main frame's help search instead.
 */
#include "shell/remote_control.h"

#include <wx/sizer.h>

#include "shell/bold_controls.h"
#include "shell/app.h"
#include "shell/main_frame.h"

namespace {

// Pairs a button id with the command text sent when that button is pressed.
struct KnobButton {
    int id;
    const char* command;
};

// The compact commands of the knob buttons and Enter.
constexpr KnobButton kCommands[] = {
    {KV42RCU::ID_ENTER, "bue"},        {KV42RCU::ID_VALUE_MINUS5, "v-5"},
    {KV42RCU::ID_VALUE_MINUS1, "v-1"}, {KV42RCU::ID_VALUE_PLUS5, "v+5"},
    {KV42RCU::ID_VALUE_PLUS1, "v+1"},  {KV42RCU::ID_CURSOR_MINUS, "c-1"},
    {KV42RCU::ID_CURSOR_PLUS, "c+1"},  {KV42RCU::ID_PAGE_MINUS, "p-1"},
    {KV42RCU::ID_PAGE_PLUS, "p+1"},
};

}  // namespace

KV42RCU::KV42RCU(wxWindow* parent) : KV42ModeLessDialog(parent, wxID_ANY, "Remote") {
    auto* column = new wxBoxSizer(wxVERTICAL);
    help_ = new BoldButton(this, ID_HELP, "&Help");
    column->Add(help_, 0, wxEXPAND);
    column->Add(new BoldButton(this, ID_ENTER, "Enter"), 0, wxEXPAND);
    column->AddSpacer(6);

    // Three columns per row (minus buttons, label, plus buttons) for the Value, Cursor and Page
    // rows. Column 1 grows, which keeps the plus side to the right.
    auto* grid = new wxFlexGridSizer(3, 2, 4);
    grid->AddGrowableCol(1);
    auto addPair = [&](int firstId, const char* first, int secondId, const char* second) {
        auto* pair = new wxBoxSizer(wxHORIZONTAL);
        pair->Add(new BoldButton(this, firstId, first));
        pair->Add(new BoldButton(this, secondId, second));
        grid->Add(pair);
    };
    auto addLabel = [&](const char* name) {
        grid->Add(new BoldStaticText(this, name), 0, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    };
    addPair(ID_VALUE_MINUS5, "--", ID_VALUE_MINUS1, "-");
    addLabel("Value");
    addPair(ID_VALUE_PLUS5, "++", ID_VALUE_PLUS1, "+");
    grid->Add(new BoldButton(this, ID_CURSOR_MINUS, "-"));
    addLabel("Cursor");
    grid->Add(new BoldButton(this, ID_CURSOR_PLUS, "+"), 0, wxALIGN_RIGHT);
    grid->Add(new BoldButton(this, ID_PAGE_MINUS, "-"));
    addLabel("Page");
    grid->Add(new BoldButton(this, ID_PAGE_PLUS, "+"), 0, wxALIGN_RIGHT);
    column->Add(grid, 0, wxEXPAND);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxALL | wxEXPAND, 6);
    SetSizerAndFit(outer);

    Bind(wxEVT_BUTTON, &KV42RCU::onHelp, this, ID_HELP);
    // Every knob id shares onButton. Help is bound apart because it toggles instead of sending a
    // fixed command.
    for (const KnobButton& b : kCommands) Bind(wxEVT_BUTTON, &KV42RCU::onButton, this, b.id);
    Bind(wxEVT_HELP, &KV42RCU::onHelpKey, this);
}

void KV42RCU::onButton(wxCommandEvent& event) {
    // A linear search of the table; an id it does not hold sends nothing.
    for (const KnobButton& b : kCommands)
        if (b.id == event.GetId()) commandDialogPath(b.command);
}

void KV42RCU::onHelp(wxCommandEvent&) {
    // The command is chosen from the state before this press: the first press sends "bdh", the
    // next sends "buh". The label then shows whether help is held.
    commandDialogPath(helpHeld_ ? "buh" : "bdh");
    helpHeld_ = !helpHeld_;
    help_->SetLabel(helpHeld_ ? "Clear &Help" : "&Help");
}

void KV42RCU::onHelpKey(wxHelpEvent&) {
    // Without a main frame the help key does nothing.
    if (mainFrame) mainFrame->showHelpSearch();
}
