// A page class that the generator wrote from a description of every item type (its names
// changed at compile time): it builds, starts from its defaults, lays out its controls,
// derives, exchanges and writes its HDL parameter texts.

#include "GeneratedPageFixture.h"
#include "app/CommandLine.h"
#include "framework/FileIo.h"
#include "framework/PageRegistry.h"
#include "framework/ValidationMark.h"
#include "framework/ValuesFile_ui.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"
#include "widgets/BookControls.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

int gnButtonRuns = 0;
void RunGeneratedPageButton()
{
    ++gnButtonRuns;
}

namespace {

using GeneratedPageTest = GeneratedPageFixture;

// A real pointer click on the middle of the window, through the display server.
void Click(wxWindow* window)
{
    wxUIActionSimulator pointer;
    pointer.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    pointer.MouseClick();
}

} // namespace

TEST_F(GeneratedPageTest, StartsFromTheDescriptionsDefaults)
{
    GeneratedPage page;
    EXPECT_EQ(16, page.miW);
    EXPECT_EQ("core", page.msN);
    EXPECT_TRUE(page.mbE);
    EXPECT_FALSE(page.mbF);
    EXPECT_EQ(1, page.miM); // the default named the second entry
    EXPECT_EQ(1, page.miK);
    EXPECT_EQ(16, page.midK); // derived from the enumerated value
    EXPECT_EQ(1, page.miR);
    EXPECT_EQ(3, page.miH);
    EXPECT_EQ("", page.msGo);
    const wxString names[] = {"W", "N", "E", "F", "B", "M", "K", "ST", "I", "R", "H"};
    ASSERT_EQ(std::size(names), page.mParamNames.GetCount());
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(names[i], page.mParamNames[i]) << i;
    EXPECT_EQ(GeneratedPage::idW, page.mParamIds[0]);
    EXPECT_EQ("TamselPage", page.mPageName);
}

TEST_F(GeneratedPageTest, LaysOutEveryControlAndTiesItsMember)
{
    GeneratedPage* page = Build();
    auto* width = dynamic_cast<wxTextCtrl*>(page->FindWindow(GeneratedPage::idW));
    ASSERT_NE(nullptr, width);
    EXPECT_EQ("16", width->GetValue());
    auto* name = dynamic_cast<wxTextCtrl*>(page->FindWindow(GeneratedPage::idN));
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("core", name->GetValue());
    auto* enable = dynamic_cast<wxCheckBox*>(page->FindWindow(GeneratedPage::idE));
    ASSERT_NE(nullptr, enable);
    EXPECT_TRUE(enable->GetValue());
    // Its condition asks for a command-line parameter that is not given.
    EXPECT_EQ(nullptr, page->FindWindow(GeneratedPage::idF));
    EXPECT_NE(nullptr, dynamic_cast<wxCheckBox*>(page->FindWindow(GeneratedPage::idB)));
    auto* mode = dynamic_cast<wxChoice*>(page->FindWindow(GeneratedPage::idM));
    ASSERT_NE(nullptr, mode);
    EXPECT_EQ(2u, mode->GetCount());
    EXPECT_EQ(1, mode->GetSelection());
    auto* falling = dynamic_cast<wxRadioButton*>(page->FindWindow(GeneratedPage::idR_1));
    ASSERT_NE(nullptr, falling);
    EXPECT_TRUE(falling->GetValue());
    EXPECT_NE(nullptr, page->FindWindow(GeneratedPage::idGo));
    // A validation mark beside the width.
    EXPECT_NE(nullptr, page->FindWindow(GeneratedPage::idW + 999));

    width->ChangeValue("24");
    GuiBuilder get(mpFrame, bmGetFromControls);
    page->PopEx(get);
    EXPECT_EQ(24, page->miW);
}

TEST_F(GeneratedPageTest, AChangedControlIsReadAgainAndTheValuesDerived)
{
    GeneratedPage* page = Build();
    dynamic_cast<wxTextCtrl*>(page->FindWindow(GeneratedPage::idW))->ChangeValue("20");
    dynamic_cast<wxRadioButton*>(page->FindWindow(GeneratedPage::idR_0))->SetValue(true);
    dynamic_cast<wxChoice*>(page->FindWindow(GeneratedPage::idK))->SetSelection(0);
    GuiBuilder get(mpFrame, bmGetFromControls);
    page->AcceptChange(get, GeneratedPage::idW);
    page->AcceptChange(get, GeneratedPage::idR_0); // the id that selecting the button sends
    page->AcceptChange(get, GeneratedPage::idK);
    EXPECT_EQ(20, page->miW);
    EXPECT_EQ(0, page->miR);
    EXPECT_EQ(0, page->miK);
    EXPECT_EQ(8, page->midK);
}

TEST_F(GeneratedPageTest, AClickOnARadioButtonReachesTheMemberAndTheHdlText)
{
    GeneratedPage* page = Build();
    mpFrame->SetClientSize(600, 700);
    mpFrame->Show();
    auto* rising = dynamic_cast<wxRadioButton*>(page->FindWindow(GeneratedPage::idR_0));
    auto* falling = dynamic_cast<wxRadioButton*>(page->FindWindow(GeneratedPage::idR_1));
    ASSERT_NE(nullptr, rising);
    ASSERT_NE(nullptr, falling);
    ASSERT_TRUE(WaitUntil([&] { return rising->IsShownOnScreen() && rising->GetSize().y > 1; }, 5000));
    ASSERT_EQ(1, page->miR);
    gbGuiReady = true;

    // Each button sends its own id; the page's change case for it reads the group.
    Click(rising);
    EXPECT_TRUE(WaitUntil([&] { return page->miR == 0; }, 5000)) << "the click did not reach miR";
    EXPECT_TRUE(rising->GetValue());
    EXPECT_EQ(0, page->midR);
    EXPECT_NE(wxNOT_FOUND,
              page->VerilogParameterText().Find("  parameter R                    = Rising;\n"));

    Click(falling);
    EXPECT_TRUE(WaitUntil([&] { return page->miR == 1; }, 5000));
    EXPECT_NE(wxNOT_FOUND,
              page->VerilogParameterText().Find("  parameter R                    = Falling;\n"));
    gbGuiReady = false;
}

TEST_F(GeneratedPageTest, WritesItsHdlParameterTexts)
{
    GeneratedPage page;
    const wxString verilog = page.VerilogParameterText();
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter W                    = 16;\n")) << verilog;
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter N                    = \"core\";\n"));
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter E                    = 1;\n"));
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter M                    = two;\n"));
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter K                    = 16;\n"));
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter ST                   = \"a\";\n"));
    EXPECT_NE(wxNOT_FOUND, verilog.Find("  parameter I                    = 0;\n"));
    EXPECT_TRUE(verilog.EndsWith(";\n\n"));
    const wxString vhdl = page.VhdlParameterText();
    EXPECT_NE(wxNOT_FOUND, vhdl.Find("  constant W                    : integer := 16;\n")) << vhdl;
    EXPECT_NE(wxNOT_FOUND,
              vhdl.Find("  constant N                    : string( 1 to 4  ) := \"core\";\n"))
        << vhdl;
    EXPECT_NE(wxNOT_FOUND,
              vhdl.Find("  constant ST                   : string( 1 to 1 ) := \"a\";\n"))
        << vhdl;
}

TEST_F(GeneratedPageTest, SetsValuesByNameAndRunsItsButton)
{
    GeneratedPage* page = Build();
    GuiBuilder S(mpFrame, bmSetToControls);
    page->SetValueByName(S, "W", "30");
    page->SetValueByName(S, "N", "edge");
    page->SetValueByName(S, "E", "false");
    page->SetValueByName(S, "unknown", "1");
    EXPECT_EQ(30, page->miW);
    EXPECT_EQ("edge", page->msN);
    EXPECT_FALSE(page->mbE);

    gnButtonRuns = 0;
    wxCommandEvent click(wxEVT_BUTTON, GeneratedPage::idGo);
    click.SetEventObject(page->FindWindow(GeneratedPage::idGo));
    page->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(1, gnButtonRuns);
}

namespace {
// A fresh frame for the next case (the page goes with the old one).
void RenewFrame(wxFrame*& frame)
{
    delete frame;
    frame = new wxFrame(nullptr, wxID_ANY, "generated page");
}
} // namespace

// Every choice and radio group goes through a real values file in the form it is written
// in: plain ones and radio groups by their entry, enumerated ones by their value, counted
// ones by their index.
TEST_F(GeneratedPageTest, ChoicesAndRadioGroupsRoundTripThroughAValuesFile)
{
    struct Case { int m, k, st, i, r; const char* lines; };
    const Case cases[] = {
        {1, 1, 0, 0, 1, "M=two\nK=16\nST=a\nI=0\nR=Falling\n"},
        {0, 0, 1, 1, 0, "M=one\nK=8\nST=b\nI=1\nR=Rising\n"},
    };
    TempFolder folder;
    const wxString path = folder.File("values.txt");
    for (const Case& c : cases) {
        GeneratedPage* page = Build();
        page->miM = c.m, page->miK = c.k, page->miST = c.st, page->miI = c.i, page->miR = c.r;
        ASSERT_TRUE(SaveValues(path));
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        EXPECT_NE(std::string::npos, bytes.find(c.lines)) << bytes;

        page->miM = page->miK = page->miST = page->miI = page->miR = 5;
        ASSERT_TRUE(LoadValues(path));
        EXPECT_EQ(c.m, page->miM) << c.lines;
        EXPECT_EQ(c.k, page->miK) << c.lines;
        EXPECT_EQ(c.st, page->miST) << c.lines;
        EXPECT_EQ(c.i, page->miI) << c.lines;
        EXPECT_EQ(c.r, page->miR) << c.lines;
        RenewFrame(mpFrame);
    }
}

// A value in a values file that none of the entries or buttons has (an index where the
// text belongs, too; for a counted choice, any text but an index's own) is kept as it came:
// the texts and the next save carry it unchanged, nothing asserts, and the control's mark
// names it. A tick box takes "true" and "1" as ticked, "false" and "0" as not; any other text
// leaves it unticked, as before, and its mark names it; the save writes "true" or "false".
TEST_F(GeneratedPageTest, AnUnlistedValueFromAValuesFileIsKeptAndMarked)
{
    struct Case
    {
        const char* name;
        const char* value;
        int markedId;
        const char* verilog;
        const char* saved = nullptr;   // the line the next save writes; nullptr: as it came
        const char* problem = nullptr; // the mark's message; nullptr: a choice's, "" none
    };
    const char* const ticked = "  parameter E                    = 1;\n";
    const char* const unticked = "  parameter E                    = 0;\n";
    const Case cases[] = {
        {"E", "1", GeneratedPage::idE, ticked, "E=true", ""},
        {"E", "true", GeneratedPage::idE, ticked, "E=true", ""},
        {"E", "0", GeneratedPage::idE, unticked, "E=false", ""},
        {"E", "TRUE", GeneratedPage::idE, unticked, "E=false", "E TRUE is not true, false, 1 or 0."},
        {"E", "tomato", GeneratedPage::idE, unticked, "E=false", "E tomato is not true, false, 1 or 0."},
        {"E", "", GeneratedPage::idE, unticked, "E=false", "E \"\" is not true, false, 1 or 0."},
        {"R", "Sideways", GeneratedPage::idR_1, "  parameter R                    = Sideways;\n"},
        {"R", "5", GeneratedPage::idR_1, "  parameter R                    = 5;\n"},
        {"M", "three", GeneratedPage::idM, "  parameter M                    = three;\n"},
        {"K", "Sixteen", GeneratedPage::idK, "  parameter K                    = Sixteen;\n"},
        {"ST", "c", GeneratedPage::idST, "  parameter ST                   = \"c\";\n"},
        {"I", "7", GeneratedPage::idI, "  parameter I                    = 7;\n"},
        {"I", "abc", GeneratedPage::idI, "  parameter I                    = abc;\n"},
        {"I", "zz", GeneratedPage::idI, "  parameter I                    = zz;\n"},
        {"I", "", GeneratedPage::idI, "  parameter I                    = ;\n"},
        {"I", "1x", GeneratedPage::idI, "  parameter I                    = 1x;\n"},
        {"I", " 1", GeneratedPage::idI, "  parameter I                    =  1;\n"},
        {"I", "99999999999", GeneratedPage::idI, "  parameter I                    = 99999999999;\n"},
    };
    TempFolder folder;
    const wxString path = folder.File("values.txt");
    for (const Case& c : cases) {
        GeneratedPage* page = Build();
        mpFrame->SetClientSize(600, 700);
        mpFrame->Show();
        const std::string line = std::string(c.name) + "=" + c.value + "\n";
        wxString error;
        ASSERT_TRUE(WriteFileWhole(path, "\n[TamselPage ]\n" + line, error)) << error;
        ASSERT_TRUE(LoadValues(path));
        EXPECT_NE(wxNOT_FOUND, page->VerilogParameterText().Find(c.verilog)) << c.name;
        EXPECT_NE(wxNOT_FOUND, page->VhdlParameterText().Find(wxString(c.name) + " ")) << c.name;

        ASSERT_TRUE(SaveValues(path));
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        EXPECT_NE(std::string::npos, bytes.find("\n" + (c.saved ? std::string(c.saved) + "\n" : line))) << bytes;

        page->UpdateAll();
        auto* mark = dynamic_cast<ValidationMark*>(page->FindWindow(c.markedId + 999));
        ASSERT_NE(nullptr, mark) << c.name;
        const wxString named = *c.value ? wxString(c.value) : wxString("\"\"");
        const wxString problem =
            c.problem ? wxString(c.problem) : wxString(c.name) + " " + named + " is not one of its choices.";
        EXPECT_EQ(!problem.empty(), mark->IsEnabled()) << c.name << " " << c.value;
        if (!problem.empty()) {
            EXPECT_EQ(problem, mark->GetToolTipText()) << c.name;
        }
        if (c.problem && *c.problem) {
            // A value set in the box replaces the text from the file.
            dynamic_cast<wxCheckBox*>(page->FindWindow(c.markedId))->SetValue(true);
            GuiBuilder get(mpFrame, bmGetFromControls);
            page->AcceptChange(get, c.markedId);
            page->UpdateAll();
            EXPECT_FALSE(mark->IsEnabled()) << c.name << " " << c.value;
            EXPECT_TRUE(page->mbE);
        }
        RenewFrame(mpFrame);
    }
}
