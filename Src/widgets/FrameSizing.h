#pragma once
// The size and place of a top-level window that shows, as the window manager frames it: the
// toolkit learns the frame's thickness only once the window manager has framed the window,
// and a size or place set before then is off by it. Each of these asks the toolkit or the
// display server about the window; a run that shows no window calls none of them (the main
// frame is sized just before it first shows).

#include "widgets/FitContent.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

// Whether the toolkit counts a window manager's frame around the window: its size, frame
// and all, differs from the size of the toolkit's own window. (A frame's client area is
// smaller than its own window by the menu bar too, so the client size cannot tell.)
bool FrameCounted(wxTopLevelWindow* window);

// Runs place once the window manager has said how thick the window's frame is: at once when
// it has (a window of the same kind has been framed before), else at the window's first size
// event that shows a frame.
template <class Place>
void WhenFramed(wxTopLevelWindow* window, Place place)
{
    if (FrameCounted(window)) {
        place();
        return;
    }
    window->Bind(wxEVT_SIZE, [window, place, framed = false](wxSizeEvent& event) mutable {
        event.Skip();
        if (framed || !FrameCounted(window))
            return;
        framed = true;
        place();
    });
}

// Whether a window manager frames the windows of the display: it answers the toolkit's
// question how thick a frame will be.
bool WindowManagerFramesWindows();

// Holds a top-level window at no less than its minimum where no window manager does. On a
// bare display any client may resize the window below its size hints; GTK lays the window out
// at that size at once, its menu bar below what it can draw (a GTK critical on stderr), and
// asks for its minimum only afterwards, or not at all when its last request was that
// minimum already. The display server's notice of such a size is taken out of GDK's events
// (an event filter on the window: GDK would keep its size at once, and GTK lay the window out
// at it in any pass before the notice reached it) and the size is asked back up to the minimum.
void KeepMinimumOnBareDisplay(wxTopLevelWindow* window);

// Keeps a top-level window, frame and all, within the work area: one larger than the area
// takes the area's size (its sizers then give the rows of fixed height their room and what
// is left to the rows that scroll), one that reaches out of the area moves into it. A window
// that lies within the area stays as it is. Under a window manager this waits until the
// window is framed: a size set before then is squeezed once more by the frame's thickness,
// past what the toolkit's own controls allow.
inline void KeepInWorkArea(wxTopLevelWindow* window)
{
    const auto fit = [window] {
        const wxRect rect = WithinArea(window->GetRect(), WorkArea(window));
        if (rect != window->GetRect())
            window->SetSize(rect);
    };
    if (WindowManagerFramesWindows())
        WhenFramed(window, fit);
    else
        fit();
}

// Centres a modal box on the window that it will belong to (the one the toolkit picks when
// it has no parent), frame on frame, within the work area. Left to itself the toolkit centres
// the box's client area on that window's client area, and under a window manager the box
// then stands a title bar low.
inline void CentreOnOwner(wxDialog* box)
{
    const wxWindow* owner = box->GetParentForModalDialog();
    if (!owner)
        return;
    const auto centre = [box, owner] {
        const wxRect centred = box->GetRect().CentreIn(owner->GetRect());
        box->SetPosition(WithinArea(centred, WorkArea(box)).GetPosition());
    };
    centre(); // a box whose frame is not known yet is centred again once it is
    WhenFramed(box, centre);
}
