#pragma once
// The framework's book controls. Each tells a newly selected page so (a button command with
// kPageSelectedCommandId sent to the page) and asks for the help topic named by the first
// word of the page's title. The first page added to an empty book does neither.

#include <wx/listbook.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/treebook.h>

constexpr int kPageSelectedCommandId = 1234;

class ExtNotebook : public wxNotebook
{
public:
    ExtNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnPageChanged(wxBookCtrlEvent& event);
};

class ExtListbook : public wxListbook
{
public:
    ExtListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnPageChanged(wxBookCtrlEvent& event);
};

class ExtTreebook : public wxTreebook
{
public:
    ExtTreebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnPageChanged(wxBookCtrlEvent& event);
};

// A plain panel with a list box of page labels; all its pages' controls share the panel.
class Ext2Treebook : public wxPanel
{
public:
    Ext2Treebook(); // uncreated, for the run-time class information only
    Ext2Treebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);

    // Appends the label unless a window with the page's id exists already; the first label
    // is selected. page may be null (a page without a window of its own).
    void AddPage(wxWindow* page, const wxString& label);
    void SelectPage(int n);

    wxListBox* mpList = nullptr; // owned by the panel as its child

private:
    void OnPageChanged(wxBookCtrlEvent& event);

    wxDECLARE_DYNAMIC_CLASS(Ext2Treebook);
};
