/*
 * Draws the shell's icons with a vector graphics context on a transparent square image, so one
 * name serves any size. Each drawing function places its shapes as fractions of the side s.
 * projectBitmap chooses the function by name, and projectIcon wraps the resulting bitmap in an
 * icon.
 */
#include "shell/icons.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A cumulus: three overlapping puffs on a flat base.
void drawCloud(wxGraphicsContext& gc, double s) {
    // Pen width grows with the size but never drops below one pixel: 32 gives 2, 16 gives 1.
    gc.SetPen(wxPen(wxColour(70, 90, 130), std::max(1.0, s / 16)));
    gc.SetBrush(wxBrush(wxColour(235, 242, 255)));
    wxGraphicsPath path = gc.CreatePath();
    path.AddCircle(0.30 * s, 0.58 * s, 0.18 * s);
    path.AddCircle(0.52 * s, 0.45 * s, 0.24 * s);
    path.AddCircle(0.74 * s, 0.60 * s, 0.16 * s);
    path.AddRectangle(0.30 * s, 0.58 * s, 0.44 * s, 0.18 * s);
    // Stroking first and then filling without a pen paints over the inner lines where the puffs
    // overlap, so only the outer edge stays visible.
    gc.StrokePath(path);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.FillPath(path, wxWINDING_RULE);
}

// A hand pointing to the right: palm on the left, the index finger out.
void drawFinger(wxGraphicsContext& gc, double s) {
    gc.SetPen(wxPen(*wxBLACK, std::max(1.0, s / 16)));
    gc.SetBrush(wxBrush(wxColour(255, 220, 170)));
    gc.DrawRoundedRectangle(0.06 * s, 0.30 * s, 0.42 * s, 0.50 * s, 0.10 * s);
    gc.DrawRoundedRectangle(0.40 * s, 0.32 * s, 0.54 * s, 0.16 * s, 0.07 * s);
}

// Two upright bars.
void drawPaused(wxGraphicsContext& gc, double s) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(200, 30, 30)));
    gc.DrawRectangle(0.20 * s, 0.12 * s, 0.22 * s, 0.76 * s);
    gc.DrawRectangle(0.58 * s, 0.12 * s, 0.22 * s, 0.76 * s);
}

}  // namespace

wxBitmap projectBitmap(const char* name, int size) {
    wxImage image(size, size);
    image.InitAlpha();
    // Every alpha byte is zeroed, so the image starts fully transparent and only drawn pixels
    // show.
    std::memset(image.GetAlpha(), 0, size_t(size) * size);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // Without a graphics context, the transparent image is returned undrawn.
        if (!gc) return wxBitmap(image);
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // Names are compared exactly; an unknown name draws nothing and leaves the bitmap
        // transparent.
        if (std::strcmp(name, "ICON_CLOUD") == 0) drawCloud(*gc, size);
        if (std::strcmp(name, "ICON_FINGER") == 0) drawFinger(*gc, size);
        if (std::strcmp(name, "ICON_PAUSED") == 0) drawPaused(*gc, size);
    }  // the context writes the image back when it goes
    return wxBitmap(image);
}

wxIcon projectIcon(const char* name, int size) {
    wxIcon icon;
    icon.CopyFromBitmap(projectBitmap(name, size));
    return icon;
}
