#pragma once
// The small square beside a parameter's control: a warning bitmap with the first failed
// message of the last validation pass as its tool tip, or nothing (and disabled) when the
// control's value is valid. Its window id is the control's id + 999.

#include "framework/ValidationMarkState.h"

#include <wx/control.h>

class ValidationMark : public wxControl, public ValidationMarkState
{
public:
    ValidationMark() = default; // the window is created afterwards, as a control on the page

    // The pass's phases; ShowMessage redraws only when the message changed.
    using ValidationMarkState::AddMessage;
    using ValidationMarkState::ResetMessage;
    void ShowMessage();

    bool Create(wxWindow* parent, wxWindowID id, int state);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
};
