#pragma once
// The developer's log window: every executed command and the instrument's
// debug output, one list row per line, held in a store of about 1000 lines.
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <deque>

class wxLogWindowListCtrl : public wxListCtrl {
public:
    wxLogWindowListCtrl(wxWindow* parent, const std::deque<wxString>& store);

private:
    wxString OnGetItemText(long item, long column) const override;
    const std::deque<wxString>& store_;
};

class wxLogWindow_Base : public wxFrame {
public:
    wxLogWindow_Base(wxWindow* parent, const wxString& title);
};

class LogWindow : public wxLogWindow_Base {
public:
    static constexpr size_t kMaxLines = 1000;  // when full the oldest 500 go

    LogWindow(wxWindow* parent, const wxString& title);
    void addLine(const wxString& text);
    const std::deque<wxString>& lines() const { return lines_; }
    wxListCtrl* list() const { return list_; }

private:
    void onClose(wxCloseEvent& event);

    std::deque<wxString> lines_;
    wxLogWindowListCtrl* list_;
};
