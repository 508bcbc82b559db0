#pragma once
// The smallest size at which a window with a book of pages is still of use: its fixed rows
// (the book's tabs, the buttons) whole and, on every page, one row of each scrolling window
// with that window's scroll bar whole. Below it GTK squeezes its own widgets past their
// minimum (and says so on stderr), the pages' views shrink to a few pixels and the buttons
// slide over the tabs.

#include <wx/gdicmn.h>

class wxBookCtrlBase;
class wxTopLevelWindow;

// The client size of the window below which it is of no use; only the height is worked out
// (the width stays the caller's business, -1 here).
wxSize SmallestUsableClientSize(wxTopLevelWindow* window, wxBookCtrlBase* book);
