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

#include <vector>
#include <wx/dialog.h>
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

// Centres a modal box on the window that it will belong to (the one the toolkit picks when
// it has no parent), frame on frame. Left to itself the toolkit centres the box's client
// area on that window's client area, and under a window manager the box then stands a
// title bar low. A box whose frame is not known yet (none of its kind has been framed) is
// centred again as soon as the window manager has said how thick the frame is.
inline void CentreOnOwner(wxDialog* box)
{
    const wxWindow* owner = box->GetParentForModalDialog();
    if (!owner)
        return;
    const auto centre = [box, owner] {
        box->SetPosition(box->GetRect().CentreIn(owner->GetRect()).GetPosition());
    };
    centre();
    if (box->GetSize() != box->GetClientSize())
        return;
    box->Bind(wxEVT_SIZE, [box, centre, framed = false](wxSizeEvent& event) mutable {
        event.Skip();
        if (framed || box->GetSize() == box->GetClientSize())
            return;
        framed = true;
        centre();
    });
}
