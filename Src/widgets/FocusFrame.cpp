/*
 * Draws a dotted one-pixel frame around a window while it has the focus. A GTK draw handler adds
 * the frame, and the focus events queue a redraw so the frame appears and goes.
 */
#include "widgets/FocusFrame.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {
// After the window and what it holds have been drawn.
gboolean OnDrawn(GtkWidget* widget, cairo_t* cairo, void* window)
{
    if (!static_cast<wxWindow*>(window)->HasFocus())
        return FALSE;
    const double dash = 1;
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_set_line_width(cairo, 1);
    cairo_set_dash(cairo, &dash, 1, 0);
    // The half-pixel offset centres the one-pixel line on the widget's outermost pixels. A single
    // dash length of 1 alternates one pixel on, one off.
    cairo_rectangle(cairo, 0.5, 0.5, gtk_widget_get_allocated_width(widget) - 1,
                    gtk_widget_get_allocated_height(widget) - 1);
    cairo_stroke(cairo);
    cairo_restore(cairo);
    return FALSE;
}
} // namespace

void DrawFocusFrame(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    // Connected after the default handler, so the frame is drawn over the window's own painting.
    g_signal_connect_after(widget, "draw", G_CALLBACK(OnDrawn), window);
    const auto redraw = [widget](wxFocusEvent& event) {
        event.Skip();
        gtk_widget_queue_draw(widget);
    };
    window->Bind(wxEVT_SET_FOCUS, redraw);
    window->Bind(wxEVT_KILL_FOCUS, redraw);
}
