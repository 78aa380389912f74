/*
 * Implements the narration window that scripts fill with text. Every line is kept in lines_, and
 * each line on display has a wxStaticText in controls_ with its line index and y position.
 * createControl stacks labels down the panel from nextY_, and firstUndisplayed_ marks the first
 * line that has no label yet. After pause, the next appended line starts a new passage: every
 * earlier line is greyed and the finger icon moves to it. The panel's paint handler draws only the
 * finger and paused icons, and the global scriptPaused flag is set by pause and toggled by the
 * button.
 */
#include "shell/info_window.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "core/debuglog.h"
#include "shell/app.h"
#include "shell/close_rule.h"
#include "shell/icons.h"
#include "shell/main_frame.h"
#include "simcmd/execute.h"

const char* const kNarrationHelp =
    "Information Window Script Commands\n"
    "AA - Append a line of text\n"
    "AT - Append a bold title line\n"
    "AC - Create the infowind\n"
    "AE - Erase (clear) the infowind\n"
    "AR - Destroy the information window\n"
    "AW - Pause the demo and wait for user to hit resume\n"
    "AZ - Re-enable script waits, then AW\n";

namespace {
const wxColour kGrey(140, 140, 140);
const char* const kSizingText = "This is a verbose sample piece of text explaining the KV42 functionality.";
}  // namespace

wxInfoWindow_Base::wxInfoWindow_Base(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    textPanel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN,
                             "DrawInfowindTextHere");
    textPanel_->SetBackgroundColour(*wxWHITE);
    pauseButton_ = new wxButton(this, ID_PAUSE, "Continue");
    experimentButton_ = new wxButton(this, ID_EXPERIMENT, "Experiment");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(pauseButton_, 0, wxRIGHT, 10);
    buttons->Add(experimentButton_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(textPanel_, 1, wxEXPAND | wxALL, 6);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);
    SetSizer(sizer);
}

InfoWindow::InfoWindow(wxWindow* parent, const wxString& title) : wxInfoWindow_Base(parent, title) {
    textFont_ = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    titleFont_ = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    const int h = lineHeight("X", textFont_);
    // Icon size follows the text height: 32 or more gives 32, 16 to 31 gives 16, below 16 gives 8.
    iconSize_ = h >= 32 ? 32 : h < 16 ? 8 : 16;
    finger_ = projectBitmap("ICON_FINGER", iconSize_);
    paused_ = projectBitmap("ICON_PAUSED", iconSize_);

    updatePauseLabel();
    pauseButton_->SetFocus();

    wxClientDC dc(textPanel_);
    dc.SetFont(textFont_);
    const wxSize sample = dc.GetTextExtent(kSizingText);
    // The panel is as wide as the sample sentence and 28 of its lines tall; SetSizeHints then fits
    // the dialog around it.
    textPanel_->SetMinClientSize(wxSize(sample.x, 28 * sample.y));
    GetSizer()->SetSizeHints(this);

    // Bound on the panel, so the icons are drawn in the same coordinates the labels use.
    textPanel_->Bind(wxEVT_PAINT, &InfoWindow::onPaint, this);
    Bind(wxEVT_BUTTON, &InfoWindow::onPauseButton, this, ID_PAUSE);
    Bind(wxEVT_BUTTON, &InfoWindow::onExperiment, this, ID_EXPERIMENT);
    Bind(wxEVT_CLOSE_WINDOW, &InfoWindow::onClose, this);
    Refresh();
}

InfoWindow::~InfoWindow() {
    // Clears the frame's pointer only if it still refers to this window.
    if (mainFrame && mainFrame->infoWindow() == this) mainFrame->forgetInfoWindow();
}

int InfoWindow::lineHeight(const wxString& text, const wxFont& font) const {
    wxClientDC dc(textPanel_);
    dc.SetFont(font);
    return dc.GetTextExtent(text).y;
}

void InfoWindow::updatePauseLabel() { pauseButton_->SetLabel(scriptPaused ? "Continue" : "Pause"); }

void InfoWindow::append(const wxString& text, bool bold) {
    // The first line after a pause hides the finger and marks every older line to be greyed at the
    // next layout.
    if (afterPause_) {
        fingerShown_ = false;
        for (Line& line : lines_) line.toBeGreyed = true;
    }
    // At the limit, room is made first, so the assertion below holds.
    if (int(lines_.size()) >= MaxLines) dropOldestLines();
    NAV_ASSERT(int(lines_.size()) < MaxLines);
    Line line;
    line.text = text;
    line.bold = bold;
    line.startsPassage = afterPause_;
    lines_.push_back(line);
    afterPause_ = false;
    pausedShown_ = false;
    // A first line forces a full layout.
    layOut(lines_.size() == 1);
}

// Beyond MaxLines lines the oldest go: first those already scrolled out of
// view, else the top one on display.
void InfoWindow::dropOldestLines() {
    int drop = controls_.empty() ? int(lines_.size()) : controls_.front().line;
    // The top line is on display, so its label is destroyed and only that one line is dropped.
    if (drop == 0) {
        controls_.front().label->Destroy();
        controls_.erase(controls_.begin());
        drop = 1;
    }
    lines_.erase(lines_.begin(), lines_.begin() + drop);
    for (LineControl& control : controls_) control.line -= drop;
    // Moves with the dropped lines but never goes below 0.
    firstUndisplayed_ = std::max(0, firstUndisplayed_ - drop);
}

void InfoWindow::layOut(bool full) {
    const int panelHeight = textPanel_->GetClientSize().y;
    const int lineStep = std::max(1, lineHeight("XXX", textFont_));
    const int shown = int(controls_.size());
    // The check counts only the labels already shown: with a 300-pixel panel and 15-pixel lines,
    // up to 19 labels (285 <= 298) keep the incremental path, and 20 force a rebuild.
    if (!full && shown * lineStep <= panelHeight - 2) {
        for (LineControl& control : controls_) {
            const Line& line = lines_[control.line];
            if (line.toBeGreyed && !line.greyed) greyCopy(control);
        }
        // Only lines without a label get one; existing labels stay where they are.
        for (int i = firstUndisplayed_; i < int(lines_.size()); ++i) createControl(i);
        textPanel_->Refresh();
        return;
    }
    // Start over, keeping about half a window of the old text in view.
    int first = 0;
    // Restarts about half a panel above the last label: 20 shown, panel 300, step 15 gives 20 - 10
    // = 10, so text resumes from label 10's line. The clamp keeps the index within the labels.
    if (!full && shown > 0) first = controls_[std::clamp(shown - (panelHeight / lineStep) / 2, 0, shown - 1)].line;
    destroyControls();
    nextY_ = 1;
    for (int i = first; i < int(lines_.size()); ++i) createControl(i);
    textPanel_->Refresh();
}

void InfoWindow::createControl(int index) {
    NAV_ASSERT_TEXT(int(controls_.size()) < MaxLines, "controlCount < MaxLines");
    Line& line = lines_[index];
    const wxFont& font = line.bold ? titleFont_ : textFont_;
    // An empty line takes the height of "XXX", so blank lines still leave a gap.
    const int height = lineHeight(line.text.empty() ? wxString("XXX") : line.text, font);
    const bool grey = line.greyed || line.toBeGreyed;
    int x = 5;
    // A passage's first line, if not grey, gets the finger centred beside it, and its text is
    // indented by the icon width plus 10.
    if (line.startsPassage && !grey) {
        fingerPos_ = wxPoint(5, nextY_ + (height - iconSize_) / 2);
        fingerShown_ = true;
        x = iconSize_ + 10;
    }
    // Lines marked for greying become greyed as their label is created, so makeLabel colours them.
    if (grey) line.greyed = true;
    controls_.push_back({makeLabel(line, wxPoint(x, nextY_)), index, nextY_});
    nextY_ += height;
    // Labels are created in line order, so this is where the next incremental layout resumes.
    firstUndisplayed_ = index + 1;
}

wxStaticText* InfoWindow::makeLabel(const Line& line, wxPoint position) {
    const wxFont& font = line.bold ? titleFont_ : textFont_;
    auto* label = new wxStaticText(textPanel_, wxID_ANY, wxEmptyString, position, wxDefaultSize,
                                   wxST_NO_AUTORESIZE);
    label->SetFont(font);
    if (line.greyed) label->SetForegroundColour(kGrey);
    label->SetLabelText(line.text);  // shown as is: '&' is no mnemonic here
    wxClientDC dc(textPanel_);
    dc.SetFont(font);
    // wxST_NO_AUTORESIZE leaves sizing to this call; an empty text is measured as a space, so the
    // label is not zero-sized.
    label->SetSize(dc.GetTextExtent(line.text.empty() ? wxString(" ") : line.text));
    return label;
}

void InfoWindow::greyCopy(LineControl& control) {
    Line& line = lines_[control.line];
    NAV_ASSERT_TEXT(!line.greyed, "! iLine.already_grayed_out");
    control.label->Destroy();
    line.greyed = true;
    // The new label goes at x = 5, so a greyed passage start loses the finger's indent.
    control.label = makeLabel(line, wxPoint(5, control.y));
}

void InfoWindow::destroyControls() {
    for (LineControl& control : controls_) control.label->Destroy();
    controls_.clear();
}

void InfoWindow::erase() {
    destroyControls();
    lines_.clear();
    nextY_ = 1;
    firstUndisplayed_ = 0;
    // scriptPaused and afterPause_ are left as they are.
    fingerShown_ = pausedShown_ = false;
    textPanel_->Refresh();
}

void InfoWindow::pause() {
    scriptPaused = true;
    updatePauseLabel();
    afterPause_ = true;
    // The paused icon goes just below the last label, and only when a label exists. The next
    // appended line or Continue hides it again.
    if (!controls_.empty()) {
        pausedPos_ = wxPoint(5, nextY_);
        pausedShown_ = true;
        textPanel_->Refresh();
    }
}

void InfoWindow::onPaint(wxPaintEvent&) {
    wxPaintDC dc(textPanel_);
    if (fingerShown_) dc.DrawBitmap(finger_, fingerPos_, true);
    if (pausedShown_) dc.DrawBitmap(paused_, pausedPos_, true);
}

void InfoWindow::onPauseButton(wxCommandEvent&) {
    scriptPaused = !scriptPaused;
    // Pressing Continue hides the paused icon; pressing Pause never shows it, only pause does.
    if (!scriptPaused && pausedShown_) {
        pausedShown_ = false;
        textPanel_->Refresh();
    }
    updatePauseLabel();
}

void InfoWindow::onExperiment(wxCommandEvent&) { StartExperimentFromInfoWindow(); }

void InfoWindow::onClose(wxCloseEvent& event) { ignoreRefusableClose(this, event); }
