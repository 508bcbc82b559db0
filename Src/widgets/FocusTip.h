#pragma once
// Shows a window's tool tip to the keys: while the window holds the keyboard focus, its tool
// tip text stands in a tip just under it, as hovering shows it to the pointer. The tip is
// placed once the focus has settled (a scrolled window may still be bringing the window into
// view), follows the window when its page scrolls, and goes with the focus. It lies wholly on
// the screen: above the window where there is no room below, moved left or up as far as
// needed, its text wrapped where it is wider than the screen.

#include <wx/gdicmn.h>

class wxPopupWindow;
class wxWindow;

class FocusTip
{
public:
    explicit FocusTip(wxWindow* window);
    FocusTip(const FocusTip&) = delete;
    FocusTip& operator=(const FocusTip&) = delete;

    // After the tool tip text changed: the tip shows the new text while the window has the
    // focus, and goes when the text is empty.
    void Update();

private:
    void Show();
    void Hide();
    void Place();

    wxWindow* mpWindow;
    wxPopupWindow* mpTip = nullptr; // the window's child: the tip goes with the window
    wxPoint mPlacedAt;               // the window's place on the screen when the tip was placed
};
