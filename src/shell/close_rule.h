#pragma once
// The shell's windows ignore close requests that may be refused (the close
// box); only a close that cannot be refused (program end) destroys them.
#include <wx/event.h>
#include <wx/window.h>

inline void ignoreRefusableClose(wxWindow* window, wxCloseEvent& event) {
    if (event.CanVeto())
        event.Veto();
    else
        window->Destroy();
}
