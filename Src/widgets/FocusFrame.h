#pragma once
// A dotted frame along the window's edge while it holds the keyboard focus, for the views
// that show no caret or cursor of their own (the HTML panes: the analysis report, the
// generation's progress), so that a Tab stop there shows itself as every other stop does.
//
// The frame is drawn over the window's border, outside the part that scrolls: a scroll
// copies that part's pixels, and a frame drawn there would be copied along with them.

class wxWindow;

void DrawFocusFrame(wxWindow* window);
