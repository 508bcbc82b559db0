#include "widgets/NavigationKeys.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/window.h>

namespace {
int SetOf(const wxKeyEvent& event)
{
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    switch (event.GetKeyCode()) {
    case WXK_TAB:
    case WXK_NUMPAD_TAB:
        return modifiers == wxMOD_NONE ? kTabKeys : modifiers == wxMOD_CONTROL ? kCtrlTabKeys : 0;
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEUP:
    case WXK_NUMPAD_PAGEDOWN:
        return event.GetModifiers() == wxMOD_CONTROL ? kPageKeys : 0;
    default:
        return 0;
    }
}

// Offers the key press that GTK is delivering to the key bindings of the widget and those
// above it, innermost first, as GTK offers a key that the focused widget leaves alone: a
// scrolled window's bindings leave it with Ctrl+Tab, the book's turn its pages, the window's
// move the focus.
void OfferKeyFrom(GtkWidget* widget)
{
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return;
    if (event->type == GDK_KEY_PRESS)
        for (; widget; widget = gtk_widget_get_parent(widget))
            if (gtk_bindings_activate_event(G_OBJECT(widget), &event->key))
                break;
    gdk_event_free(event);
}
} // namespace

void PassNavigationKeys(wxWindow* control, int keySets)
{
    control->Bind(wxEVT_KEY_DOWN, [control, keySets](wxKeyEvent& event) {
        const int set = SetOf(event) & keySets;
        if (!set) {
            event.Skip();
            return;
        }
        // The control's own scrolled window would scroll sideways with Ctrl+Page Up/Down.
        GtkWidget* widget = control->GetHandle();
        OfferKeyFrom(set == kPageKeys ? gtk_widget_get_parent(widget) : widget);
    });
}
