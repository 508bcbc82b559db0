#pragma once
// A titled panel that highlights itself when clicked and asks its page for help on its
// title. At most one panel is highlighted at a time (gpActivePanel).

#include <wx/panel.h>

class ExtPanel : public wxPanel
{
public:
    ExtPanel(); // uncreated: the GUI builder creates the window and sets the title
    ~ExtPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title);
    void SetHighlight(int n); // odd: highlighted

    wxString mTitle;
    int miHighlight = 0;

private:
    void OnLeftDown(wxMouseEvent& event);
};

// The highlighted panel, or null.
extern ExtPanel* gpActivePanel;

// Clears the highlighted panel, if any.
void DeactivatePanel();

// Command id with which a clicked panel asks its parent for help on its title.
constexpr int kPanelHelpCommandId = 1001;
