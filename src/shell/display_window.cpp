/*
 * Shows the emulated one-bit instrument display in a window enlarged by an integer scale, and
 * turns mouse clicks into simulation commands. Each paint converts the display emulator's
 * composite bitmap into an RGB image; setScale sizes both the window and its frame to exactly the
 * enlarged display. A press finds the cursor command of the cell under the pointer and captures
 * the mouse, and a left release runs that command only if it finds the same command. A right press
 * runs it at once and sends "bdh", and its release sends "buh". Clicks are ignored while any
 * command file is open.
 */
#include "shell/display_window.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>

#include <algorithm>

#include "display/dpyemu.h"
#include "shell/close_rule.h"
#include "shell/command_dialogs.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/interpreter.h"

int initialDisplayScale(int width) {
    // Any other width gives width / 320, kept within 1..2: 1920 gives 6 and then 2, and 300 gives
    // 0 and then 1.
    if (width == 320 || width == 640 || width == 800) return 1;
    if (width == 1024) return 2;
    const int scale = width / 320;
    return scale == 0 ? 1 : std::min(scale, 2);
}

wxImage monochromeImage(const uint8_t* bits, int width, int height, int rowBytes, int scale) {
    // Each pixel becomes a scale x scale block (nearest-neighbour scaling).
    const int outWidth = width * scale;
    wxImage image(outWidth, height * scale, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height * scale; ++y) {
        // Output row y reads source row y / scale; with scale 2, rows 0 and 1 both read source row
        // 0.
        const uint8_t* raster = bits + (y / scale) * rowBytes;
        for (int x = 0; x < outWidth; ++x) {
            const int source = x / scale;
            // The leftmost pixel is the high bit: source pixel 10 is mask 0x80 >> 2 = 0x20 of byte
            // 1.
            const unsigned char level = (raster[source / 8] & (0x80 >> (source % 8))) ? 255 : 0;  // set: light
            unsigned char* pixel = rgb + 3 * (y * outWidth + x);
            pixel[0] = pixel[1] = pixel[2] = level;
        }
    }
    return image;
}

wxImage compositeImage(int scale) {
    return monochromeImage(dpy_compositeBitmap, DPY_PIXELS_PER_RASTER, DPY_RASTERS_PER_SCREEN, DPY_BYTES_PER_RASTER,
                           scale);
}

TLXWindow::TLXWindow(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxCLIP_CHILDREN, "panel") {
    SetBackgroundColour(*wxWHITE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TLXWindow::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TLXWindow::onButtonDown, this);
    Bind(wxEVT_RIGHT_DOWN, &TLXWindow::onButtonDown, this);
    Bind(wxEVT_LEFT_UP, &TLXWindow::onButtonUp, this);
    Bind(wxEVT_RIGHT_UP, &TLXWindow::onButtonUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TLXWindow::onCaptureLost, this);
    Bind(wxEVT_CLOSE_WINDOW, &TLXWindow::onClose, this);
    const int primary = wxDisplay::GetFromWindow(parent);
    // Uses display 0 when the parent lies on no known display.
    setScale(initialDisplayScale(wxDisplay(primary == wxNOT_FOUND ? 0u : unsigned(primary)).GetGeometry().width));
}

void TLXWindow::setScale(int scale) {
    // Out-of-range scales are clamped: 0 becomes 1, 7 becomes 4.
    scale_ = std::clamp(scale, 1, 4);
    const wxSize size(DPY_PIXELS_PER_RASTER * scale_, DPY_RASTERS_PER_SCREEN * scale_);
    SetMinSize(size);
    SetClientSize(size);
    // The frame has no resize border: its client area is exactly the display.
    wxWindow* parent = GetParent();
    // Clearing the frame's minimum and maximum sizes first lets SetClientSize shrink or grow it to
    // the new size.
    parent->SetMinSize(wxDefaultSize);
    parent->SetMaxSize(wxDefaultSize);
    parent->SetClientSize(size);
    parent->Layout();
    parent->Refresh();
}

void TLXWindow::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxImage image = compositeImage(scale_);
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.DrawBitmap(wxBitmap(image), 0, 0);
    // Marks the display as drawn from the current composite bitmap.
    displayDirty = false;
}

// Cells count from 1: with DPY_CELL_WIDTH 8 and scale 2, x = 1..16 is column 1 and x = 17 is
// column 2. Points past the last cell fall in the last column or row.
void TLXWindow::cellAt(const wxPoint& point, int scale, int* column, int* row) {
    *column = std::min((point.x - 1) / (DPY_CELL_WIDTH * scale) + 1, DCOLS);
    *row = std::min((point.y - 1) / (DPY_CELL_HEIGHT * scale) + 1, DLINES);
}

std::string TLXWindow::cursorCommandAt(const wxPoint& point) const {
    int column, row;
    cellAt(point, scale_, &column, &row);
    const char* command = cursorCommandForCell(column, row);
    // A null command from the cell lookup becomes an empty string, which the click handlers treat
    // as "no field here".
    return command ? command : "";
}

void TLXWindow::onButtonDown(wxMouseEvent& event) {
    if (anyCommandFileOpen()) return;  // no clicks while a script runs
    pressedCommand_ = cursorCommandAt(event.GetPosition());
    if (pressedCommand_.empty()) return;
    if (event.RightDown()) {
        // Display refresh stays off while the cursor command runs and is back on before "bdh" is
        // sent.
        displayRefreshEnabled = false;
        commandDialogPath(pressedCommand_);
        displayRefreshEnabled = true;
        commandDialogPath("bdh");
    }
    // Capturing the mouse delivers the matching button-up to this window even when the button is
    // released outside it.
    if (!HasCapture()) CaptureMouse();
}

void TLXWindow::onButtonUp(wxMouseEvent& event) {
    if (!HasCapture()) return;
    ReleaseMouse();
    // A script that started between press and release cancels the click; the capture is still
    // released first.
    if (anyCommandFileOpen()) return;
    if (event.RightUp()) {
        // A right release always sends "buh", wherever the pointer is, to pair with the "bdh" sent
        // on the press.
        commandDialogPath("buh");
        return;
    }
    const std::string command = cursorCommandAt(event.GetPosition());
    if (command.empty()) {
        pressedCommand_.clear();
        return;
    }
    // Dragging to a different field before the release runs nothing.
    if (command == pressedCommand_) commandDialogPath(command);
}

// wxWidgets requires this event to be handled while the mouse is captured; nothing here needs
// undoing.
void TLXWindow::onCaptureLost(wxMouseCaptureLostEvent&) {}

void TLXWindow::onClose(wxCloseEvent& event) { ignoreRefusableClose(this, event); }
