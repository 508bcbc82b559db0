#pragma once
// What a validation mark shows, driven by the three phases of a validation pass:
// phase 0 forgets the previous pass, phase 1 keeps the first failure message (and counts
// every failure), phase 2 shows the kept message. Display-free; the mark's window draws it.

#include <wx/string.h>

// Failed validation calls of phase 1 of the current pass; 0 at program start.
extern int gnValidationFailures;
// The message of the first of them; "" while there is none.
extern wxString gsFirstValidationFailure;
// Counts a failure of phase 1, keeping its message when it is the first.
void CountValidationFailure(const wxString& message);

class ValidationMarkState
{
public:
    void ResetMessage();                       // phase 0
    void AddMessage(const wxString& message);  // phase 1; "" is no failure
    // Phase 2: true when the label changed, so that the window must redraw.
    bool ShowMessage();

    int miValidationState = 0; // 0 nothing, 1 warning, other values the grey mark
    wxString msValidationLabel = "---";
    wxString msPendingMessage;
};
