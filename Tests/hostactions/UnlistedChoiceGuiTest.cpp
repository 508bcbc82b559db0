// A host value that is none of its choice's entries, in the running frame under the
// loopback host: the choice shows no entry, its mark names the value, the configuration is
// invalid (the validator's verdict and OK's question), and the value goes back to the host
// as it came.
#include <algorithm>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>

#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/ValidationMark.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselPage.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/TgiTestHost.h"

namespace
{
std::vector<wxString> gBoxes; // "caption|message" of every box shown
int RecordBox(const wxString& message, const wxString& caption, int)
{
    gBoxes.push_back(caption + "|" + message);
    return wxID_NO; // stay
}

class UnlistedChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeleteTgiClient();
        for (const char* pKey : {"url", "DesignName", "InstanceName", "Family"})
            mSaved.emplace_back(pKey, CommandLine::Param(pKey));
        CommandLine::SetParam("DesignName", "MyDesign");
        CommandLine::SetParam("InstanceName", "MyInstance");
        CommandLine::SetParam("Family", "Amberly");
        mPrevious = SetMessageBoxHandler(RecordBox);
        gBoxes.clear();
    }
    void TearDown() override
    {
        if (gpTheFrame)
        {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        SetMessageBoxHandler(mPrevious);
        for (const auto& saved : mSaved)
            CommandLine::SetParam(saved.first, saved.second);
        DeleteTgiClient();
    }
    static bool PressOk()
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(gpTheFrame->FindWindow(wxID_OK));
        gpTheFrame->GetEventHandler()->ProcessEvent(click);
        wxTheApp->ProcessIdle();
        return gpTheFrame == nullptr;
    }
    static std::string HostValue(const TgiTestHost& host, const std::string& sName)
    {
        for (const auto& parameter : host.Design().mParameters)
            if (parameter.first == sName)
                return parameter.second;
        return "(none)";
    }

    std::vector<std::pair<wxString, wxString>> mSaved;
    MessageBoxHandler mPrevious = nullptr;
};

TEST_F(UnlistedChoiceTest, AHostValueOutsideTheEntriesIsMarkedJudgedInvalidAndKept)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        int id;
    } cases[] = {
        {"ZRWIDTH", "99", 2205},   // index choices: the index
        {"EN_INT", "5", 2219},
        {"INSMODE", "7", 2211},
        {"APB_DWIDTH", "99", 2201}, // by display text
        {"STWIDTH", "16", 2209},    // by value: 16 is a display text only
        {"TESTBENCH", "user", 2241},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        TgiTestDesign design;
        design.mParameters = {{c.pName, c.pValue}};
        TgiTestHost host(design);
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        CreateMainFrame();
        TheApp::mnExitCode = 0;
        ASSERT_NE(nullptr, gTamselPage);

        auto* choice = dynamic_cast<wxChoice*>(gTamselPage->FindWindow(c.id));
        ASSERT_NE(nullptr, choice);
        EXPECT_EQ(wxNOT_FOUND, choice->GetSelection());
        auto* mark = dynamic_cast<ValidationMark*>(gTamselPage->FindWindow(c.id + 999));
        ASSERT_NE(nullptr, mark);
        EXPECT_TRUE(mark->IsEnabled());
        EXPECT_EQ(wxString(c.pName) + " " + c.pValue + " is not one of its choices.", mark->GetToolTipText());

        EXPECT_FALSE(gpTheFrame->mpValidityCheck());
        EXPECT_FALSE(PressOk()); // asked, and the answer was to stay
        ASSERT_EQ(1u, gBoxes.size());
        EXPECT_TRUE(gBoxes[0].StartsWith("Validation|The configuration settings are invalid")) << gBoxes[0];
        gBoxes.clear();

        // Written back by the developer command: as it came, never an entry in its place.
        GuiToTgi();
        EXPECT_EQ(c.pValue, HostValue(host, c.pName));

        // Choosing an entry makes the configuration valid again.
        choice->SetSelection(1);
        wxCommandEvent pick(wxEVT_CHOICE, c.id);
        pick.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(pick);
        EXPECT_FALSE(mark->IsEnabled());
        EXPECT_EQ("", mark->GetToolTipText());

        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
        DeleteTgiClient();
    }
}
} // namespace
