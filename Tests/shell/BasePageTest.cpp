// Pages: the validation pass and its marks, lookups by parameter name, change handling,
// the registry entry of a page and the titled panel of a control.
#include "framework/BasePage.h"
#include "framework/FileIo.h"
#include "framework/GuiBuilder.h"
#include "framework/HelpTopicHook.h"
#include "framework/ValidationMark.h"
#include "framework/ValidationMarkState.h"
#include "widgets/ExtPanel.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kWidthId = 2201;  // a text box with a mark
constexpr int kFlagId = 2202;   // a check box with a mark
constexpr int kPlainId = 2203;  // a text box without a mark; another window sits at its id + 999
constexpr int kPromptId = 2210; // a prompt label

// One SetValidation call for DoValidations to replay in every phase.
struct Report {
    bool ok;
    int id;
    const char* message;
};

class TestPage : public BasePage
{
public:
    // Builds a page that registers itself and maps three parameter names to ids, with LOST mapped
    // to 4999 where no window is made. Controls are added through GuiBuilder in create mode. Each
    // AddValidation(1) follows the control that gets a mark, which Mark then finds at that
    // control's id + 999.
    TestPage(wxWindow* parent)
    {
        Create(parent, wxID_ANY);
        RegisterPage(this);
        mPageName = "TestPage";
        mParamNames.Add("APB_DWIDTH");
        mParamIds.Add(kWidthId);
        mParamNames.Add("FLAG");
        mParamIds.Add(kFlagId);
        mParamNames.Add("LOST");
        mParamIds.Add(4999); // no such window
        GuiBuilder S(this, bmCreate);
        S.Id(kWidthId).AddTextBox("Width", "16", 6);
        S.AddValidation(1);
        S.Id(kFlagId).AddCheckBox("Flag", "true");
        S.AddValidation(1);
        S.Id(kPlainId).AddTextBox("Plain", "x", 6);
        S.Id(kPlainId + 999).AddButton("not a mark");
        S.Id(kPromptId).AddStaticText("Width of the bus");
    }

    void DoValidations() override
    {
        // Records gnValidationPhase on each call, so a test sees which phases UpdateAll ran.
        phases.push_back(gnValidationPhase);
        for (const Report& r : reports)
            SetValidation(r.ok, r.id, r.message);
    }
    // Records the id of each change that reaches the page.
    void AcceptChange(GuiBuilder&, int id) override { changes.push_back(id); }

    ValidationMark* Mark(int id) { return dynamic_cast<ValidationMark*>(FindWindow(id + 999)); }

    std::vector<Report> reports;
    std::vector<int> phases;
    std::vector<int> changes;
};

class PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpFrame = new wxFrame(nullptr, wxID_ANY, "pages");
        mpPage = new TestPage(mpFrame);
        // A global: set here so each test starts with change events handled, whatever an earlier
        // test left.
        gbGuiReady = true;
    }
    // Deleting the frame destroys the page with it, as its child.
    void TearDown() override { delete mpFrame; }

    wxFrame* mpFrame = nullptr;
    TestPage* mpPage = nullptr;
};
} // namespace

TEST_F(PageTest, UpdateAllRunsThePhasesAndTheMarksShowTheFirstFailure)
{
    ASSERT_NE(nullptr, mpPage->Mark(kWidthId));
    struct Case {
        const char* name;
        std::vector<Report> reports;
        int failures;
        const char* widthMark; // what the width mark shows after the pass
    };
    // From the cases: a mark shows its control's first failure in a pass, "first" over "second",
    // with a count of 2. A success for one control leaves its mark clear while another control
    // fails. A report for an id whose id + 999 holds a button or nothing reaches no mark and is
    // not counted.
    const Case cases[] = {
        {"all valid", {{true, kWidthId, "unused"}, {true, kFlagId, "unused"}}, 0, ""},
        {"two failures on one control", {{false, kWidthId, "first"}, {false, kWidthId, "second"}}, 2, "first"},
        {"a pass after a failure", {{true, kWidthId, "x"}, {false, kFlagId, "flag"}}, 1, ""},
        // automatic ids can put any window at id + 999: only marks take a report
        {"a window that is no mark", {{false, kPlainId, "plain"}}, 0, ""},
        {"no window at all", {{false, 4711, "nowhere"}}, 0, ""},
    };
    for (const Case& c : cases) {
        mpPage->reports = c.reports;
        mpPage->phases.clear();
        // UpdateAll calls DoValidations once per phase, 0, 1 and 2, and leaves gnValidationPhase
        // at 2.
        mpPage->UpdateAll();
        EXPECT_EQ((std::vector<int>{0, 1, 2}), mpPage->phases) << c.name;
        EXPECT_EQ(2, gnValidationPhase) << c.name;
        if (c.failures > 0) { // a pass that reaches no mark leaves the count alone
            EXPECT_EQ(c.failures, gnValidationFailures) << c.name;
        }
        EXPECT_EQ(wxString(c.widthMark), mpPage->Mark(kWidthId)->msPendingMessage) << c.name;
    }
}

TEST_F(PageTest, TheMultipleIdFormsReportToEveryControl)
{
    gnValidationPhase = 0;
    // The several-id forms report the one result to each control. The count after phase 1 is 2
    // both times, one per marked control, so kPlainId with no mark adds none.
    mpPage->SetValidation(false, kWidthId, kFlagId, "both");
    gnValidationPhase = 1;
    mpPage->SetValidation(false, kWidthId, kFlagId, "both");
    EXPECT_EQ(2, gnValidationFailures);
    gnValidationPhase = 0;
    mpPage->SetValidation(true, kWidthId, kFlagId, kPlainId, "three");
    gnValidationPhase = 1;
    mpPage->SetValidation(false, kWidthId, kFlagId, kPlainId, "three");
    EXPECT_EQ(2, gnValidationFailures); // the plain control has no mark
    EXPECT_EQ("three", mpPage->Mark(kFlagId)->msPendingMessage);
}

TEST_F(PageTest, LookupsByParameterName)
{
    // GetParamId ignores case and gives -1 for an unknown name. GetParamWindow gives null both for
    // an unknown name and for LOST, whose id has no window.
    EXPECT_EQ(kWidthId, mpPage->GetParamId("apb_dwidth"));
    EXPECT_EQ(-1, mpPage->GetParamId("NOPE"));
    EXPECT_EQ(mpPage->FindWindow(kWidthId), mpPage->GetParamWindow("Apb_DWidth"));
    EXPECT_EQ(nullptr, mpPage->GetParamWindow("LOST"));
    EXPECT_EQ(nullptr, mpPage->GetParamWindow("NOPE"));

    struct Case {
        const char* name;
        const char* value;
        int number;
    };
    // GetControlValue gives a text box's text or a check box's "true", and "NOVALUE" when no
    // window is found. GetControlInt reads that text as a number, so "true" and "NOVALUE" give 0.
    const Case cases[] = {
        {"APB_DWIDTH", "16", 16},
        {"flag", "true", 0},
        {"NOPE", "NOVALUE", 0},
        {"LOST", "NOVALUE", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wxString(c.value), mpPage->GetControlValue(c.name)) << c.name;
        EXPECT_EQ(c.number, mpPage->GetControlInt(c.name)) << c.name;
    }
    EXPECT_FALSE(mpPage->ReadControlValue(kPlainId + 999, false)); // a button has no value
}

TEST_F(PageTest, TranslateIntStaysInsideTheList)
{
    // TranslateInt reads the entry at the index as a number: 0 gives 8 and 2 gives 32, while 3 and
    // -1, outside the three entries, give 0.
    const wxArrayString values = wxSplit("8,16,32", ',');
    EXPECT_EQ(8, BasePage::TranslateInt(0, values));
    EXPECT_EQ(32, BasePage::TranslateInt(2, values));
    EXPECT_EQ(0, BasePage::TranslateInt(3, values));
    EXPECT_EQ(0, BasePage::TranslateInt(-1, values));
}

TEST_F(PageTest, PromptPrefixReplacesTheFirstWordInPhaseZeroOnly)
{
    wxStaticText* prompt = dynamic_cast<wxStaticText*>(mpPage->FindWindow(kPromptId));
    ASSERT_NE(nullptr, prompt);
    // In phase 1 the label stays as it is. In phase 0 "Width" is replaced, and a label with no
    // space, "Single", keeps all its text behind the prefix.
    gnValidationPhase = 1;
    mpPage->SetPromptPrefix(kPromptId, "Depth");
    EXPECT_EQ("Width of the bus", prompt->GetLabel());
    gnValidationPhase = 0;
    mpPage->SetPromptPrefix(kPromptId, "Depth");
    EXPECT_EQ("Depth of the bus", prompt->GetLabel());
    prompt->SetLabel("Single");
    mpPage->SetPromptPrefix(kPromptId, "New");
    EXPECT_EQ("NewSingle", prompt->GetLabel());
}

TEST_F(PageTest, AChangeIsIgnoredWhileTheGuiIsNotReady)
{
    wxTextCtrl* width = dynamic_cast<wxTextCtrl*>(mpPage->FindWindow(kWidthId));
    ASSERT_NE(nullptr, width);
    gbGuiReady = false;
    // With gbGuiReady false, the event reaches neither AcceptChange nor a validation pass.
    width->SetValue("32"); // fires a text event
    EXPECT_TRUE(mpPage->changes.empty());
    EXPECT_TRUE(mpPage->phases.empty());
    gbGuiReady = true;
    // Once the GUI is ready, a change reaches AcceptChange with the control's id and also runs the
    // three validation phases.
    width->SetValue("64");
    EXPECT_EQ(std::vector<int>{kWidthId}, mpPage->changes);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), mpPage->phases);
}

TEST_F(PageTest, ADestroyedPageLeavesTheRegistry)
{
    const int before = gnPages;
    // Each TestPage registers itself on construction, raising gnPages by one.
    TestPage* second = new TestPage(mpFrame);
    TestPage* third = new TestPage(mpFrame);
    ASSERT_EQ(before + 2, gnPages);
    // Destroy takes the page out of gPages: third is left as the last entry and second appears
    // nowhere.
    second->Destroy();
    ASSERT_EQ(before + 1, gnPages);
    EXPECT_EQ(third, gPages[gnPages - 1]);
    for (int i = 0; i < gnPages; ++i)
        EXPECT_NE(static_cast<BasePage*>(second), gPages[i]);
}

TEST_F(PageTest, PagesAreKnownToTheRunTimeClassInformation)
{
    // IsKindOf answers from BasePage's wx class information: the page is one, a plain frame is
    // not.
    EXPECT_TRUE(mpPage->IsKindOf(wxCLASSINFO(BasePage)));
    EXPECT_FALSE(mpFrame->IsKindOf(wxCLASSINFO(BasePage)));
}

namespace {
constexpr int kAlphaId = 2301; // a control in the titled panel "Alpha"
constexpr int kBetaId = 2302;  // a control in the titled panel "Beta"
constexpr int kLooseId = 2303; // a control in no panel

// A page whose controls stand in two titled panels and beside them.
class PanelPage : public BasePage
{
public:
    explicit PanelPage(wxWindow* parent)
    {
        Create(parent, wxID_ANY);
        GuiBuilder S(this, bmCreate);
        // The window StartTitledPanel returns is cast to ExtPanel to reach its highlight. Controls
        // made before EndPanel sit inside the panel; kLooseId, made after the second EndPanel,
        // sits on the page itself.
        mpAlpha = dynamic_cast<ExtPanel*>(S.StartTitledPanel("Alpha"));
        S.Id(kAlphaId).AddTextBox("", "8", 4);
        S.EndPanel();
        mpBeta = dynamic_cast<ExtPanel*>(S.StartTitledPanel("Beta"));
        S.Id(kBetaId).AddCheckBox("Flag", "true");
        S.EndPanel();
        S.Id(kLooseId).AddTextBox("", "x", 4);
    }
    ExtPanel* mpAlpha = nullptr;
    ExtPanel* mpBeta = nullptr;
};

// Help topics the handler received, in order; cleared before each case.
wxArrayString gTopics;
void RecordTopic(const wxString& topic)
{
    gTopics.Add(topic);
}
// What the help text query answers: true means the help display shows text the program set.
bool gbProgramText = false;
bool AnswerProgramText()
{
    return gbProgramText;
}
} // namespace

TEST(PagePanels, ShowPanelOfControlClicksThePanelThatHoldsTheControl)
{
    const HelpTopicHandler oldHandler = SetHelpTopicHandler(RecordTopic);
    const HelpTextQuery oldQuery = SetHelpTextQuery(AnswerProgramText);
    struct Case {
        const char* name;
        int id;
        bool programText; // the help display shows a text the program set
        const char* topics;
        bool betaStaysLit;
    };
    // From the cases: a control inside a panel sends that panel's title as a topic and leaves Beta
    // unlit with no active panel. A control in no panel, an unknown id, or help showing the
    // program's text sends nothing and leaves Beta lit and active.
    const Case cases[] = {
        {"a control in a panel", kAlphaId, false, "Alpha", false},
        {"its panel is the lit one", kBetaId, false, "Beta", false},
        {"a control in no panel", kLooseId, false, "", true},
        {"no such control", 4711, false, "", true},
        {"the program's help text stays", kAlphaId, true, "", true},
    };
    for (const Case& c : cases) {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "panels");
        PanelPage* page = new PanelPage(frame);
        ASSERT_NE(nullptr, page->mpAlpha);
        ASSERT_NE(nullptr, page->mpBeta);
        // Beta starts lit so each case shows whether the click cleared it.
        page->mpBeta->SetHighlight(1);
        gTopics.clear();
        gbProgramText = c.programText;

        page->ShowPanelOfControl(c.id);
        EXPECT_EQ(c.topics, wxJoin(gTopics, ',')) << c.name;
        EXPECT_EQ(c.betaStaysLit ? 1 : 0, page->mpBeta->miHighlight) << c.name;
        EXPECT_EQ(c.betaStaysLit ? page->mpBeta : nullptr, gpActivePanel) << c.name;
        // The click toggles from the state it sets: the clicked panel ends unlit.
        EXPECT_EQ(0, page->mpAlpha->miHighlight) << c.name;
        // Deleting the frame destroys both panels before the next case builds new ones.
        delete frame;
    }
    EXPECT_EQ(nullptr, gpActivePanel); // a destroyed panel leaves no highlight behind
    // The saved handler and query are restored for later tests.
    SetHelpTopicHandler(oldHandler);
    SetHelpTextQuery(oldQuery);
}

TEST(PageValuesFile, ChoiceAndNumberHelpers)
{
    const wxArrayString choices = wxSplit("a,b,c", ',');
    int index = 0;
    // ReadChoiceValue sets index only when the key matches the name and the text is an entry. "c"
    // gives 2, while "C" and the key OTHER leave it unchanged.
    BasePage::ReadChoiceValue("KIND", "KIND", "c", index, choices);
    EXPECT_EQ(2, index);
    BasePage::ReadChoiceValue("KIND", "KIND", "C", index, choices); // exact only
    EXPECT_EQ(2, index);
    BasePage::ReadChoiceValue("KIND", "OTHER", "a", index, choices);
    EXPECT_EQ(2, index);
    int number = 5;
    // ReadIntValue leaves number alone for "12x" and takes "-12".
    BasePage::ReadIntValue("N", "N", "12x", number);
    EXPECT_EQ(5, number);
    BasePage::ReadIntValue("N", "N", "-12", number);
    EXPECT_EQ(-12, number);
    // One "<br> &nbsp;index = entry" per entry, counting from 0.
    EXPECT_EQ("<br> &nbsp;0 = a<br> &nbsp;1 = b<br> &nbsp;2 = c", BasePage::ParamListHtml(choices));
}

TEST(PageValuesFile, WritersFormatTheirLines)
{
    TempFolder folder;
    const wxString path = folder.File("values.txt");
    {
        // The inner block closes the file, flushing its lines, before ReadFileBytes reads them.
        wxFFile file(path, "w");
        ASSERT_TRUE(file.IsOpened());
        const wxArrayString choices = wxSplit("x,y,z", ',');
        // Index 5 over three entries lands on entry 5 mod 3 = 2, which is "z".
        BasePage::WriteChoiceValue(file, "KIND", 5, choices); // wraps round the list
        BasePage::WriteIntValue(file, "N", -3);
        BasePage::WriteStringValue(file, "NAME", "top");
    }
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    // Choice and string values are quoted, the int is not, and each line ends with a newline.
    EXPECT_EQ("KIND=\"z\"\nN=-3\nNAME=\"top\"\n", bytes);
}
