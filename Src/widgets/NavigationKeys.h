#pragma once
// The keys that move about the window work from every control: a control that takes keys for
// its own use (a grid moves between its cells with Tab, the editor inserts a tab, a view
// scrolls with Page Up) hands these on to GTK, which then does what it does for every other
// control: Tab and Shift+Tab move to the next and previous stop, Ctrl+Tab and Ctrl+Shift+Tab
// leave the book's page for the stop after or before the book, Ctrl+Page Up and Ctrl+Page Down
// show the book's page before or after. Without this a control could keep the focus for good.

class wxWindow;

enum NavigationKeySet {
    kTabKeys = 1,     // Tab, Shift+Tab
    kCtrlTabKeys = 2, // Ctrl+Tab, Ctrl+Shift+Tab
    kPageKeys = 4,    // Ctrl+Page Up, Ctrl+Page Down
    kAllNavigationKeys = kTabKeys | kCtrlTabKeys | kPageKeys,
};

// Hands the keys of the sets (NavigationKeySet bits) that reach the control on to GTK.
void PassNavigationKeys(wxWindow* control, int keySets);
