#include "widgets/UnfocusedWheel.h"
#include "widgets/FocusInView.h"

#include <cmath>
#include <wx/scrolwin.h>

namespace {
// Scrolls as the toolkit scrolls a window under the wheel itself: a notch moves it by the
// lines (or columns) of one wheel action, a scroll unit each; a positive rotation points up,
// or right.
void ScrollByWheel(wxScrolledWindow* window, const wxMouseEvent& event)
{
    if (event.GetWheelDelta() <= 0)
        return;
    const double notches = static_cast<double>(event.GetWheelRotation()) / event.GetWheelDelta();
    int x = 0, y = 0;
    window->GetViewStart(&x, &y);
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        window->Scroll(x + static_cast<int>(std::lround(notches * event.GetColumnsPerAction())), y);
    else
        window->Scroll(x, y - static_cast<int>(std::lround(notches * event.GetLinesPerAction())));
}

void PassWheel(wxScrolledWindow* window, wxWindow* control, wxMouseEvent& event)
{
    if (FocusedControl(window) == control)
        event.Skip();
    else
        ScrollByWheel(window, event);
}

void BindControls(wxScrolledWindow* window, wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        child->Bind(wxEVT_MOUSEWHEEL,
                    [window, child](wxMouseEvent& event) { PassWheel(window, child, event); });
        BindControls(window, child);
    }
}
} // namespace

void ScrollByWheelUnlessFocused(wxScrolledWindow* window)
{
    // The content panel itself is no control: the toolkit passes its wheel to the window.
    for (wxWindow* content : window->GetChildren())
        BindControls(window, content);
}
