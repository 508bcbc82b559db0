#pragma once
// Whether the toolkit will find a display, asked before it starts: an unattended run that
// would find none brings its own instead of failing in the toolkit.

#include <string>

// True when the environment names a display that opens: a Wayland compositor that accepts a
// connection on WAYLAND_DISPLAY's socket, or an X server on DISPLAY that accepts this run.
// Nothing is written anywhere, whatever the answer.
bool CanOpenDisplay();
// The display the environment names: DISPLAY, else WAYLAND_DISPLAY; "" for none.
std::string NamedDisplay();
