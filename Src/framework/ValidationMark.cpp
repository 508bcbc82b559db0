/*
 * A wxControl that mirrors a ValidationMarkState: the state's phases decide the label and whether
 * a warning shows, and this window carries them into its tool tip, its enabled state and its
 * painting.
 */
#include "framework/ValidationMark.h"
#include "framework/BitmapManager.h"
#include "widgets/FocusTip.h"

#include <wx/dcclient.h>

ValidationMark::ValidationMark() = default;
ValidationMark::~ValidationMark() = default;

bool ValidationMark::Create(wxWindow* parent, wxWindowID id, int state)
{
    miValidationState = state;
    if (!wxControl::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                           wxDefaultValidator, "control"))
        return false;
    SetMinSize(wxSize(20, 20));
    Enable(false);
    Bind(wxEVT_PAINT, &ValidationMark::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ValidationMark::OnLeftDown, this);
    Bind(wxEVT_SET_FOCUS, &ValidationMark::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &ValidationMark::OnFocusChange, this);
    mpFocusTip = std::make_unique<FocusTip>(this);
    return true;
}

void ValidationMark::ShowMessage()
{
    if (!ValidationMarkState::ShowMessage())
        return;
    SetToolTip(msValidationLabel);
    // Enabled only for a warning, so keyboard focus passes over empty and grey marks.
    Enable(miValidationState == 1);
    if (mpFocusTip)
        mpFocusTip->Update();
    Refresh(true);
}

void ValidationMark::OnPaint(wxPaintEvent&)
{
    // The paint DC is made even when nothing is drawn, as wxWidgets expects of a paint handler.
    wxPaintDC dc(this);
    if (miValidationState == 0)
        return;
    dc.DrawBitmap(miValidationState == 1 ? gBmpWarningSmall : gBmpMarkGrey, 0, 0, true);
    if (HasFocus()) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(GetClientSize()));
    }
}

void ValidationMark::OnLeftDown(wxMouseEvent&)
{
    SetToolTip(msValidationLabel);
    Refresh(true);
}

void ValidationMark::OnFocusChange(wxFocusEvent& event)
{
    // Skip lets the default focus handling go on; the refresh adds or removes the dotted frame.
    event.Skip();
    Refresh(true);
}
