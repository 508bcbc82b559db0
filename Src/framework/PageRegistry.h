#pragma once
// The registry of pages in construction order, and the validation pass's shared state.
// Display-free: it only holds pointers, so the values file and the tests reach it without
// a window.

class BasePage;

constexpr int kMaxPages = 100;

extern BasePage* gPages[kMaxPages]; // registered pages, first gnPages entries in use
extern int gnPages;
extern bool gbGuiReady;             // false while controls are built or written
extern int gnValidationPhase;       // 0, 1 or 2 during a validation pass; 2 afterwards

// Appends the page. A full registry refuses it (returns false) and stays as it was.
bool RegisterPage(BasePage* page);
// Removes the page's own entry, keeping the order of the others; an unknown page is ignored.
void UnregisterPage(BasePage* page);
