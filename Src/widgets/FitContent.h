#pragma once
// Fits a top-level window to its content by its client area. The toolkit's Fit sets the
// outer size from a guess at the window manager's frame (none before the first window of a
// kind has been framed, and whatever the last notice said after that); when the real frame
// turns out thicker, the toolkit keeps the outer size and the content loses the difference:
// a wrapped message loses its last line, the main frame shrinks below its content. Fitting
// the client area leaves the frame to the window manager.
//
// The content's size is what the window sizer's items need one after another, each at its
// minimum. A box sizer's own minimum makes room for items that share out space as if each
// needed, per share, as much as the neediest: a detail pane beside two rows of one share
// each would stretch a message box to three times the pane. The shares still divide any
// room beyond the content, as before.
//
// Where a window is placed: within the work area of its screen, with or without a window
// manager, however small the screen.

#include <algorithm>
#include <vector>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

inline wxSize ContentSize(wxSizer* sizer)
{
    std::vector<int> shares;
    for (wxSizerItem* item : sizer->GetChildren()) {
        shares.push_back(item->GetProportion());
        item->SetProportion(0);
    }
    const wxSize size = sizer->GetMinSize();
    size_t i = 0;
    for (wxSizerItem* item : sizer->GetChildren())
        item->SetProportion(shares[i++]);
    return size;
}

inline void FitContent(wxTopLevelWindow* window)
{
    if (wxSizer* sizer = window->GetSizer())
        window->SetClientSize(ContentSize(sizer));
}

// The work area of the screen that shows the window: the screen less what a desktop keeps
// for itself, the whole screen without a window manager.
inline wxRect WorkArea(const wxWindow* window)
{
    return wxDisplay(window).GetClientArea(); // the first display when the window is on none
}

// The width that the window manager's frame adds to the window's sides. Before it has framed
// the window, the window's owner (a top-level window, or null) tells how wide it will be.
inline int FrameSidesWidth(const wxWindow* window, const wxWindow* owner)
{
    const int own = window->GetSize().x - window->GetClientSize().x;
    return owner ? std::max(own, owner->GetSize().x - owner->GetClientSize().x) : own;
}

// The text broken into lines no wider than the width, as the window's font measures them
// (TextUtils::WrapToWidth): a message that would reach beyond the screen takes more lines.
wxString WrapToWidth(wxWindow* window, const wxString& text, int width);

// The rectangle moved, and where it is larger cut, to lie within the area.
inline wxRect WithinArea(wxRect rect, const wxRect& area)
{
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    return rect;
}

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
