#pragma once
// Whether the toolkit will find a display, asked before it starts: an unattended run that
// would find none brings its own instead of failing in the toolkit.

#include <string>

typedef struct xcb_connection_t xcb_connection_t;

// Whether the environment names a display that opens: a Wayland compositor that accepts a
// connection on WAYLAND_DISPLAY's socket, or an X server on DISPLAY that accepts this run.
// Nothing is written anywhere, whatever the answer. The X connection is held while the object
// lives: a server that resets when its last client leaves (a bare Xvfb) would otherwise reset
// between this question and the toolkit's own connection, and refuse the toolkit.
class DisplayProbe
{
public:
    DisplayProbe() = default;
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool CanOpenDisplay();

private:
    bool X11Opens();

    xcb_connection_t* mpConnection = nullptr;
};
// The display the environment names: DISPLAY, else WAYLAND_DISPLAY; "" for none.
std::string NamedDisplay();
