#include "widgets/FrameSizing.h"

#include <algorithm>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {
// Sees the display server's notices for the window before GDK takes in their size: a size
// below the window's minimum is asked back up to it and goes no further, so that neither GDK
// nor GTK ever holds it; the notice of the size asked for follows.
GdkFilterReturn RefuseSizeBelowMinimum(GdkXEvent* native, GdkEvent*, gpointer data)
{
    const XEvent* event = static_cast<const XEvent*>(native);
    auto* window = static_cast<wxTopLevelWindow*>(data);
    GdkWindow* own = gtk_widget_get_window(window->GetHandle());
    if (event->type != ConfigureNotify || !own || event->xconfigure.window != gdk_x11_window_get_xid(own))
        return GDK_FILTER_CONTINUE;
    const int scale = gdk_window_get_scale_factor(own);
    const int width = event->xconfigure.width / scale, height = event->xconfigure.height / scale;
    // Without a window manager the window has no frame: its minimum is its own window's.
    const wxSize least = window->GetMinSize();
    if ((width >= least.x && height >= least.y) || WindowManagerFramesWindows())
        return GDK_FILTER_CONTINUE;
    gdk_window_resize(own, std::max(width, least.x), std::max(height, least.y));
    return GDK_FILTER_REMOVE;
}

void FilterOnceRealized(GtkWidget* widget, gpointer data)
{
    gdk_window_add_filter(gtk_widget_get_window(widget), RefuseSizeBelowMinimum, data);
}
} // namespace

bool WindowManagerFramesWindows()
{
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS"));
}

bool FrameCounted(wxTopLevelWindow* window)
{
    int width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(window->GetHandle()), &width, &height);
    return window->GetSize() != wxSize(width, height);
}

void KeepMinimumOnBareDisplay(wxTopLevelWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    if (!GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget)))
        return;
    if (gtk_widget_get_realized(widget))
        FilterOnceRealized(widget, window);
    g_signal_connect(widget, "realize", G_CALLBACK(FilterOnceRealized), window);
}
