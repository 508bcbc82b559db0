#include "widgets/FocusTip.h"
#include "widgets/FitContent.h"

#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The gap between the window's lower edge and the tip.
constexpr int kTipGap = 4;

// The space between the tip's text and its edge.
constexpr int kTipMargin = 3;

wxPopupWindow* NewTip(wxWindow* owner, const wxString& text)
{
    auto* tip = new wxPopupWindow(owner, wxBORDER_SIMPLE);
    tip->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    // A message wider than the screen takes more lines.
    const int room = WorkArea(owner).width - 2 * (kTipMargin + tip->GetWindowBorderSize().x);
    auto* label = new wxStaticText(tip, wxID_ANY, WrapToWidth(tip, text, room));
    // The tip's own text colour: the window text colour can be as dark as its background.
    label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 1, wxEXPAND | wxALL, kTipMargin);
    tip->SetSizerAndFit(row);
    return tip;
}
} // namespace

FocusTip::FocusTip(wxWindow* window) : mpWindow(window)
{
    window->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        mpWindow->CallAfter([this] { Show(); });
    });
    window->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Hide();
    });
    // A scroll moves the window without telling it.
    window->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (mpTip && mpWindow->GetScreenPosition() != mPlacedAt)
            Place();
    });
}

void FocusTip::Update()
{
    if (mpWindow->HasFocus())
        Show();
}

void FocusTip::Show()
{
    Hide();
    const wxString text = mpWindow->GetToolTipText();
    if (text.empty() || !mpWindow->HasFocus())
        return;
    mpTip = NewTip(mpWindow, text);
    Place();
    mpTip->Show();
}

void FocusTip::Place()
{
    // Under the window, above it where there is no room below; moved as far as needed to lie
    // wholly on the screen.
    const wxRect owner = mpWindow->GetScreenRect();
    const wxRect area = WorkArea(mpWindow);
    mPlacedAt = owner.GetPosition();
    wxRect tip(wxPoint(owner.x, owner.GetBottom() + 1 + kTipGap), mpTip->GetSize());
    if (tip.GetBottom() > area.GetBottom())
        tip.y = owner.y - kTipGap - tip.height;
    mpTip->Move(WithinArea(tip, area).GetPosition(), wxSIZE_NO_ADJUSTMENTS);
}

void FocusTip::Hide()
{
    if (mpTip)
        mpTip->Destroy();
    mpTip = nullptr;
}
