#include "widgets/ExtEditToolTip.h"
#include "widgets/FitContent.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {
constexpr int kTipId = 4547;
constexpr int kDismissed = 5101;

// The space between the tip's text and its edge.
constexpr int kTipMargin = 1;

// The display that shows the pointer: the marker column is at the editor's right edge, which
// in a maximised window is the display's. Empty when no display shows it.
wxRect DisplayAt(const wxPoint& pointer)
{
    const int display = wxDisplay::GetFromPoint(pointer);
    return display == wxNOT_FOUND ? wxRect() : wxDisplay(display).GetGeometry();
}

// The tip's place moved onto the display.
wxPoint PlaceOnDisplay(const wxRect& tip, const wxRect& area)
{
    return area.IsEmpty() ? tip.GetPosition() : WithinArea(tip, area).GetPosition();
}
} // namespace

wxBEGIN_EVENT_TABLE(ExtEditToolTip, wxDialog)
    EVT_PAINT(ExtEditToolTip::OnPaint)
    EVT_MOTION(ExtEditToolTip::OnMotion)
    EVT_LEFT_DOWN(ExtEditToolTip::OnDismiss)
    EVT_RIGHT_DOWN(ExtEditToolTip::OnDismiss)
    EVT_MIDDLE_DOWN(ExtEditToolTip::OnDismiss)
    EVT_LEAVE_WINDOW(ExtEditToolTip::OnLeave)
    EVT_MOUSE_CAPTURE_LOST(ExtEditToolTip::OnCaptureLost)
wxEND_EVENT_TABLE()

void ExtEditToolTip::ShowAt(wxWindow* parent, const wxString& text, int x, int y)
{
    Create(parent, kTipId, "Eep", wxDefaultPosition, wxDefaultSize, 0, "dialog");
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A message wider than the display takes more lines (a long name breaks anywhere).
    const wxRect area = DisplayAt(wxPoint(x, y));
    wxString lines = text;
    if (!area.IsEmpty())
        lines = WrapToWidth(this, text,
                            area.width - 2 * kTipMargin - FrameSidesWidth(this, wxGetTopLevelParent(parent)));
    auto* label = new wxStaticText(this, wxID_ANY, lines);
    // The tip's own text colour: the window text colour can be as dark as its background.
    label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    row->Add(label, 1, wxEXPAND | wxALL, kTipMargin);
    SetSizerAndFit(row);
    Move(PlaceOnDisplay(wxRect(wxPoint(x - 4, y - GetSize().GetHeight() / 2), GetSize()), area),
         wxSIZE_ALLOW_MINUS_ONE); // -1 is a place here, not "keep the default"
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

void ExtEditToolTip::OnLeave(wxMouseEvent& event)
{
    // The modal grab routes the crossings of the application's other windows here as well:
    // the click that opens the tip sees the pointer leave the editor for the tip. Only a
    // pointer that is really off the tip ends it.
    if (!GetScreenRect().Contains(wxGetMousePosition()))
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
