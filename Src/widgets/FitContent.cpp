#include "widgets/FitContent.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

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
