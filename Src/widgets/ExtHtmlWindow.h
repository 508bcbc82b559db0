#pragma once
// The HTML view of every block of formatted text. A page can be replaced or extended while
// the reader keeps the part of it that was in view (the generation log and the analysis
// report are rewritten while the user reads them). A dotted frame shows that it has the
// keyboard focus; Ctrl+Page Up and Down turn the book's pages from it, as from every control.

#include <wx/html/htmlwin.h>
#include <wx/validate.h>

class ExtHtmlWindow : public wxHtmlWindow
{
public:
    ExtHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxHW_DEFAULT_STYLE,
                  const wxString& name = "htmlWindow");
    // The form that builders use for every control; the validator is not used.
    ExtHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                  const wxValidator& validator, const wxString& name = "htmlWindow");

    // Replace the page, or append to it, without moving the view (clamped to the new page).
    void SetPageKeepView(const wxString& html);
    void AppendToPageKeepView(const wxString& html);

    // Whether mouse motion reaches the HTML window (link cursor, selection by dragging).
    bool mbPassMouseMotion = false;

private:
    void OnMotion(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
