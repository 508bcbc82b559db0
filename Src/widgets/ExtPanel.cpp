/*
 * Toggles a panel's highlight on each click and asks the parent for help on the panel's title.
 * gpActivePanel holds the one highlighted panel: a click clears any other panel's highlight first,
 * and SetHighlight and the destructor keep the pointer from outliving its panel.
 */
#include "widgets/ExtPanel.h"

#include <wx/settings.h>

ExtPanel* gpActivePanel = nullptr;

void DeactivatePanel()
{
    if (gpActivePanel)
        gpActivePanel->SetHighlight(0);
}

ExtPanel::ExtPanel()
{
    Bind(wxEVT_LEFT_DOWN, &ExtPanel::OnLeftDown, this);
}

ExtPanel::~ExtPanel()
{
    if (gpActivePanel == this)
        gpActivePanel = nullptr;
}

bool ExtPanel::Create(wxWindow* parent, wxWindowID id, const wxString& title)
{
    mTitle = title;
    return wxPanel::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxNO_BORDER, "panel");
}

void ExtPanel::SetHighlight(int n)
{
    // Only the parity counts, so miHighlight + 1 in OnLeftDown toggles: 1 gives 1 (highlighted), 2
    // gives 0.
    miHighlight = n % 2;
    const bool highlighted = miHighlight != 0;
    SetBackgroundColour(highlighted ? wxColour(255, 255, 220)
                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    if (highlighted)
        gpActivePanel = this;
    else if (gpActivePanel == this)
        gpActivePanel = nullptr;
    Refresh(true);
}

void ExtPanel::OnLeftDown(wxMouseEvent&)
{
    if (gpActivePanel && gpActivePanel != this)
        DeactivatePanel();
    SetHighlight(miHighlight + 1);
    if (wxWindow* parent = GetParent()) {
        wxCommandEvent help(wxEVT_BUTTON, kPanelHelpCommandId);
        help.SetString(mTitle);
        help.SetEventObject(this);
        // The parent handles the command before OnLeftDown returns, with the title as the event's
        // string.
        parent->GetEventHandler()->ProcessEvent(help);
    }
}
