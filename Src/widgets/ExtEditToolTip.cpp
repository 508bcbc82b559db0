#include "widgets/ExtEditToolTip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
constexpr int kTipId = 4547;
constexpr int kDismissed = 5101;
} // namespace

wxBEGIN_EVENT_TABLE(ExtEditToolTip, wxDialog)
    EVT_PAINT(ExtEditToolTip::OnPaint)
    EVT_MOTION(ExtEditToolTip::OnMotion)
    EVT_LEFT_DOWN(ExtEditToolTip::OnDismiss)
    EVT_RIGHT_DOWN(ExtEditToolTip::OnDismiss)
    EVT_MIDDLE_DOWN(ExtEditToolTip::OnDismiss)
    EVT_LEAVE_WINDOW(ExtEditToolTip::OnDismiss)
    EVT_MOUSE_CAPTURE_LOST(ExtEditToolTip::OnCaptureLost)
wxEND_EVENT_TABLE()

void ExtEditToolTip::ShowAt(wxWindow* parent, const wxString& text, int x, int y)
{
    Create(parent, kTipId, "Eep", wxDefaultPosition, wxDefaultSize, 0, "dialog");
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, text), 1, wxEXPAND | wxALL, 1);
    SetSizerAndFit(row);
    Move(x - 4, y - GetSize().GetHeight() / 2);
    ShowModal();
}

void ExtEditToolTip::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    // The toolkit grabs the mouse only for a window that is on screen, and the first
    // paint is the sign that it is.
    if (!mbCaptureAsked) {
        mbCaptureAsked = true;
        CallAfter(&ExtEditToolTip::CaptureOnScreen);
    }
}

void ExtEditToolTip::CaptureOnScreen()
{
    if (IsModal() && !HasCapture())
        CaptureMouse();
}

void ExtEditToolTip::OnMotion(wxMouseEvent& event)
{
    // While the mouse is captured, leaving shows as a motion outside the window.
    if (!wxRect(GetClientSize()).Contains(event.GetPosition()))
        Dismiss();
    event.Skip();
}

void ExtEditToolTip::OnDismiss(wxMouseEvent& event)
{
    Dismiss();
    event.Skip();
}

void ExtEditToolTip::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    Dismiss();
}

void ExtEditToolTip::Dismiss()
{
    if (HasCapture())
        ReleaseMouse();
    if (IsModal())
        EndModal(kDismissed);
}
