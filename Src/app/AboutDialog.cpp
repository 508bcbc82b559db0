/*
 * Provides the modal About box, which also serves as the help box. AboutText and HelpText build
 * the two HTML pages. The constructor creates the product picture, an HTML window showing the
 * chosen page and a Close button, then hands all three to a vertical layout that sets their final
 * places. ShowAbout creates, runs and destroys one box per call, and AboutDialogStep adds the Help
 * and About commands when the frame broadcasts step 2.
 */
#include "app/AboutDialog.h"
#include "app/AppPictures.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/GuiBuilder.h"
#include "widgets/ExtHtmlWindow.h"
#include "widgets/FitContent.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/statbmp.h>

wxIMPLEMENT_CLASS(AboutDialog, wxDialog);

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
wxEND_EVENT_TABLE()

wxString AboutText()
{
    wxLogDebug("Real Client is %i", GetClientNumber());
    return wxString("<html><body bgcolor=\"#ffffff\"><center><h3>Tamsel Configurator ") + "2.0" +
           "</h3></center>" + "<center><h3>Program Details</h3></center><center>" +
           "wxWidgets 2.8.12" + "<br>\n" + _("Program build date:") + " Feb 20 2020<br>\n" +
           "Build: " + "5.0" + "</center>" + "<br><br>\n\n" + "</body></html>";
}

wxString HelpText()
{
    return "<html><body bgcolor=\"#ffffff\">"
           "<h2><font color=blue>Help</font></h2>\n<ul>\n<li>Errors in configuration are shown "
           "with a \"!\" icon. Click on the icon to get more information about the problem </ul>";
}

AboutDialog::AboutDialog(wxWindow* parent, bool help)
    : wxDialog(parent, wxID_ANY, _("About Tamsel Configurator"), wxDefaultPosition,
               wxSize(400, 230), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER,
               "dialog")
{
    GuiBuilder S(this, bmCreate);
    S.SetBorder(5);
    wxString page = AboutText();
    if (help) {
        page = HelpText();
        SetTitle("Getting Help on this GUI");
    }
    SetBackgroundColour(wxColour(251, 251, 253));
    // The help box starts 20 pixels taller. With h at 400 the HTML window is 220 high and Close
    // sits at y 340; About gets 200 and 320. The vertical layout below may still move and resize
    // them.
    const int h = help ? 400 : 380;
    wxStaticBitmap* picture = new wxStaticBitmap(this, wxID_ANY, ProductPicture(),
                                                 wxPoint(143, 10), wxSize(291, 71), 0,
                                                 "staticBitmap");
    mpHtml = new ExtHtmlWindow(this, wxID_ANY, wxPoint(10, 110), wxSize(380, h - 180),
                               wxHW_SCROLLBAR_AUTO, "HtmlList");
    mpHtml->SetPage(page);
    wxButton* close = new wxButton(this, wxID_OK, _("Close"), wxPoint(150, h - 60),
                                   wxSize(100, 20), 0, wxDefaultValidator, "button");
    close->SetDefault();
    close->SetFocus();
    // The picture and Close keep their own height, while the HTML window takes all spare height
    // and width.
    S.StartVerticalLay(1, 1);
    S.Prop(0).AddWindow(picture, wxALL);
    S.Prop(1).AddWindow(mpHtml, wxEXPAND | wxALL);
    S.Prop(0).AddWindow(close, wxALIGN_CENTER | wxALL);
    S.EndVerticalLay();
    FitContent(this);
    // Centred at the size it ends with: centred at the size it is made with, the box would
    // hang below the middle.
    Centre(wxBOTH);
}

void ShowAbout(bool help)
{
    // ShowModal returns once Close (wxID_OK) ends the box, and Destroy then frees it, so each call
    // builds a fresh box.
    AboutDialog* box = new AboutDialog(nullptr, help);
    box->ShowModal();
    box->Destroy();
}

void AboutDialogStep(TheFrame* frame, int step)
{
    // During step 2 the frame's current menu is Help, so both commands land there, Help before
    // About.
    if (step != 2)
        return;
    frame->AddCommand("Help", [] { ShowAbout(true); });
    frame->AddCommand("About", [] { ShowAbout(false); });
}
