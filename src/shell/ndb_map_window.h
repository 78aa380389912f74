#pragma once
// Desktop windows on the airspaces of the current site: NDBmapFrame shows
// every outline on a 1024 x 1024 picture and names in its status line the
// airspaces whose boxes hold a clicked point; ListUnknownAirspaces lists the
// airspaces of unknown type. Neither changes anything in the instrument.
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>

class NDBmapFrame;

class NDBmapWindow : public wxScrolledWindow {
public:
    NDBmapWindow(NDBmapFrame* frame);
    // The picture pixel under a point of the window, by the scroll position.
    wxPoint picturePoint(const wxPoint& windowPoint) const;

private:
    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);

    NDBmapFrame* frame_;
    wxBitmap bitmap_;
};

class NDBmapFrame : public wxFrame {
public:
    explicit NDBmapFrame(wxWindow* parent);
    NDBmapWindow* mapWindow() const { return map_; }

private:
    NDBmapWindow* map_;
};

class ListUnknownAirspaces : public wxFrame {
public:
    explicit ListUnknownAirspaces(wxWindow* parent);
};

// The menu actions: a new map window every time; the list only while the
// site is valid and has an airspace block (nullptr otherwise).
NDBmapFrame* showNdbMap(wxWindow* parent);
ListUnknownAirspaces* showUnknownAirspaces(wxWindow* parent);
