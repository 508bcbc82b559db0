#pragma once
// A scrolled list of items of variable height that creates no window per item: it keeps
// the item count and a table of item tops (none while every item has the same height, as
// the editor's lines do) and paints only the visible items through virtual operations.
// The source editor draws its lines on it.

#include <vector>
#include <wx/scrolwin.h>

class ExtVListBox : public wxScrolledWindow
{
public:
    ExtVListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                int count, long style, const wxString& name);

    void SetCount(int n);
    void SetCurrent(int i);
    void RefreshItem(int i);
    void MakeVisible(int i);
    void MoveCurrent(int delta);
    int TotalHeight() const { return miTotalHeight; }

    virtual int LineAtY(int x, int y);
    virtual int Recount();
    virtual void OnSelect(wxCommandEvent& event);
    virtual void DrawItem(wxDC& dc, const wxRect& rect, int index);
    virtual int ItemHeight(int index);
    virtual void DrawItemBackground(wxDC& dc, const wxRect& rect, int index);

    bool mbExtraRoom = true; // the last item can be scrolled up to the window's top
    int miTotalHeight = 0;
    int miCurrent = -1;
    int miHot = -1;          // the item last clicked (the editor's caret line)
    int miCount = 0;

protected:
    void Recalc();
    // The item's top; the count's is the total height.
    int ItemTop(int i) const { return miUniformHeight >= 0 ? i * miUniformHeight : mItemTops[i]; }
    void SetupScrollbars();
    wxRect ItemRect(int i) const;
    void OnDraw(wxDC& dc) override;
    void SendSelect(int index);

private:
    // The item that holds y, which lies within the total height.
    int ItemAt(int y) const;
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    int miUniformHeight = -1;   // every item's height, or -1 when they differ
    std::vector<int> mItemTops; // while they differ, miCount + 1 entries

    wxDECLARE_EVENT_TABLE();
};
