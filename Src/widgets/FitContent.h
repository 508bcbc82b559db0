#pragma once
// Fits a top-level window to its content by its client area. The toolkit's Fit sets the
// outer size from a guess at the window manager's frame (none before the first window of a
// kind has been framed, and whatever the last notice said after that); when the real frame
// turns out thicker, the toolkit keeps the outer size and the content loses the difference:
// a wrapped message loses its last line, the main frame shrinks below its content. Fitting
// the client area leaves the frame to the window manager, and the toolkit fits once more when
// the window is on screen, where its texts are measured in their final style.

#include <wx/sizer.h>
#include <wx/toplevel.h>

inline void FitContent(wxTopLevelWindow* window)
{
    if (wxSizer* sizer = window->GetSizer())
        sizer->Fit(window);
}
