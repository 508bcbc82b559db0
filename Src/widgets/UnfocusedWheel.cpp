#include "widgets/UnfocusedWheel.h"
#include "widgets/FocusInView.h"

#include <cmath>
#include <memory>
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

// Where the pointer stood at the wheel notch that last scrolled the window, on the screen,
// and which control had the focus then: while both stay, a notch goes on scrolling the
// window, whatever the scroll brought under the pointer.
struct WheelScroll {
    wxPoint mAt = wxDefaultPosition;
    wxWindow* mpFocused = nullptr;

    void Record(wxScrolledWindow* window, const wxPoint& at)
    {
        mAt = at;
        mpFocused = FocusedControl(window);
    }
    bool GoesOn(wxScrolledWindow* window, const wxPoint& at) const
    {
        return at == mAt && FocusedControl(window) == mpFocused;
    }
};

wxPoint ScreenPoint(const wxMouseEvent& event)
{
    const auto* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
    return window ? window->ClientToScreen(event.GetPosition()) : wxDefaultPosition;
}

void PassWheel(wxScrolledWindow* window, wxWindow* control, wxMouseEvent& event, WheelScroll& scroll)
{
    const wxPoint at = ScreenPoint(event);
    if (FocusedControl(window) == control && !scroll.GoesOn(window, at)) {
        event.Skip();
        return;
    }
    ScrollByWheel(window, event);
    scroll.Record(window, at);
}

void BindControls(wxScrolledWindow* window, wxWindow* parent, const std::shared_ptr<WheelScroll>& scroll)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        child->Bind(wxEVT_MOUSEWHEEL,
                    [window, child, scroll](wxMouseEvent& event) { PassWheel(window, child, event, *scroll); });
        // A click is meant for the control under the pointer: the next notch is its own.
        child->Bind(wxEVT_LEFT_DOWN, [scroll](wxMouseEvent& event) {
            event.Skip();
            scroll->mAt = wxDefaultPosition;
        });
        BindControls(window, child, scroll);
    }
}
} // namespace

void ScrollByWheelUnlessFocused(wxScrolledWindow* window)
{
    auto scroll = std::make_shared<WheelScroll>();
    for (wxWindow* content : window->GetChildren()) {
        // The content panel itself is no control: the toolkit passes its wheel (the gaps
        // between the controls) to the window, which scrolls.
        content->Bind(wxEVT_MOUSEWHEEL, [window, scroll](wxMouseEvent& event) {
            event.Skip();
            scroll->Record(window, ScreenPoint(event));
        });
        BindControls(window, content, scroll);
    }
}
