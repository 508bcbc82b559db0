/*
 * Reuses one bitmap across calls and fills it with a brush whose colour depends on the line's
 * height.
 */
#include "widgets/LineBitmapCache.h"

#include <algorithm>
#include <wx/pen.h>

LineBitmapCache gLineBitmapCache;

namespace {
constexpr int kTallLine = 29;
} // namespace

void LineBitmapCache::Prepare(const wxSize& size, wxMemoryDC& dc, const wxColour& background)
{
    // Each side is at least one pixel. A new bitmap is made only when this size differs from the
    // kept one.
    const wxSize wanted(std::max(size.GetWidth(), 1), std::max(size.GetHeight(), 1));
    if (!mBitmap.IsOk() || mBitmap.GetSize() != wanted)
        mBitmap = wxBitmap(wanted);
    dc.SelectObject(mBitmap);
    mBrush.SetColour(wanted.GetHeight() > kTallLine ? background : *wxWHITE);
    dc.SetBrush(mBrush);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, wanted.GetWidth(), wanted.GetHeight());
}
