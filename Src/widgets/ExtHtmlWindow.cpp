/*
 * An HTML view with a sunken border, a focus frame and page-key handling. The two page-changing
 * methods save the scroll position, change the content and scroll back. Mouse motion is swallowed
 * unless mbPassMouseMotion is set.
 */
#include "widgets/ExtHtmlWindow.h"
#include "widgets/FocusFrame.h"
#include "widgets/NavigationKeys.h"
#include "widgets/ScrolledStartSize.h"

wxBEGIN_EVENT_TABLE(ExtHtmlWindow, wxHtmlWindow)
    EVT_MOTION(ExtHtmlWindow::OnMotion)
wxEND_EVENT_TABLE()

ExtHtmlWindow::ExtHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
    : wxHtmlWindow(parent, id, pos, ScrolledStartSize(size), style | wxSUNKEN_BORDER, name)
{
    DrawFocusFrame(this); // it shows neither caret nor cursor
    // Page Up and Down scroll it; with Ctrl they turn the book's pages, as elsewhere.
    PassNavigationKeys(this, kPageKeys);
}

// Delegates to the first constructor and drops the validator.
ExtHtmlWindow::ExtHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxValidator&, const wxString& name)
    : ExtHtmlWindow(parent, id, pos, size, style, name)
{
}

void ExtHtmlWindow::SetPageKeepView(const wxString& html)
{
    // The view start is in scroll units and must be read before the page changes.
    int x, y;
    GetViewStart(&x, &y);
    SetPage(html);
    Scroll(x, y);
}

void ExtHtmlWindow::AppendToPageKeepView(const wxString& html)
{
    int x, y;
    GetViewStart(&x, &y);
    AppendToPage(html);
    Scroll(x, y);
}

// Without Skip the event stops here, so the HTML window's own motion handling does not run.
void ExtHtmlWindow::OnMotion(wxMouseEvent& event)
{
    if (mbPassMouseMotion)
        event.Skip();
}
