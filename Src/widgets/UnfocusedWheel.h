#pragma once
// The wheel over a control of a scrolled window that does not hold the keyboard focus
// scrolls the window, as it does over the window's margins and at the window's own rate;
// only the focused control takes the wheel as a change of its value (a choice's entry, a
// slider's place). A user scrolling with the pointer over the controls changes nothing.
//
// Left alone, the toolkit gives the wheel to whatever control lies under the pointer, and a
// choice there turns its entries instead of letting the page move.
//
// A turn of the wheel that scrolls the window goes on scrolling it while the pointer stays
// where it is, even when the scroll brings the focused control under the pointer: a user
// turning the wheel in the gap beside a focused choice means the page, not the choice. A
// move of the pointer, a click or a move of the focus ends that.

class wxScrolledWindow;

// Call once the window's controls exist.
void ScrollByWheelUnlessFocused(wxScrolledWindow* window);
