#include "widgets/FocusInView.h"

#include <algorithm>
#include <gtk/gtk.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

namespace {

bool Holds(wxWindow* window, GtkWidget* focus)
{
    GtkWidget* handle = window->GetHandle();
    return handle && (focus == handle || gtk_widget_is_ancestor(focus, handle));
}

// The innermost of our windows below parent that holds the focused widget; null if none.
wxWindow* HolderOf(wxWindow* parent, GtkWidget* focus)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || !Holds(child, focus))
            continue;
        wxWindow* inner = HolderOf(child, focus);
        return inner ? inner : child;
    }
    return nullptr;
}

// How far the view must move along one axis: to the item's start when it begins before the
// view or is larger than it, else just enough to show its end.
int Shift(int start, int length, int viewLength)
{
    if (start < 0 || length > viewLength)
        return start;
    return std::max(0, start + length - viewLength);
}

// Scroll units for a shift in pixels, rounded away from zero so that the item ends wholly
// in view.
int Units(int pixels, int unit)
{
    if (unit <= 0)
        return 0;
    return pixels >= 0 ? (pixels + unit - 1) / unit : -((-pixels + unit - 1) / unit);
}

void ScrollFocusIntoView(wxScrolledWindow* window)
{
    wxWindow* control = FocusedControl(window);
    if (!control)
        return;
    const wxSize view = window->GetClientSize();
    const wxRect rect(window->ScreenToClient(control->GetScreenPosition()), control->GetSize());
    int unitX = 1, unitY = 1, x = 0, y = 0;
    window->GetScrollPixelsPerUnit(&unitX, &unitY);
    window->GetViewStart(&x, &y);
    const int dx = Units(Shift(rect.x, rect.width, view.x), unitX);
    const int dy = Units(Shift(rect.y, rect.height, view.y), unitY);
    if (dx || dy)
        window->Scroll(x + dx, y + dy);
}

void OnFocusSet(GtkWidget*, GtkWidget*, void* window)
{
    ScrollFocusIntoView(static_cast<wxScrolledWindow*>(window));
}
} // namespace

wxWindow* FocusedControl(wxScrolledWindow* window)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(window)->GetHandle()));
    wxWindow* control = focus ? HolderOf(window, focus) : nullptr;
    // The content panel itself is no control: it holds the focus only to pass it on.
    return control && control->GetParent() != window ? control : nullptr;
}

void KeepFocusInView(wxScrolledWindow* window)
{
    GtkWidget* toplevel = wxGetTopLevelParent(window)->GetHandle();
    const unsigned long handler =
        // After the window has moved its focus.
        g_signal_connect_data(toplevel, "set-focus", G_CALLBACK(OnFocusSet), window, nullptr, G_CONNECT_AFTER);
    window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent& event) {
        event.Skip();
        ScrollFocusIntoView(window);
    });
    // The top-level window outlives its children: it is still there to let go of us.
    window->Bind(wxEVT_DESTROY, [window, toplevel, handler](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            g_signal_handler_disconnect(toplevel, handler);
    });
}
