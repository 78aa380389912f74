/*
 * Draws the current site's airspaces into a monochrome picture and shows it in a scrollable window
 * inside a frame with a status bar. Building a map window overwrites the single shared picture and
 * projection, which clicks then use. A click converts the window point to picture coordinates,
 * maps it through the projection and shows the airspaces enclosing it in the status bar. A
 * separate frame lists the airspaces of unknown type. The airspace block is read afresh for each
 * build, click and list.
 */
#include "shell/ndb_map_window.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <memory>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "navdata/ndb_map.h"
#include "navdata/pointdb.h"
#include "shell/display_window.h"
#include "shell/icons.h"
#include "simcmd/interpreter.h"

namespace {

constexpr int kScrollStep = 8;  // pixels per scroll step
constexpr int kIconSize = 32;
constexpr int kListBorder = 5;
const wxSize kListSize(500, 300);

// One projection and one picture for the program: the next map window built
// overwrites both; every open window's clicks use the current projection.
NdbMapProjection mapProjection;
NdbMapBitmap mapPicture;

// The current site's airspace block, or none while no site is valid.
std::unique_ptr<AirspaceBlockView> currentAirspaces() {
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::siteValid() ? SiteInfo::airspaceBlock(&length) : nullptr;
    if (!block) return nullptr;
    auto view = std::make_unique<AirspaceBlockView>(block, length);
    if (!view->valid()) return nullptr;
    return view;
}

wxString fromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

wxString databaseTitle() { return wxString::FromUTF8(lastNdbFileName()); }

}  // namespace

NDBmapWindow::NDBmapWindow(NDBmapFrame* frame)
    : wxScrolledWindow(frame, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel"), frame_(frame) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // no background erase: no flicker
    // The virtual size is the whole picture, and the scroll rate makes one step 8 pixels: scroll
    // position 10 shifts the view by 80 pixels.
    SetVirtualSize(kNdbMapPixels, kNdbMapPixels);
    SetScrollRate(kScrollStep, kScrollStep);
    const auto block = currentAirspaces();
    buildNdbMap(mapPicture, block.get(), option_enable_MOA.value != 0, mapProjection);
    // The bitmap is built from the shared picture as it stands right after this window's build.
    bitmap_ = wxBitmap(monochromeImage(mapPicture.bits.data(), kNdbMapPixels, kNdbMapPixels, kNdbMapRowBytes, 1));
    NAV_ASSERT_TEXT(bitmap_.IsOk(), "pwxBitmap->IsOk()");
    Bind(wxEVT_PAINT, &NDBmapWindow::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &NDBmapWindow::onLeftDown, this);
}

// Adds the scroll offset: a click at (5, 5) with the view scrolled 80 pixels down becomes picture
// point (5, 85).
wxPoint NDBmapWindow::picturePoint(const wxPoint& windowPoint) const { return CalcUnscrolledPosition(windowPoint); }

void NDBmapWindow::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll offset, so drawing at (0, 0) shows the part of the picture
    // that is scrolled into view.
    DoPrepareDC(dc);
    dc.DrawBitmap(bitmap_, 0, 0);
}

void NDBmapWindow::onLeftDown(wxMouseEvent& event) {
    const wxPoint p = picturePoint(event.GetPosition());
    const auto block = currentAirspaces();
    // A null block is passed through unchanged when no site is valid at the time of the click.
    const std::string text = enclosingAirspacesText(block.get(), ndbMapUnitsAt(p.x, p.y, mapProjection));
    frame_->SetStatusText(fromUtf8(text));
    event.Skip();
}

NDBmapFrame::NDBmapFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, databaseTitle(), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "frame") {
    SetIcon(projectIcon("ICON_CLOUD", kIconSize));
    map_ = new NDBmapWindow(this);
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    SetStatusText("Click on Airspace...");
    // Resizing stops at the picture size, so the frame cannot grow beyond the map.
    SetMaxClientSize(wxSize(kNdbMapPixels, kNdbMapPixels));
}

ListUnknownAirspaces::ListUnknownAirspaces(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, databaseTitle() + ": Airspaces of Unknown Type", wxDefaultPosition, kListSize,
              wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL, "frame") {
    auto* text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL, wxDefaultValidator, "text");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 1, wxEXPAND | wxALL, kListBorder);
    SetSizer(sizer);
    Centre();
    const auto block = currentAirspaces();
    text->SetValue(fromUtf8(unknownAirspacesText(block.get())));
}

NDBmapFrame* showNdbMap(wxWindow* parent) {
    auto* frame = new NDBmapFrame(parent);
    frame->Show();
    return frame;
}

ListUnknownAirspaces* showUnknownAirspaces(wxWindow* parent) {
    // With no valid airspace block there is no window and the caller gets null; otherwise the
    // constructor reads the block again for the list.
    if (!currentAirspaces()) return nullptr;
    auto* frame = new ListUnknownAirspaces(parent);
    frame->Show();
    return frame;
}
