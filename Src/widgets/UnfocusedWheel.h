#pragma once
// The wheel over a control of a scrolled window that does not hold the keyboard focus
// scrolls the window, as it does over the window's margins and at the window's own rate;
// only the focused control takes the wheel as a change of its value (a choice's entry, a
// slider's place). A user scrolling with the pointer over the controls changes nothing.
//
// Left alone, the toolkit gives the wheel to whatever control lies under the pointer, and a
// choice there turns its entries instead of letting the page move.

class wxScrolledWindow;

// Call once the window's controls exist.
void ScrollByWheelUnlessFocused(wxScrolledWindow* window);
