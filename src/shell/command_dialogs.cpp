/*
 * Modeless tool dialogs that pass commands to ExecuteCommand. The command entry dialog runs a
 * typed command or a script file the user picks. ScriptControl pauses, resumes or cancels the
 * running script through the shared flags scriptPaused and scriptAbortRequested. At most one
 * ScriptControl is kept in modelessDialog: its constructor sets it, and its destructor and
 * destroyScriptControl clear it. A close box request is vetoed, so these dialogs stay until the
 * program ends.
 */
#include "shell/command_dialogs.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "shell/app.h"
#include "shell/close_rule.h"
#include "shell/info_window.h"
#include "shell/main_frame.h"
#include "simcmd/execute.h"

bool commandDialogPath(const wxString& command) {
    const wxScopedCharBuffer text = command.mb_str(wxConvUTF8);
    const char* error = ExecuteCommand(text.data(), false);
    // A null result means the command succeeded; true means an error was shown.
    if (!error) return false;
    wxMessageBox(fromInstrumentText(error), "Simulation Command Error", wxOK, mainFrame);
    return true;
}

void runScriptFile(const wxString& name) {
    // The script starts before the dialog is decided on, so a nested run keeps the existing
    // control.
    ExecuteCommand(("@ " + name).mb_str(wxConvUTF8).data(), false);
    if (modelessDialog) {
        // The script runs nested; the dialog that exists keeps control.
        modelessDialog->Raise();
        return;
    }
    // The constructor stores the new control in modelessDialog, so a later call raises it instead
    // of making another.
    auto* control = new ScriptControl(mainFrame);
    control->Show();
    control->Raise();
    control->SetFocus();
}

// ---- KV42ModeLessDialog

KV42ModeLessDialog::KV42ModeLessDialog(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    Bind(wxEVT_MOVE, &KV42ModeLessDialog::onMove, this);
    Bind(wxEVT_CLOSE_WINDOW, &KV42ModeLessDialog::onClose, this);
}

void KV42ModeLessDialog::onMove(wxMoveEvent& event) {
    rememberPosition();
    event.Skip();
}

// Only a close that cannot be vetoed, at program end, destroys the dialog.
void KV42ModeLessDialog::onClose(wxCloseEvent& event) { ignoreRefusableClose(this, event); }

localSLE::localSLE(wxWindow* parent, wxWindowID id, int width)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1), wxTE_PROCESS_ENTER) {}

// ---- KV42SimulationCommandDialog

KV42SimulationCommandDialog::KV42SimulationCommandDialog(wxWindow* parent)
    : KV42ModeLessDialog(parent, wxID_ANY, "KV42 Simulation Command Entry") {
    // Two columns: the label and field make the first row, the two buttons the second.
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, "Simulation Command:"), 0, wxALIGN_CENTRE_VERTICAL);
    field_ = new localSLE(this, ID_COMMAND, 180);
    grid->Add(field_, 0, wxEXPAND);
    grid->Add(new wxButton(this, ID_EXECUTE, "Execute"), 0, wxALIGN_CENTRE_HORIZONTAL);
    grid->Add(new wxButton(this, ID_RUN_SCRIPT, "Run Script..."), 0, wxALIGN_CENTRE_HORIZONTAL);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxALL, 8);
    SetSizerAndFit(outer);

    field_->Bind(wxEVT_TEXT_ENTER, &KV42SimulationCommandDialog::onExecute, this);
    Bind(wxEVT_BUTTON, &KV42SimulationCommandDialog::onExecute, this, ID_EXECUTE);
    Bind(wxEVT_BUTTON, &KV42SimulationCommandDialog::onRunScript, this, ID_RUN_SCRIPT);
    Bind(wxEVT_MOVE, &KV42SimulationCommandDialog::onMoved, this);
}

void KV42SimulationCommandDialog::onExecute(wxCommandEvent&) {
    // The field is cleared only when the command succeeded, so a failed command stays there to be
    // corrected.
    if (!commandDialogPath(field_->GetValue())) field_->Clear();
    field_->SetFocus();
}

void KV42SimulationCommandDialog::onRunScript(wxCommandEvent&) {
    wxFileDialog dialog(this, "Run Script File", wxEmptyString, wxEmptyString, "*.tst",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) runScriptFile(dialog.GetPath());
}

void KV42SimulationCommandDialog::onMoved(wxMoveEvent& event) {
    field_->SetFocus();
    // Skip lets the base class's move handler, which remembers the position, run as well.
    event.Skip();
}

// ---- ScriptControl

ScriptControl::ScriptControl(wxWindow* parent) : KV42ModeLessDialog(parent, wxID_ANY, "Script") {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    pause_ = new wxButton(this, ID_PAUSE, "Pause");
    row->Add(pause_);
    row->Add(10, 15);
    row->Add(new wxButton(this, ID_CANCEL, "Cancel"));
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(row, 0, wxALL, 8);
    SetSizerAndFit(outer);
    modelessDialog = this;  // runScriptFile makes no second one
    // Below the main frame, its left edge at the frame's right edge, where
    // no other tool window stands.
    const wxRect frame = parent->GetRect();
    // GetRight and GetBottom give the frame's last pixel, so +1 is the first pixel beyond it; the
    // dialog stands a further 30 pixels lower.
    SetPosition(wxPoint(frame.GetRight() + 1, frame.GetBottom() + 1 + 30));
    rememberPosition();

    Bind(wxEVT_BUTTON, &ScriptControl::onPause, this, ID_PAUSE);
    Bind(wxEVT_BUTTON, &ScriptControl::onCancel, this, ID_CANCEL);
}

ScriptControl::~ScriptControl() {
    // Cleared only when this dialog is the registered one; destroyScriptControl has already
    // cleared it before Destroy.
    if (modelessDialog == this) modelessDialog = nullptr;
}

void ScriptControl::onPause(wxCommandEvent&) {
    if (scriptPaused) {
        scriptPaused = false;
        // Resuming also drops a cancel that was requested while the script was paused.
        scriptAbortRequested = false;
        pause_->SetLabel("&Pause");
    } else {
        scriptPaused = true;
        pause_->SetLabel("&Resume");
    }
    // Keeps the pause label of the info window in step with this one.
    if (mainFrame && mainFrame->infoWindow()) mainFrame->infoWindow()->updatePauseLabel();
}

// Only sets the flag; the dialog stays open.
void ScriptControl::onCancel(wxCommandEvent&) { scriptAbortRequested = true; }

void destroyScriptControl() {
    if (!modelessDialog) return;
    KV42ModeLessDialog* dialog = modelessDialog;
    // The global is cleared before Destroy, so nothing reaches the dialog while it is being
    // destroyed, and its destructor finds the global already empty.
    modelessDialog = nullptr;
    dialog->Destroy();
}
