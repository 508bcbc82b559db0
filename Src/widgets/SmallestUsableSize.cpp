#include "widgets/SmallestUsableSize.h"
#include "widgets/FitContent.h"

#include <algorithm>
#include <gtk/gtk.h>
#include <vector>
#include <wx/bookctrl.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
// The scrolling windows of a page, outermost only: what scrolls inside them scrolls with them.
void CollectScrolling(wxWindow* window, std::vector<wxWindow*>& scrolling)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (dynamic_cast<wxScrollHelper*>(child))
            scrolling.push_back(child);
        else
            CollectScrolling(child, scrolling);
    }
}

// The height that one row of a scrolling window takes, border included: a grid's column
// labels and first row, the tallest control of a scrolled panel, a line of text elsewhere.
int OneRowHeight(wxWindow* scrolling)
{
    const int border = scrolling->GetWindowBorderSize().y;
    if (auto* grid = dynamic_cast<wxGrid*>(scrolling)) {
        const int row = grid->GetNumberRows() > 0 ? grid->GetRowSize(0) : grid->GetDefaultRowSize();
        return border + grid->GetColLabelSize() + row;
    }
    int tallest = 0;
    for (wxWindow* content : scrolling->GetChildren())
        for (wxWindow* control : content->GetChildren())
            if (control->IsShown() && !dynamic_cast<wxStaticBox*>(control))
                tallest = std::max(tallest, control->GetSize().y);
    return border + (tallest > 0 ? tallest : scrolling->GetCharHeight());
}

// The length below which GTK cannot draw the window's vertical scroll bar whole; 0 for a
// window without one.
int ScrollBarLength(wxWindow* scrolling)
{
    GtkWidget* widget = scrolling->GetHandle();
    if (!widget || !GTK_IS_SCROLLED_WINDOW(widget))
        return 0;
    GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget));
    if (!bar)
        return 0;
    int least = 0, natural = 0;
    gtk_widget_get_preferred_height(bar, &least, &natural);
    return least;
}

// The height a scrolling window needs at the least: a row, and its scroll bar whole.
int LeastHeight(wxWindow* scrolling)
{
    return std::max(OneRowHeight(scrolling), ScrollBarLength(scrolling) + scrolling->GetWindowBorderSize().y);
}

// The page's least size: its sizer's need with each scrolling window at its least height
// (the page sizer's own floor left out).
wxSize LeastPageSize(wxWindow* page)
{
    wxSizer* sizer = page->GetSizer();
    if (!sizer)
        return wxSize(0, 0);
    std::vector<wxWindow*> scrolling;
    CollectScrolling(page, scrolling);
    std::vector<wxSize> kept;
    for (wxWindow* window : scrolling) {
        kept.push_back(window->GetMinSize());
        window->SetMinSize(wxSize(kept.back().x, LeastHeight(window)));
    }
    const wxSize least = sizer->CalcMin();
    for (size_t i = 0; i < scrolling.size(); ++i)
        scrolling[i]->SetMinSize(kept[i]);
    return least;
}
} // namespace

wxSize SmallestUsableClientSize(wxTopLevelWindow* window, wxBookCtrlBase* book)
{
    wxSizer* sizer = window->GetSizer();
    if (!sizer || !book)
        return wxSize(-1, -1);
    wxSize pages(0, 0);
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        pages.IncTo(LeastPageSize(book->GetPage(i)));
    const wxSize kept = book->GetMinSize();
    book->SetMinSize(book->CalcSizeFromPage(pages));
    const int height = ContentSize(sizer).y;
    book->SetMinSize(kept);
    return wxSize(-1, height);
}
