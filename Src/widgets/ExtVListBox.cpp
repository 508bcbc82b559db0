/*
 * Lays out, paints and navigates a list of count items without a window per item. Recalc asks
 * ItemHeight for each item and then sets the scroll range. ItemTop and ItemAt map between items
 * and content y, and SetCurrent, MakeVisible and SendSelect serve both keys and clicks.
 * ItemHeight, DrawItem, DrawItemBackground and OnSelect are virtual for derived lists to replace.
 * Scroll units are single pixels, so the view start is a content y.
 */
#include "widgets/ExtVListBox.h"
#include "widgets/ScrolledStartSize.h"

#include <algorithm>
#include <wx/dc.h>
#include <wx/settings.h>

namespace {
// Every item gets this height unless ItemHeight is overridden, and then Recalc builds no table of
// tops.
constexpr int kItemHeight = 17;
// With extra room the scroll range leaves this much of the last item's row below it.
constexpr int kExtraRoomMargin = 20;
} // namespace

wxBEGIN_EVENT_TABLE(ExtVListBox, wxScrolledWindow)
    EVT_CHAR(ExtVListBox::OnChar)
    EVT_LEFT_DOWN(ExtVListBox::OnLeftDown)
wxEND_EVENT_TABLE()

ExtVListBox::ExtVListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, int count, long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, ScrolledStartSize(size), style | wxVSCROLL | wxWANTS_CHARS,
                       name),
      miCount(count)
{
    SetBackgroundColour(*wxWHITE);
    Recalc();
}

void ExtVListBox::SetCount(int n)
{
    miCount = std::max(n, 0);
    Recalc();
}

int ExtVListBox::Recount()
{
    Recalc();
    return miTotalHeight;
}

void ExtVListBox::Recalc()
{
    // Swapping with an empty vector frees the table's storage as well as emptying it.
    std::vector<int>().swap(mItemTops);
    // With no items the height is 0, so every ItemTop is 0 and the total height is 0.
    miUniformHeight = miCount > 0 ? ItemHeight(0) : 0;
    // The first height that differs from item 0's sets -1, which ends the scan.
    for (int i = 1; i < miCount && miUniformHeight >= 0; ++i)
        if (ItemHeight(i) != miUniformHeight)
            miUniformHeight = -1;
    if (miUniformHeight < 0) {
        // Gives miCount + 1 tops, the last being the total. Heights 17, 30, 17 give 0, 17, 47, 64.
        mItemTops.reserve(miCount + 1);
        int top = 0;
        for (int i = 0; i < miCount; ++i) {
            mItemTops.push_back(top);
            top += ItemHeight(i);
        }
        mItemTops.push_back(top);
    }
    miTotalHeight = ItemTop(miCount);
    SetupScrollbars();
}

void ExtVListBox::SetupScrollbars()
{
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    // The largest view start is range minus height, which is total minus 20. With a total of 170
    // and a height of 100 the range is 250, and the view can start at 150.
    const int range = mbExtraRoom ? miTotalHeight + height - kExtraRoomMargin : miTotalHeight;
    int x0 = 0;
    int y0 = 0;
    // The view start is read before the virtual size changes and is scrolled back to afterwards.
    GetViewStart(&x0, &y0);
    EnableScrolling(false, true);
    SetScrollRate(0, 1);
    SetVirtualSize(width, std::max(range, 0));
    Scroll(0, y0);
}

int ExtVListBox::LineAtY(int /*x*/, int y)
{
    // y is in content coordinates. Anything outside 0 to total minus one hits no item.
    return y < 0 || y >= miTotalHeight ? -1 : ItemAt(y);
}

int ExtVListBox::ItemAt(int y) const
{
    // The tops ascend; the item that holds y is the last whose top is at or above it (items
    // of height 0 hold nothing).
    if (miUniformHeight > 0)
        return y / miUniformHeight;
    // With tops 0, 17, 47, 64 and y 20, the first top above 20 is 47 at index 2, so the result is
    // item 1. Zero-height items share the next top and are passed over.
    const auto next = std::upper_bound(mItemTops.begin(), mItemTops.end(), y);
    return static_cast<int>(next - mItemTops.begin()) - 1;
}

wxRect ExtVListBox::ItemRect(int i) const
{
    return wxRect(0, ItemTop(i), GetClientSize().GetWidth(), ItemTop(i + 1) - ItemTop(i));
}

void ExtVListBox::SetCurrent(int i)
{
    // The old current item may be -1. RefreshItem ignores any index outside the list.
    if (i == miCurrent)
        return;
    const int old = miCurrent;
    miCurrent = i;
    RefreshItem(old);
    RefreshItem(i);
}

void ExtVListBox::RefreshItem(int i)
{
    if (i < 0 || i >= miCount)
        return;
    wxRect rect = ItemRect(i);
    // ItemRect is in content coordinates. Subtracting the view start gives window coordinates.
    rect.y -= GetViewStart().y;
    RefreshRect(rect, false);
}

void ExtVListBox::MakeVisible(int i)
{
    if (i < 0 || i >= miCount)
        return;
    const int viewTop = GetViewStart().y;
    const int height = GetClientSize().GetHeight();
    // An item above the view is brought to the top. One ending below the view is brought to the
    // bottom: with a view at 100, a height of 50 and an item ending at 170, the view starts at
    // 120.
    if (ItemTop(i) < viewTop)
        Scroll(0, ItemTop(i));
    else if (ItemTop(i + 1) > viewTop + height)
        Scroll(0, ItemTop(i + 1) - height);
}

void ExtVListBox::MoveCurrent(int delta)
{
    if (delta == 0)
        return;
    int i = miCurrent;
    // Zero-height items are stepped over. Leaving the list keeps the current item unchanged.
    do {
        i += delta;
        if (i < 0 || i >= miCount)
            return;
    } while (ItemTop(i + 1) == ItemTop(i));
    SetCurrent(i);
    MakeVisible(i);
    SendSelect(i);
}

void ExtVListBox::SendSelect(int index)
{
    wxCommandEvent event(wxEVT_LISTBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(index);
    // The event goes straight to the virtual OnSelect, which does nothing here.
    OnSelect(event);
}

void ExtVListBox::OnSelect(wxCommandEvent& /*event*/)
{
}

int ExtVListBox::ItemHeight(int /*index*/)
{
    return kItemHeight;
}

void ExtVListBox::DrawItemBackground(wxDC& dc, const wxRect& rect, int index)
{
    static const wxColour current(100, 100, 213);
    dc.SetBrush(index == miCurrent ? wxBrush(current) : *wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(rect);
}

void ExtVListBox::DrawItem(wxDC& dc, const wxRect& rect, int index)
{
    // The plain list's own painting: a short double rule and the item's number.
    const int x = 13;
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(x + 5, rect.y + 8, x + 18, rect.y + 8);
    dc.DrawLine(x + 5, rect.y + 9, x + 18, rect.y + 9);
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(index == miCurrent ? *wxWHITE : *wxBLACK);
    const wxString label = wxString::Format("Item %i", index);
    dc.DrawText(label, x + 22, rect.y + 3);
    // Items 0, 3, 6 and so on also get an italic "(in use)" after their label.
    if (index % 3 == 0) {
        const int width = dc.GetTextExtent(label).GetWidth();
        dc.SetFont(*wxITALIC_FONT);
        dc.DrawText("(in use)", x + 22 + width + 6, rect.y + 3);
    }
}

void ExtVListBox::OnDraw(wxDC& dc)
{
    if (miCount == 0)
        return;
    const int height = GetClientSize().GetHeight();
    const int viewTop = GetViewStart().y;
    // The first item that ends below the view's top, then on while items start inside it.
    for (int i = viewTop < miTotalHeight ? ItemAt(viewTop) : miCount; i < miCount && ItemTop(i) <= viewTop + height;
         ++i) {
        const wxRect rect = ItemRect(i);
        DrawItemBackground(dc, rect, i);
        DrawItem(dc, rect, i);
    }
}

void ExtVListBox::OnChar(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_END:
        // With no current item (-1), End gives delta miCount and lands on the last item. Home
        // gives delta 1 and lands on item 0.
        MoveCurrent(miCount - miCurrent - 1);
        break;
    case WXK_HOME:
        MoveCurrent(-miCurrent);
        break;
    case WXK_UP:
        MoveCurrent(-1);
        break;
    case WXK_DOWN:
        MoveCurrent(1);
        break;
    // These keys are taken and not skipped, so they neither scroll nor reach other handlers.
    case WXK_SCROLL:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        break;
    default:
        event.Skip();
    }
}

void ExtVListBox::OnLeftDown(wxMouseEvent& event)
{
    // The click's y is in window coordinates. Adding the view start gives the content y that
    // LineAtY expects.
    const int line = LineAtY(event.GetX(), event.GetY() + GetViewStart().y);
    if (line < 0)
        return;
    miHot = line;
    SetFocus();
    SetCurrent(line);
    SendSelect(line);
}
