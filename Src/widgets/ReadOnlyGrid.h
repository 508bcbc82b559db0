#pragma once
// A grid that shows values the program does not read back: no cell can be edited, so that
// nothing typed into it looks as if it had been taken. Its cells can still be selected, and
// Ctrl+C (or Ctrl+Insert) copies the selected cells, or the cursor's cell when none is
// selected: a tab between the cells of a row, a line feed between rows. The keys that move
// about the window leave it as they leave every control (widgets/NavigationKeys.h).

class wxGrid;

void MakeReadOnlyGrid(wxGrid* grid);
