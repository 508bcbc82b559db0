/*
 * Draws the program's pictures into memory bitmaps at run time, so no image files are read. The
 * frame icons come from one shared routine at two sizes, and the About box gets a fixed 291 by 71
 * product picture.
 */
#include "app/AppPictures.h"

#include <wx/dcmemory.h>

namespace {
const wxColour kTeal(0, 110, 120);
const wxColour kLight(230, 244, 245);

// A teal square with a light "T": the bar across the top and the stem down the middle.
wxIcon DrawIcon(int size)
{
    wxBitmap bitmap(size, size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kTeal));
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kLight));
        // These are integer fifths. At 16 pixels, edge and bar are 3, giving a 10-wide bar at
        // (3,3) and a stem starting at x 6. At 20 pixels they are 4, with the stem starting at x
        // 8.
        const int edge = size / 5;
        const int bar = size / 5;
        dc.DrawRectangle(edge, edge, size - 2 * edge, bar);
        dc.DrawRectangle((size - bar) / 2, edge, bar, size - 2 * edge);
    }
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}
} // namespace

wxIcon FrameIcon16()
{
    return DrawIcon(16);
}

wxIcon FrameIcon20()
{
    return DrawIcon(20);
}

wxBitmap ProductPicture()
{
    wxBitmap bitmap(291, 71);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(0, 0, 291, 71), kTeal, kLight, wxEAST);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(22).Bold().Family(wxFONTFAMILY_SWISS));
    dc.DrawText("Tamsel", 14, 8);
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    dc.DrawText("APB bus-controller configurator", 16, 44);
    // Releases the bitmap from the DC before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
