// The About box and its help mode.
#include "app/AboutDialog.h"
#include "widgets/ExtHtmlWindow.h"

#include <gtest/gtest.h>
#include <wx/button.h>

TEST(AboutDialog, HelpAndAboutModes)
{
    struct Case {
        bool help;
        const char* title;
        int paneHeight;
    };
    for (const Case& c : {Case{true, "Getting Help on this GUI", 220},
                          Case{false, "About Tamsel Configurator", 200}}) {
        // Built with no parent, so nothing owns the dialog; Destroy at the end of each pass frees
        // it.
        AboutDialog* box = new AboutDialog(nullptr, c.help);
        EXPECT_EQ(wxString(c.title), box->GetTitle());
        ASSERT_NE(nullptr, box->mpHtml);
        // The HTML pane asks for 380 wide, and 220 tall in help mode or 200 otherwise.
        EXPECT_EQ(wxSize(380, c.paneHeight), box->mpHtml->GetMinSize()) << c.help;
        // A parser with no source compares as an empty text instead of being dereferenced.
        EXPECT_EQ(c.help ? HelpText() : AboutText(), box->mpHtml->GetParser()->GetSource()
                      ? *box->mpHtml->GetParser()->GetSource() : wxString()) << c.help;
        // The button under wxID_OK is the one labelled Close.
        wxButton* close = dynamic_cast<wxButton*>(box->FindWindow(wxID_OK));
        ASSERT_NE(nullptr, close);
        EXPECT_EQ("Close", close->GetLabel());
        box->Destroy();
    }
}

TEST(AboutDialog, TheBuiltInTexts)
{
    // The whole built-in HTML is compared, newlines included.
    EXPECT_EQ("<html><body bgcolor=\"#ffffff\"><center><h3>Tamsel Configurator 2.0</h3></center>"
              "<center><h3>Program Details</h3></center><center>wxWidgets 2.8.12<br>\n"
              "Program build date: Feb 20 2020<br>\nBuild: 5.0</center><br><br>\n\n</body></html>",
              AboutText());
    EXPECT_EQ("<html><body bgcolor=\"#ffffff\"><h2><font color=blue>Help</font></h2>\n<ul>\n"
              "<li>Errors in configuration are shown with a \"!\" icon. Click on the icon to get "
              "more information about the problem </ul>",
              HelpText());
}
