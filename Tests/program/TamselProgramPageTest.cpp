// The program page in the real main frame: its place in the book, typing with and without
// "Analyze program as I type", "Format", the close check's answer, and "TMSCODE" through a
// string shuttle.
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "framework/Latin1.h"
#include "framework/PageRegistry.h"
#include "framework/Shuttle.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "widgets/BookControls.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtHtmlWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>

namespace {

// Takes the core-parameter page's place: counts the validation passes that reach it.
class CountingParameterPage : public TamselExtPage
{
public:
    void DoValidations() override
    {
        if (gnValidationPhase == 0)
            ++miPasses;
    }
    int miPasses = 0;
};

class ProgramPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone);
        ASSERT_NE(nullptr, gTamselProgramPage);
        mpPage = gTamselProgramPage;
        mpEditor = mpPage->mpEditor;
        ASSERT_NE(nullptr, mpEditor);
        mpParameters = new CountingParameterPage;
        mpParameters->Create(gpTheFrame, wxID_ANY);
        mpParameters->Hide();
        ASSERT_EQ(mpParameters, gTamselPage);
    }
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        gnValidationFailures = 0;
    }

    // Replaces the text as a paste would leave it, caret at the end, without a notice.
    void SetText(const wxString& text)
    {
        mpEditor->mText = text;
        mpEditor->Reparse();
        mpEditor->mLastNotifiedText = text;
        mpEditor->SetCaret(static_cast<int>(text.length()) + 1);
    }
    void Type(int key)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.SetEventObject(mpEditor);
        event.m_keyCode = key;
        event.m_uniChar = static_cast<wxChar>(key);
        mpEditor->GetEventHandler()->ProcessEvent(event);
    }
    void TypeText(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Type(*c == '\n' ? static_cast<int>(WXK_RETURN) : *c);
    }
    void ClickFormat()
    {
        wxButton* button = dynamic_cast<wxButton*>(mpPage->FindWindow(kProgramFormatId));
        ASSERT_NE(nullptr, button);
        wxCommandEvent click(wxEVT_BUTTON, kProgramFormatId);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    void SetAnalyze(bool on)
    {
        wxCheckBox* box = mpPage->mpAnalyzeCheckBox;
        box->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, kProgramAnalyzeId);
        click.SetEventObject(box);
        click.SetInt(on ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(click);
    }
    // 0: the program page, 1: the analysis page, as a click on its tab shows it.
    void ShowBookPage(int offset)
    {
        ExtNotebook* book = gpTheFrame->mpPageBook;
        book->SetSelection(book->FindPage(mpPage) + offset);
    }
    bool Coloured() const
    {
        const std::vector<uint8_t>& styles = mpEditor->mPristineRuns.mStyles;
        return std::any_of(styles.begin(), styles.end(), [](int s) { return s != 0; });
    }
    bool HasError() const
    {
        const std::vector<uint8_t>& styles = mpEditor->mPristineRuns.mStyles;
        return std::find(styles.begin(), styles.end(), kStyleError) != styles.end();
    }

    TamselProgramPage* mpPage = nullptr;
    ExtEditCtrl* mpEditor = nullptr;
    CountingParameterPage* mpParameters = nullptr;
};

TEST_F(ProgramPage, StandsInTheBookWithItsAnalysisPage)
{
    ExtNotebook* book = gpTheFrame->mpPageBook;
    ASSERT_NE(nullptr, book);
    const int program = book->FindPage(mpPage);
    ASSERT_NE(wxNOT_FOUND, program);
    EXPECT_EQ("Program", book->GetPageText(program));
    ASSERT_LT(program + 1, static_cast<int>(book->GetPageCount()));
    EXPECT_EQ("Analysis", book->GetPageText(program + 1));
    EXPECT_TRUE(book->GetPage(program + 1)->IsDescendant(mpPage->mpAnalysisPane));
    EXPECT_TRUE(mpPage->mpAnalysisPane->mbPassMouseMotion);

    EXPECT_EQ("TamselProgramPage", mpPage->mPageName);
    EXPECT_NE(std::find(gPages, gPages + gnPages, mpPage), gPages + gnPages);
    EXPECT_EQ(mpEditor, mpPage->FindWindow(kProgramEditorId));
    EXPECT_EQ("SplitList", mpEditor->GetName());
    EXPECT_EQ(gpMarkUp, mpEditor->mpMarkUp);
    EXPECT_EQ("Format", mpPage->FindWindow(kProgramFormatId)->GetLabel());
    EXPECT_EQ(mpPage->mpAnalyzeCheckBox, mpPage->FindWindow(kProgramAnalyzeId));
    EXPECT_EQ("Analyze program as I type", mpPage->mpAnalyzeCheckBox->GetLabel());

    // A new page: "HALT" and one empty line, assembled and coloured, box ticked.
    EXPECT_EQ("HALT\n", mpEditor->mText);
    EXPECT_EQ(2, mpEditor->LineCount());
    EXPECT_TRUE(mpPage->mpAnalyzeCheckBox->GetValue());
    EXPECT_TRUE(mpEditor->mbMarkUpOn);
    EXPECT_TRUE(Coloured());
    EXPECT_TRUE(mpPage->IsProgramValid());
}

TEST_F(ProgramPage, TheClassIsCreatableByName)
{
    wxObject* made = wxCreateDynamicObject("TamselProgramPage");
    TamselProgramPage* page = wxDynamicCast(made, TamselProgramPage);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, gTamselProgramPage);
    // Without its controls the page has nothing to refresh, show or exchange.
    GuiBuilder S(gpTheFrame, bmSetToControls);
    page->LayoutPage(S);
    page->RefreshProgram(true);
    page->ShowAnalysis();
    ShuttleStrings rows;
    page->ShuttleExchange(rows);
    EXPECT_EQ(0u, rows.mNames.size());
    delete page; // never laid out: no window to destroy
    EXPECT_EQ(nullptr, gTamselProgramPage);
    EXPECT_EQ(std::find(gPages, gPages + gnPages, page), gPages + gnPages);
}

TEST_F(ProgramPage, TypingAssemblesMarksAFaultyLineAndRunsTheRules)
{
    SetText("HALT\n");
    TypeText("NOPE");
    EXPECT_EQ("HALT\nNOPE", mpEditor->mText);
    EXPECT_EQ(4, mpParameters->miPasses); // one refresh per key
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());
    EXPECT_TRUE(mpEditor->GetLineMessage(0).empty());
    EXPECT_TRUE(HasError());
    EXPECT_FALSE(mpPage->IsProgramValid());

    Type(WXK_BACK);
    EXPECT_EQ("HALT\nNOP", mpEditor->mText);
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    EXPECT_FALSE(HasError());
    EXPECT_TRUE(mpPage->IsProgramValid());
}

TEST_F(ProgramPage, ACountedValidationFailureMakesTheProgramInvalid)
{
    gnValidationFailures = 1;
    EXPECT_FALSE(mpPage->IsProgramValid());
    gnValidationFailures = 0;
    EXPECT_TRUE(mpPage->IsProgramValid());
}

TEST_F(ProgramPage, UntickingStopsAssemblingAndTickingAssemblesTheTextShown)
{
    SetText("HALT\n");
    TypeText("NOPE");
    const int passes = mpParameters->miPasses;
    SetAnalyze(false);
    EXPECT_FALSE(mpEditor->mbMarkUpOn);
    EXPECT_EQ(passes, mpParameters->miPasses);
    // The markers stay until the next key...
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());

    Type(' ');
    EXPECT_EQ("HALT\nNOPE ", mpEditor->mText);
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    EXPECT_FALSE(Coloured());
    EXPECT_FALSE(mpEditor->mbParsed);
    EXPECT_EQ(passes, mpParameters->miPasses);
    // ...while the close check still knows the last assembly's verdict.
    EXPECT_FALSE(mpPage->IsProgramValid());

    // Ticking assembles the text as it stands and runs the rules with it at once, so the
    // verdict describes the text shown; the next key assembles again.
    SetAnalyze(true);
    EXPECT_EQ(passes + 1, mpParameters->miPasses);
    EXPECT_TRUE(Coloured());
    EXPECT_TRUE(mpEditor->mbParsed);
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());
    EXPECT_FALSE(mpPage->IsProgramValid());
    Type(WXK_BACK);
    EXPECT_TRUE(Coloured());
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());
    EXPECT_EQ(passes + 2, mpParameters->miPasses);
}

// A text that became valid while typing did not assemble is valid once the box is ticked.
TEST_F(ProgramPage, TickingAgainJudgesTheTextShown)
{
    SetText("HALT\n");
    TypeText("NOPE");
    EXPECT_FALSE(mpPage->IsProgramValid());
    SetAnalyze(false);
    for (int i = 0; i < 4; ++i)
        Type(WXK_BACK);
    TypeText("NOP");
    SetAnalyze(true);
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    EXPECT_TRUE(mpPage->IsProgramValid());
}

TEST_F(ProgramPage, AForcedRefreshAssemblesOnceWhileUnticked)
{
    SetAnalyze(false);
    SetText("HALT\n");
    TypeText("NOPE");
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    const int passes = mpParameters->miPasses;

    mpPage->RefreshProgram(true); // as the close check does
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());
    EXPECT_TRUE(HasError());
    EXPECT_TRUE(mpEditor->mbParsed);
    EXPECT_FALSE(mpEditor->mbMarkUpOn);
    EXPECT_EQ(passes + 1, mpParameters->miPasses);
    EXPECT_FALSE(mpPage->IsProgramValid());

    // The next key leaves the text unassembled again.
    Type(WXK_BACK);
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    EXPECT_FALSE(Coloured());
}

TEST_F(ProgramPage, FormatReindentsAndRefreshes)
{
    for (const bool analyze : {true, false}) {
        SCOPED_TRACE(analyze);
        SetAnalyze(analyze);
        SetText("  $Loop  JUMP $Loop\n   // note\ndef N 3\nNOP\nNOPE\n");
        gAssemblerMarkUp.mLineMessages.clear();
        const int passes = mpParameters->miPasses;
        ClickFormat();
        EXPECT_EQ("$Loop\n    JUMP $Loop\n// note\ndef N 3\n    NOP\n    NOPE\n    ",
                  mpEditor->mText);
        EXPECT_EQ(7, mpEditor->LineCount());
        EXPECT_EQ(passes + 1, mpParameters->miPasses);
        // Assembled with colours and markers, also while typing does not assemble.
        EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
        EXPECT_FALSE(mpEditor->GetLineMessage(5).empty());
        EXPECT_TRUE(HasError());
        EXPECT_EQ(analyze, mpEditor->mbMarkUpOn);
    }
}

TEST_F(ProgramPage, ShowAnalysisAssemblesAChangedText)
{
    SetAnalyze(false);
    SetText("HALT\n");
    TypeText("NOPE");
    gAssemblerMarkUp.mbCommentsToGenerators = false;
    mpPage->ShowAnalysis();
    EXPECT_TRUE(gAssemblerMarkUp.mbCommentsToGenerators);
    EXPECT_FALSE(mpEditor->GetLineMessage(1).empty());
    EXPECT_TRUE(mpEditor->mbParsed);
    ShowBookPage(1);
    const wxString shown = mpPage->mpAnalysisPane->ToText();
    EXPECT_TRUE(shown.Strip(wxString::leading).StartsWith("Analysis")) << shown;
    EXPECT_TRUE(shown.Contains("Programming Errors")) << shown;
}

// The report is laid out on its page only, as its page is shown: an analysis while the page
// is hidden reaches it when it is shown, one while it is shown at once.
TEST_F(ProgramPage, TheAnalysisPageShowsTheReportOfTheLastAnalysisWhenShown)
{
    ShowBookPage(0);
    SetText("HALT\n");
    TypeText("NOPE");
    mpPage->ShowAnalysis(); // as the core-parameter page's validation does
    EXPECT_EQ("", mpPage->mpAnalysisPane->ToText());

    ShowBookPage(1);
    EXPECT_TRUE(mpPage->mpAnalysisPane->ToText().Contains("Line 2:"));
    Type(WXK_BACK);
    mpPage->ShowAnalysis();
    EXPECT_FALSE(mpPage->mpAnalysisPane->ToText().Contains("Line 2:"));

    ShowBookPage(0);
    TypeText("E");
    mpPage->ShowAnalysis();
    EXPECT_FALSE(mpPage->mpAnalysisPane->ToText().Contains("Line 2:"));
    ShowBookPage(1);
    EXPECT_TRUE(mpPage->mpAnalysisPane->ToText().Contains("Line 2:"));

    // Typing that does not assemble takes the editor's markers away, not the last analysis.
    ShowBookPage(0);
    SetAnalyze(false);
    TypeText("X");
    EXPECT_TRUE(mpEditor->GetLineMessage(1).empty());
    ShowBookPage(1);
    EXPECT_TRUE(mpPage->mpAnalysisPane->ToText().Contains("Line 2:"));
}

TEST_F(ProgramPage, TmscodeTravelsWholeThroughAStringShuttle)
{
    const wxString program = Latin1ToWx(std::string("$A NOP\r\n// caf\xe9\n  HALT\n"));
    SetText(program);
    ShuttleStrings out; // collecting
    mpPage->ShuttleExchange(out);
    ASSERT_EQ(1u, out.mNames.size());
    EXPECT_EQ("TMSCODE", out.mNames[0]);
    EXPECT_EQ(program, out.mValues[0]);

    struct Case
    {
        const char* what;
        bool present;
        wxString value;
        wxString program;
    };
    const Case cases[] = {
        {"whole text", true, "NOP\nNOPE\n", "NOP\nNOPE\n"},
        {"empty value", true, "", "HALT"},
        {"absent", false, "", "HALT"},
        {"back again", true, program, program},
    };
    for (const Case& c : cases) {
        ShuttleStrings in;
        if (c.present) {
            in.mValueString = c.value;
            in.Exchange("TMSCODE");
        }
        in.mbStoreInVariables = true;
        mpPage->ShuttleExchange(in);
        EXPECT_EQ(c.program, mpEditor->mText) << c.what;
        // The editor's lines follow the new text.
        EXPECT_EQ(static_cast<int>(c.program.Freq('\n')) + 1, mpEditor->LineCount()) << c.what;
    }
}

TEST_F(ProgramPage, ATransferPassKeepsTheControls)
{
    // The host's values are laid into the page again with the same calls.
    SetText("NOP\n");
    GuiBuilder S(gpTheFrame, bmSetToControls);
    mpPage->LayoutPage(S);
    EXPECT_EQ(mpEditor, mpPage->mpEditor);
    EXPECT_EQ(mpEditor, mpPage->FindWindow(kProgramEditorId));
    EXPECT_EQ("NOP\n", mpEditor->mText);
    ExtNotebook* book = gpTheFrame->mpPageBook;
    int analysisPages = 0;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        analysisPages += book->GetPageText(i) == "Analysis";
    EXPECT_EQ(1, analysisPages);
}

} // namespace
