/*
 * Builds the editor's right-click menu and turns its choices into editor commands. The constructor
 * enables each entry from the editor's state at that moment. The event table sends only the ids
 * from Cut to Select All to OnCommand, which maps the id to an EditCommand and runs it on the
 * editor.
 */
#include "widgets/ExtEditPopUp.h"

#include "widgets/ExtEditCtrl.h"

namespace {

// Undo and Redo lie below the handled id range, so they are never dispatched even if enabled.
enum { kUndo = 3, kRedo = 4, kCut = 5, kCopy = 6, kPaste = 7, kDelete = 8, kSelectAll = 9 };

// Any id other than Cut, Copy, Paste or Delete becomes SelectAll; through the menu's range only
// kSelectAll reaches that default.
EditCommand CommandOf(int id)
{
    switch (id) {
    case kCut:
        return EditCommand::Cut;
    case kCopy:
        return EditCommand::Copy;
    case kPaste:
        return EditCommand::Paste;
    case kDelete:
        return EditCommand::Delete;
    default:
        return EditCommand::SelectAll;
    }
}

} // namespace

wxBEGIN_EVENT_TABLE(ExtEditPopUp, wxMenu)
    EVT_MENU_RANGE(kCut, kSelectAll, ExtEditPopUp::OnCommand)
wxEND_EVENT_TABLE()

ExtEditPopUp::ExtEditPopUp(ExtEditCtrl* editor) : mpEditor(editor)
{
    // Read once here, so the menu shows the selection as it was when the menu was built.
    const bool selection = editor->HasSelection();
    Append(kUndo, "Undo", "")->Enable(false);
    Append(kRedo, "Redo", "")->Enable(false);
    AppendSeparator();
    Append(kCut, "Cut", "")->Enable(selection);
    Append(kCopy, "Copy", "")->Enable(selection);
    Append(kPaste, "Paste", "")->Enable(editor->CanPaste());
    Append(kDelete, "Delete", "")->Enable(selection);
    AppendSeparator();
    Append(kSelectAll, "Select All", "");
}

void ExtEditPopUp::OnCommand(wxCommandEvent& event)
{
    mpEditor->RunCommand(CommandOf(event.GetId()));
}
