/*
 * Three book wrappers send their page-changed events to one shared handler. It deactivates the
 * panel, sends the newly selected page a button command with kPageSelectedCommandId, and asks for
 * the help topic named by the label's first word. Ext2Treebook is a plain panel that keeps labels
 * in mpList rather than pages. Its selection goes through SelectPage, and only tree-book events
 * from books inside it reach its handler.
 */
#include "widgets/BookControls.h"
#include "framework/HelpTopicHook.h"
#include "widgets/ExtPanel.h"

namespace {
// Every constructor adds these flags to the caller's style.
constexpr long kBookStyle = wxCLIP_CHILDREN | wxNB_NOPAGETHEME;

// Tells the page that its book selected it.
void NotifyPage(wxWindow* page)
{
    if (!page)
        return;
    wxCommandEvent selected(wxEVT_BUTTON, kPageSelectedCommandId);
    selected.SetEventObject(page);
    page->GetEventHandler()->ProcessEvent(selected);
}

// The common handling of a book's page change. Events of nested books are left to them.
void HandlePageChanged(wxBookCtrlBase* book, wxBookCtrlEvent& event)
{
    // Page-changed events travel up the parents, so a book nested on a page also reaches its outer
    // book; skipping passes them on untouched.
    if (event.GetEventObject() != book) {
        event.Skip();
        return;
    }
    DeactivatePanel();
    // The change is handled here and goes no further.
    event.Skip(false);
    // Adding the first page to an empty book changes the selection from none; neither notice nor
    // help follows then.
    if (event.GetOldSelection() == wxNOT_FOUND)
        return;
    const int selected = event.GetSelection();
    if (selected == wxNOT_FOUND || static_cast<size_t>(selected) >= book->GetPageCount())
        return;
    NotifyPage(book->GetPage(selected));
    // BeforeFirst gives the whole label when it holds no blank: "Wires More" asks for "Wires".
    ShowHelpTopic(book->GetPageText(selected).BeforeFirst(' '));
}
} // namespace

ExtNotebook::ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxNotebook(parent, id, pos, size, style | kBookStyle, "notebook")
{
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &ExtNotebook::OnPageChanged, this);
}

void ExtNotebook::OnPageChanged(wxBookCtrlEvent& event)
{
    HandlePageChanged(this, event);
}

ExtListbook::ExtListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxListbook(parent, id, pos, size, style | kBookStyle, wxEmptyString)
{
    Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &ExtListbook::OnPageChanged, this);
}

void ExtListbook::OnPageChanged(wxBookCtrlEvent& event)
{
    HandlePageChanged(this, event);
}

ExtTreebook::ExtTreebook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxTreebook(parent, id, pos, size, style | kBookStyle, wxEmptyString)
{
    Bind(wxEVT_TREEBOOK_PAGE_CHANGED, &ExtTreebook::OnPageChanged, this);
}

void ExtTreebook::OnPageChanged(wxBookCtrlEvent& event)
{
    HandlePageChanged(this, event);
}

wxIMPLEMENT_DYNAMIC_CLASS(Ext2Treebook, wxPanel);

Ext2Treebook::Ext2Treebook() = default;

Ext2Treebook::Ext2Treebook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style | kBookStyle, "panel")
{
    SetBackgroundColour(wxColour(80, 100, 80));
    Bind(wxEVT_TREEBOOK_PAGE_CHANGED, &Ext2Treebook::OnPageChanged, this);
}

void Ext2Treebook::AddPage(wxWindow* page, const wxString& label)
{
    // A null page, or one with wxID_ANY, passes this check.
    if (page && page->GetId() != wxID_ANY && wxWindow::FindWindowById(page->GetId()))
        return;
    if (!mpList)
        return;
    mpList->Append(label);
    // Only the first label is selected; later ones leave the selection alone.
    if (mpList->GetCount() == 1)
        mpList->SetSelection(0);
}

void Ext2Treebook::SelectPage(int n)
{
    if (!mpList || n < 0 || static_cast<unsigned>(n) >= mpList->GetCount())
        return;
    // Reselecting the current page does nothing, not even deactivating the panel.
    if (mpList->GetSelection() == n)
        return;
    DeactivatePanel();
    // wxListBox::SetSelection raises no selection event, so no page is told here.
    mpList->SetSelection(n);
}

// Only tree books placed inside the panel reach here: their changes ask for the
// panel's fixed topic.
void Ext2Treebook::OnPageChanged(wxBookCtrlEvent& event)
{
    DeactivatePanel();
    event.Skip(false);
    if (event.GetOldSelection() == wxNOT_FOUND)
        return;
    ShowHelpTopic(wxString("Ho Ho Ho").BeforeFirst(' '));
}
