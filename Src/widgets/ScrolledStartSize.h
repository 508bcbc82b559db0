#pragma once
// The size that our scrolled windows start at when they are created without one. GTK gives
// a page's children their creation size at the page's first allocation, before the page's
// sizer has laid them out; the toolkit's default (20 x 20, or 1 x 1) leaves no room for the
// scrollbars, and GTK reports every such allocation on stderr. The sizer still decides the
// size the window gets: this is neither its minimum nor its best size.

#include <wx/gdicmn.h>

inline wxSize ScrolledStartSize(const wxSize& size)
{
    wxSize start = size;
    start.SetDefaults(wxSize(200, 90));
    return start;
}
