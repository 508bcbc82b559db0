#pragma once
// The off-screen bitmap that the source editor paints each line into before copying it to
// the window in one operation, so that typing does not flicker. It is kept while the
// requested size stays the same.

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>

class LineBitmapCache
{
public:
    // Selects a bitmap of that size into dc and fills it: with background when the
    // line is taller than 29 pixels, else white.
    void Prepare(const wxSize& size, wxMemoryDC& dc, const wxColour& background);

private:
    wxBitmap mBitmap;
    wxBrush mBrush{wxColour(251, 251, 253)};
};

extern LineBitmapCache gLineBitmapCache;
