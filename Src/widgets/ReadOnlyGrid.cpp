/*
 * Makes a wxGrid read-only but copyable: editing is off, and a key-down handler turns the copy
 * keys into clipboard text built by SelectedCellsText, while every other key is skipped on to the
 * grid; the navigation keys are handed on and the grid is set not to take focus.
 */
#include "widgets/ReadOnlyGrid.h"
#include "widgets/ClipboardText.h"
#include "widgets/NavigationKeys.h"

#include <wx/grid.h>

namespace {
wxString SelectedCellsText(const wxGrid* grid)
{
    const bool anySelected = grid->IsSelection();
    wxString text;
    bool firstRow = true;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        wxString line;
        bool rowHasCells = false;
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            // With a selection only selected cells count; without one only the cursor's cell. For
            // example, cells a b / c d all selected give "a\tb\nc\td".
            const bool taken = anySelected ? grid->IsInSelection(row, col)
                                           : row == grid->GetGridCursorRow() && col == grid->GetGridCursorCol();
            if (!taken)
                continue;
            if (rowHasCells)
                line += '\t';
            line += grid->GetCellValue(row, col);
            rowHasCells = true;
        }
        // Rows with no taken cell add no empty line.
        if (!rowHasCells)
            continue;
        if (!firstRow)
            text += '\n';
        text += line;
        firstRow = false;
    }
    return text;
}

bool IsCopyKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C is not a copy key.
    return event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == WXK_INSERT);
}
} // namespace

void MakeReadOnlyGrid(wxGrid* grid)
{
    grid->EnableEditing(false);
    grid->Bind(wxEVT_KEY_DOWN, [grid](wxKeyEvent& event) {
        if (!IsCopyKey(event)) {
            event.Skip();
            return;
        }
        // The copy key is not skipped, so the grid never sees it; empty text leaves the clipboard
        // as it was.
        const wxString text = SelectedCellsText(grid);
        if (!text.empty())
            PutClipboardText(text);
    });
    // The grid would keep Tab for moving between its cells, and Ctrl+Tab and Ctrl+Page
    // Up/Down too; its arrow keys still move the cursor.
    PassNavigationKeys(grid, kAllNavigationKeys);
    grid->SetCanFocus(false);
}
