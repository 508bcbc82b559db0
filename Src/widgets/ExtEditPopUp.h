#pragma once
// The source editor's context menu: the clipboard commands and Select All. There is no
// undo: "Undo" and "Redo" stay disabled.

#include <wx/menu.h>

class ExtEditCtrl;

class ExtEditPopUp : public wxMenu
{
public:
    explicit ExtEditPopUp(ExtEditCtrl* editor);

private:
    void OnCommand(wxCommandEvent& event);

    ExtEditCtrl* mpEditor;

    wxDECLARE_EVENT_TABLE();
};
