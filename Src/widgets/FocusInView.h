#pragma once
// Keeps the control that holds the keyboard focus in a scrolled window wholly in view: when
// the focus moves to one of its controls (Tab, Shift+Tab, a click, a mnemonic, a call), and
// when a key reaches its focused control after the wheel took that control out of view.
//
// The toolkit's own focus events cannot do this: a choice's focus lies on a button inside
// it that no window of ours hears, so neither the focus event nor the scrolled window's own
// handling ever learns of it; and a key typed into a control that already has the focus
// moves no focus at all. The window therefore watches its top-level window's focus changes
// and the keys that pass through it.

class wxScrolledWindow;
class wxWindow;

void KeepFocusInView(wxScrolledWindow* window);

// The control of the scrolled window that holds the keyboard focus as the toolkit has it
// (its record for our windows misses a choice's); null when none does.
wxWindow* FocusedControl(wxScrolledWindow* window);
