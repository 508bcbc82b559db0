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
// The work area a window lies in, and a message wrapped to it. What follows the window
// manager's frame, and only a window that shows needs, is in FrameSizing.h.

#include <algorithm>
#include <vector>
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
