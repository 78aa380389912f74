/*
 * Shows a log in a virtual list control that reads its rows straight from the LogWindow's deque,
 * so adding a line stores the text and only updates the row count. Lines are kept in arrival
 * order, the oldest half going once the store is full.
 */
#include "shell/log_window.h"

#include <wx/sizer.h>

#include "shell/close_rule.h"

// The control keeps a reference to the owner's deque, so the deque must outlive it; LogWindow
// passes its own member, constructed before the control.
wxLogWindowListCtrl::wxLogWindowListCtrl(wxWindow* parent, const std::deque<wxString>& store)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
      store_(store) {
    AppendColumn("UnusedColHeading", wxLIST_FORMAT_LEFT, 1000);
    SetFont(wxFont(9, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                   "DejaVu Sans Mono"));
}

wxString wxLogWindowListCtrl::OnGetItemText(long item, long) const {
    // Indexes outside the store give an empty row instead of reading past the deque, e.g. while
    // the item count still shows rows that were just erased.
    return item >= 0 && size_t(item) < store_.size() ? store_[item] : wxString();
}

wxLogWindow_Base::wxLogWindow_Base(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(600, 600),
              wxDEFAULT_FRAME_STYLE) {}

LogWindow::LogWindow(wxWindow* parent, const wxString& title) : wxLogWindow_Base(parent, title) {
    list_ = new wxLogWindowListCtrl(this, lines_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_CLOSE_WINDOW, &LogWindow::onClose, this);
}

void LogWindow::addLine(const wxString& text) {
    // A full store drops its older half, so the 1001st line leaves 501.
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + 500);
    lines_.push_back(text);
    // The virtual list learns the new length here; without it the new row would not appear, and
    // the scroll below would target a row the control does not know.
    list_->SetItemCount(long(lines_.size()));
    list_->EnsureVisible(long(lines_.size()) - 1);
}

void LogWindow::onClose(wxCloseEvent& event) { ignoreRefusableClose(this, event); }
