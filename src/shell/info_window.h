#pragma once
// The Info window of narration scripts: lines of narration and titles, the
// read passages greyed, a finger at the newest passage, a paused mark while
// the script waits for Continue, and a button that starts the experiment.
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>

#include <string>
#include <vector>

class wxButton;
class wxPanel;
class wxStaticText;

class wxInfoWindow_Base : public wxDialog {
public:
    enum { ID_PAUSE = 1000, ID_EXPERIMENT = 5006 };
    wxInfoWindow_Base(wxWindow* parent, const wxString& title);

protected:
    wxPanel* textPanel_;  // "DrawInfowindTextHere"
    wxButton* pauseButton_;
    wxButton* experimentButton_;
};

class InfoWindow : public wxInfoWindow_Base {
public:
    static constexpr int MaxLines = 76;

    InfoWindow(wxWindow* parent, const wxString& title);
    ~InfoWindow() override;

    void append(const wxString& text, bool bold);
    void erase();
    void pause();

    // For the tests and the paint handler.
    struct Line {
        wxString text;
        bool bold = false;
        bool greyed = false;        // shown in grey
        bool toBeGreyed = false;    // read: grey it at the next layout
        bool startsPassage = false;
    };
    struct LineControl {
        wxStaticText* label;
        int line;
        int y;
    };
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<LineControl>& controls() const { return controls_; }
    bool fingerShown() const { return fingerShown_; }
    bool pausedShown() const { return pausedShown_; }
    wxPoint fingerPosition() const { return fingerPos_; }
    wxPoint pausedPosition() const { return pausedPos_; }
    int iconSize() const { return iconSize_; }
    wxPanel* textPanel() const { return textPanel_; }
    wxButton* pauseButton() const { return pauseButton_; }
    wxButton* experimentButton() const { return experimentButton_; }
    // The button follows scriptPaused ("Continue" while paused).
    void updatePauseLabel();

private:
    void layOut(bool full);
    void createControl(int line);
    void greyCopy(LineControl& control);
    wxStaticText* makeLabel(const Line& line, wxPoint position);
    void destroyControls();
    void dropOldestLines();
    int lineHeight(const wxString& text, const wxFont& font) const;
    void onPaint(wxPaintEvent& event);
    void onPauseButton(wxCommandEvent& event);
    void onExperiment(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);

    std::vector<Line> lines_;
    std::vector<LineControl> controls_;
    int nextY_ = 1;
    int firstUndisplayed_ = 0;
    bool afterPause_ = false;
    wxFont textFont_;
    wxFont titleFont_;
    wxBitmap finger_;
    wxBitmap paused_;
    wxPoint fingerPos_;
    wxPoint pausedPos_;
    bool fingerShown_ = false;
    bool pausedShown_ = false;
    int iconSize_ = 16;
};

// The help text of the narration commands.
extern const char* const kNarrationHelp;
