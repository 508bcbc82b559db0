#pragma once
// The program's own modal message box: a message, an optional HTML detail and a row of
// buttons with the toolkit's standard ids (OK 5100, Cancel 5101, Yes 5103, No 5104, and
// Exit 5006 for "Yes" in the invalid-configuration question). Esc answers No or Cancel.
//
// Logic reaches it through ShowMessageBox (framework/MessageBoxHook.h): interactive runs
// install the real box with InstallExtMessageBox; unattended runs and tests keep another
// handler, which the detail box and the invalid-configuration question go through too.

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxStaticText;

// The style of every message box: no close box, so the buttons are the only ways out.
constexpr long kMessageBoxStyle =
    wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE;

class ExtMessageBox : public wxDialog
{
public:
    ExtMessageBox(const wxString& caption, long style, wxWindow* parent);

    // The standard layout: the message, the detail when there is one, and the buttons
    // that the flags ask for (wxOK, wxYES/wxNO, wxCANCEL).
    void LayoutMessage(const wxString& message, int flags);
    // The close check's question whether to discard invalid settings: "Yes" answers 5006,
    // "No" (focused) and Esc answer 5101. Each reason stands on a line of its own under the
    // question's text (the message control, which wraps to the work area).
    void LayoutInvalidConfig(const wxArrayString& reasons = wxArrayString());
    void SetMessage(const wxString& text);

    int miFlags = 0;
    wxString msDetail; // HTML under the message; set before the layout
    wxStaticText* mpMessage = nullptr;

private:
    // A message wider than the screen wraps (a long URL or path after its '/', a word
    // without blank or '/' anywhere), so that the box, frame and all, stays within the work
    // area and grows in height instead.
    void WrapMessageToWorkArea();
    void OnButton(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The real box as a message-box handler: no parent, at least 400 pixels wide.
int ShowExtMessageBox(const wxString& message, const wxString& caption, int flags);
void InstallExtMessageBox();

// The box with an HTML detail under the message and the given parent, no minimum width.
int ShowMessageBoxWithDetail(const wxString& message, const wxString& caption,
                             const wxString& detail, int flags, wxWindow* parent);

// The invalid-configuration question with its reasons; 5006 to discard the settings and
// close, else 5101. Another handler gets the question's text and the reasons as one message.
int ShowInvalidConfigBox(const wxArrayString& reasons = wxArrayString());
