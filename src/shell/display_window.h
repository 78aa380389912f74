#pragma once
// The emulated instrument display, enlarged 1 to 4 times. Clicks move the
// instrument's cursor to the field under the mouse; holding the right
// button holds the instrument's Help button.
#include <wx/image.h>
#include <wx/window.h>

#include <cstdint>
#include <string>

// The initial scale for a primary display this many pixels wide.
int initialDisplayScale(int screenWidth);
// A one-bit picture (rows of rowBytes, leftmost pixel in the high bit) as an
// image enlarged scale times, set pixels light as on the display.
wxImage monochromeImage(const uint8_t* bits, int width, int height, int rowBytes, int scale);
// The composite bitmap as an image enlarged scale times, dark pixels black,
// light ones white.
wxImage compositeImage(int scale);

class TLXWindow : public wxWindow {
public:
    explicit TLXWindow(wxWindow* parent);
    int scale() const { return scale_; }
    void setScale(int scale);
    // Column 1..16 and row 1..8 of the cell under a point of the window.
    static void cellAt(const wxPoint& point, int scale, int* column, int* row);

private:
    void onPaint(wxPaintEvent& event);
    void onButtonDown(wxMouseEvent& event);
    void onButtonUp(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onClose(wxCloseEvent& event);
    // The cursor command for the cell under the point; empty for none.
    std::string cursorCommandAt(const wxPoint& point) const;

    int scale_ = 1;
    std::string pressedCommand_;
};
