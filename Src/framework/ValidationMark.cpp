#include "framework/ValidationMark.h"
#include "framework/BitmapManager.h"

#include <wx/dcclient.h>

bool ValidationMark::Create(wxWindow* parent, wxWindowID id, int state)
{
    miValidationState = state;
    if (!wxControl::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                           wxDefaultValidator, "control"))
        return false;
    SetMinSize(wxSize(20, 20));
    Bind(wxEVT_PAINT, &ValidationMark::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ValidationMark::OnLeftDown, this);
    return true;
}

void ValidationMark::ShowMessage()
{
    if (!ValidationMarkState::ShowMessage())
        return;
    SetToolTip(msValidationLabel);
    Enable(miValidationState == 1);
    Refresh(true);
}

void ValidationMark::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (miValidationState == 0)
        return;
    dc.DrawBitmap(miValidationState == 1 ? gBmpWarningSmall : gBmpMarkGrey, 0, 0, true);
}

void ValidationMark::OnLeftDown(wxMouseEvent&)
{
    SetToolTip(msValidationLabel);
    Refresh(true);
}
