#pragma once
// The modeless tool dialogs' base, the command entry dialog, the script
// control dialog, and the way every interactive source runs a command.
#include <wx/dialog.h>
#include <wx/textctrl.h>

class wxButton;

// Runs a command without echo; a failure shows the "Simulation Command
// Error" box. Returns true when the command failed.
bool commandDialogPath(const wxString& command);
// "@ name", then a ScriptControl dialog (the one that exists is kept).
void runScriptFile(const wxString& name);

// A modeless dialog that remembers where it was moved to and ignores close
// requests that may be refused.
class KV42ModeLessDialog : public wxDialog {
public:
    KV42ModeLessDialog(wxWindow* parent, wxWindowID id, const wxString& title);
    void rememberPosition() { position_ = GetPosition(); }
    wxPoint rememberedPosition() const { return position_; }

protected:
    void onMove(wxMoveEvent& event);
    void onClose(wxCloseEvent& event);

private:
    wxPoint position_;
};

// One-line text field that reports the Enter key to its dialog.
class localSLE : public wxTextCtrl {
public:
    localSLE(wxWindow* parent, wxWindowID id, int width);
};

class KV42SimulationCommandDialog : public KV42ModeLessDialog {
public:
    enum { ID_COMMAND = 201, ID_EXECUTE = 202, ID_RUN_SCRIPT = 203 };
    explicit KV42SimulationCommandDialog(wxWindow* parent);
    wxTextCtrl* commandField() const { return field_; }
    void focusField() { field_->SetFocus(); }

private:
    void onExecute(wxCommandEvent& event);
    void onRunScript(wxCommandEvent& event);
    void onMoved(wxMoveEvent& event);

    localSLE* field_;
};

class ScriptControl : public KV42ModeLessDialog {
public:
    enum { ID_CANCEL = 205, ID_PAUSE = 206 };
    explicit ScriptControl(wxWindow* parent);
    ~ScriptControl() override;

private:
    void onPause(wxCommandEvent& event);
    void onCancel(wxCommandEvent& event);

    wxButton* pause_;
};

// Destroys the script control dialog if there is one (end of scripts).
void destroyScriptControl();
