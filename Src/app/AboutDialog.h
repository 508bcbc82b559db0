#pragma once
// The About box, which also shows the built-in help text, and its module step hook (the
// "Help" and "About" commands of the "&Help" menu).

#include "framework/ModuleStep.h"

#include <wx/dialog.h>

class ExtHtmlWindow;

class AboutDialog : public wxDialog
{
public:
    AboutDialog(wxWindow* parent, bool help);

    ExtHtmlWindow* mpHtml = nullptr;

private:
    wxDECLARE_CLASS(AboutDialog);
    wxDECLARE_EVENT_TABLE();
};

// The two built-in texts.
wxString AboutText();
wxString HelpText();

// Shows the box modally (the help text when help is true) and destroys it.
void ShowAbout(bool help);
