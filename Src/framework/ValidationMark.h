#pragma once
// The small square beside a parameter's control: a warning bitmap with the first failed
// message of the last validation pass as its tool tip, or nothing (and disabled) when the
// control's value is valid. Its window id is the control's id + 999.
//
// Only a mark with a message is enabled, so the keys stop at nothing that shows nothing.
// When the focus is on it, it draws a focus frame and shows its message as hovering does.

#include "framework/ValidationMarkState.h"

#include <memory>
#include <wx/control.h>

class FocusTip;

class ValidationMark : public wxControl, public ValidationMarkState
{
public:
    ValidationMark(); // the window is created afterwards, as a control on the page
    ~ValidationMark() override;

    // The pass's phases; ShowMessage redraws only when the message changed.
    using ValidationMarkState::AddMessage;
    using ValidationMarkState::ResetMessage;
    void ShowMessage();

    // Created disabled: it has no message yet.
    bool Create(wxWindow* parent, wxWindowID id, int state);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    std::unique_ptr<FocusTip> mpFocusTip;
};
