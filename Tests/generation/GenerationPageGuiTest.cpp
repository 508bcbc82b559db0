// The "Generation" page in the real main frame: where it stands in the book, its "Progress"
// pane showing a run, the developer command reaching the driver, and the driver letting go
// of the pane with the frame.
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/FolderLock.h"
#include "framework/Latin1.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator_page.h"
#include "tamsel/TamselProgramPage.h"
#include "widgets/BookControls.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtHtmlWindow.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/utils.h>

namespace {

class GenerationPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TheCommandLineStore().SetParam("WorkDirectory", mFolder.Path() + "/");
        TheCommandLineStore().SetParam("UniqueName", "g_");
        SetRunExitStatus(kExitStartUpFailed);
        CreateMainFrame();
        SetRunExitStatus(kExitDone);
        ASSERT_NE(nullptr, gpTheFrame);
    }
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        TheCommandLineStore().SetParam("WorkDirectory", "");
    }

    TamselGeneratorPage* Page() const
    {
        return dynamic_cast<TamselGeneratorPage*>(TamselGenerator::Get()->Pane());
    }

    TempFolder mFolder;
};

TEST_F(GenerationPageTest, StandsBeforeTheCliPage)
{
    ExtNotebook* book = gpTheFrame->mpPageBook;
    ASSERT_NE(nullptr, book);
    int generation = -1;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        if (book->GetPageText(i) == "Generation")
            generation = static_cast<int>(i);
    ASSERT_NE(-1, generation);
    ASSERT_LT(static_cast<size_t>(generation + 1), book->GetPageCount());
    EXPECT_EQ("CLI", book->GetPageText(generation + 1));
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(book->GetPage(generation), Page());
    EXPECT_NE(nullptr, Page()->mpProgressPane);
}

TEST_F(GenerationPageTest, PaneShowsTheRun)
{
    ASSERT_NE(nullptr, Page());
    ASSERT_TRUE(RunGeneration(false));
    const wxString shown = Page()->mpProgressPane->ToText();
    EXPECT_TRUE(shown.StartsWith("Starting Generating at ")) << shown;
    EXPECT_NE(wxString::npos, shown.find("...writing coreparameters_tgi.v done")) << shown;
    EXPECT_NE(wxString::npos, shown.find("...writing rtl/vlog/core/acmtable.v done")) << shown;
    EXPECT_TRUE(wxFileExists(mFolder.File("coreparameters_tgi.v")));
}

TEST_F(GenerationPageTest, DeveloperCommandRunsTheDriver)
{
    GenerateVhdl();
    EXPECT_TRUE(wxFileExists(mFolder.File("rtl/vhdl/core/instructions.vhd")));
    EXPECT_TRUE(TamselGenerator::Get()->mbVhdl);
    EXPECT_FALSE(TamselGenerator::Get()->mWrittenFiles.empty());
}

TEST_F(GenerationPageTest, ARefusedUniqueNameIsShownAndNothingIsWritten)
{
    ASSERT_NE(nullptr, Page());
    TheCommandLineStore().SetParam("UniqueName", "x__");
    GenerateVhdl();
    const wxString shown = Page()->mpProgressPane->ToText();
    EXPECT_NE(wxString::npos, shown.find("-UniqueName \"x__\" is refused: the VHDL name "
                                         "\"x__coreparameters_tgi\" holds two underscores in a row."))
        << shown;
    EXPECT_TRUE(FolderContents(WxToLatin1(mFolder.Path())).empty());

    GenerateVerilog(); // Verilog takes the name
    EXPECT_TRUE(wxFileExists(mFolder.File("rtl/vlog/core/instructions.v")));
    EXPECT_EQ(wxString::npos, Page()->mpProgressPane->ToText().find("refused"));
}

// Stands in for the page as the driver's pane while it lives, and notes what the page shows,
// and whether the window is busy, as each wait for the work folder begins.
class WaitRecorder : public GenerationPane
{
public:
    explicit WaitRecorder(TamselGeneratorPage* page) : mpPage(page) { TamselGenerator::Get()->SetPane(this); }
    ~WaitRecorder() override { TamselGenerator::Get()->SetPane(mpPage); }
    void SetPageKeepView(const wxString& html) override { mpPage->SetPageKeepView(html); }
    void AppendToPageKeepView(const wxString& html) override { mpPage->AppendToPageKeepView(html); }
    void WaitBegins(const wxString& line) override
    {
        mpPage->WaitBegins(line);
        mShown.push_back(mpPage->mpProgressPane->ToText());
        mBusy.push_back(wxIsBusy());
    }
    bool GoOnWaiting() override
    {
        if (mOnTurn)
            mOnTurn();
        return mpPage->GoOnWaiting();
    }
    void WaitEnds() override { mpPage->WaitEnds(); }

    TamselGeneratorPage* mpPage;
    std::vector<wxString> mShown;
    std::vector<bool> mBusy;
    std::function<void()> mOnTurn; // at each turn of a wait
};

// The "Log: Generate" commands take their turn in the work folder like any run. A run that
// has to wait says so at once, under a busy cursor; past the wait it writes nothing and says
// so; a run lets the folder go when it ends.
TEST_F(GenerationPageTest, TheGenerateCommandsTakeTheirTurnInTheWorkFolder)
{
    TamselGeneratorPage* page = Page();
    ASSERT_NE(nullptr, page);
    WaitRecorder recorder(page);
    const wxString waiting =
        "Waiting for another run that writes into the work folder \"" + mFolder.Path() + "/\" to end, at most 1 s...";
    TamselGenerator::Get()->SetWorkFolderWait(std::chrono::seconds(1));
    wxString error;
    FolderLock other; // another run writing into the folder
    ASSERT_EQ(FolderLock::Outcome::Locked, other.Lock(mFolder.Path(), {}, error));
    GenerateVhdl();
    ASSERT_EQ(1u, recorder.mShown.size());
    EXPECT_TRUE(recorder.mShown[0].Strip(wxString::trailing).EndsWith(waiting)) << recorder.mShown[0];
    EXPECT_TRUE(recorder.mBusy[0]);
    const wxString refused = page->mpProgressPane->ToText();
    EXPECT_TRUE(refused.StartsWith(recorder.mShown[0])) << refused;
    EXPECT_TRUE(refused.Strip(wxString::trailing)
                    .EndsWith("\nanother run has been writing into the work folder \"" + mFolder.Path() +
                              "/\" for more than 1 s: nothing was written."))
        << refused;
    EXPECT_TRUE(FolderContents(WxToLatin1(mFolder.Path())).empty());
    EXPECT_FALSE(wxIsBusy());

    // The other run ends during the wait, once this one has said that it waits: this one
    // goes on and writes.
    recorder.mOnTurn = [&other] { other.Release(); };
    GenerateVerilog();
    recorder.mOnTurn = nullptr;
    EXPECT_EQ(2u, recorder.mShown.size());
    const wxString written = page->mpProgressPane->ToText();
    const size_t said = written.find(waiting);
    EXPECT_NE(wxString::npos, said) << written;
    EXPECT_GT(written.find("...writing coreparameters_tgi.v done"), said) << written;
    EXPECT_TRUE(wxFileExists(mFolder.File("rtl/vlog/core/instructions.v")));
    EXPECT_EQ(FolderLock::Outcome::Locked, other.Lock(mFolder.Path(), {}, error));
    other.Release();

    GenerateVerilog(); // a folder that nobody holds: no word of waiting
    EXPECT_EQ(2u, recorder.mShown.size());
    EXPECT_EQ(wxString::npos, page->mpProgressPane->ToText().find("Waiting"));
    TamselGenerator::Get()->SetWorkFolderWait(kWorkFolderWait);
}

TEST_F(GenerationPageTest, TheCommandGeneratesTheProgramOnScreenWhileTypingDoesNotAssemble)
{
    ASSERT_NE(nullptr, gTamselProgramPage);
    ExtEditCtrl* editor = gTamselProgramPage->mpEditor;
    wxCheckBox* analyze = gTamselProgramPage->mpAnalyzeCheckBox;
    ASSERT_NE(nullptr, editor);
    analyze->SetValue(false);
    wxCommandEvent untick(wxEVT_CHECKBOX, kProgramAnalyzeId);
    untick.SetEventObject(analyze);
    untick.SetInt(0);
    analyze->GetEventHandler()->ProcessEvent(untick);
    ASSERT_FALSE(editor->mbMarkUpOn);

    for (const char* text : {"HALT\n", "LOAD 5\nINC\nHALT\n", "NOP\n"}) {
        editor->SetCaret(static_cast<int>(editor->mText.length()) + 1);
        for (const char* c = text; *c; ++c) {
            wxKeyEvent key(wxEVT_CHAR);
            key.SetEventObject(editor);
            key.m_keyCode = *c == '\n' ? static_cast<int>(WXK_RETURN) : *c;
            key.m_uniChar = static_cast<wxChar>(key.m_keyCode);
            editor->GetEventHandler()->ProcessEvent(key);
        }
        GenerateVhdl();
        // One word a line of the C array: every statement on screen, none missing.
        std::string array;
        ASSERT_TRUE(ReadFileBytes(mFolder.File("g_Mem.c"), array));
        const wxString shown = editor->mText;
        const long statements = std::count(shown.begin(), shown.end(), '\n');
        EXPECT_EQ(statements, std::count(array.begin(), array.end(), '\n')) << shown;
    }
}

// A faulty line has one number wherever it is read, counted from 1: the "Analysis" page,
// the run's reason in the "Progress" pane and the log file.
TEST_F(GenerationPageTest, AFaultyLineHasOneNumberOnEveryPageAndInTheLog)
{
    ASSERT_NE(nullptr, gTamselProgramPage);
    ExtEditCtrl* editor = gTamselProgramPage->mpEditor;
    ASSERT_NE(nullptr, editor);
    ExtNotebook* book = gpTheFrame->mpPageBook;
    struct Case {
        const char* program;
        int line;
    };
    const Case cases[] = {
        {"LOAD\nHALT\n", 1},
        {"HALT\nLOAD\n", 2},
        {"NOP\nNOP\nNOP\nNOP\nJUMP $NOWHERE\nHALT\n", 5},
    };
    for (const Case& c : cases) {
        editor->mText = c.program;
        editor->mbParsed = false;
        editor->Reparse();
        gTamselProgramPage->ShowAnalysis();
        book->SetSelection(book->FindPage(gTamselProgramPage) + 1);
        RunGeneration(false);

        const wxString number = wxString::Format("%d:", c.line);
        const wxString before = wxString::Format("%d:", c.line - 1);
        const wxString analysis = gTamselProgramPage->mpAnalysisPane->ToText();
        EXPECT_TRUE(analysis.Contains("Line " + number)) << c.program << analysis;
        EXPECT_FALSE(analysis.Contains("Line " + before)) << c.program << analysis;
        const wxString progress = Page()->mpProgressPane->ToText();
        EXPECT_TRUE(progress.Contains("assembly error; line " + number)) << c.program << progress;
        std::string log;
        ASSERT_TRUE(ReadFileBytes(mFolder.File("Tamsel.log"), log));
        EXPECT_NE(std::string::npos, log.find("Line " + number.ToStdString())) << c.program << log;
        EXPECT_EQ(std::string::npos, log.find("Line " + before.ToStdString())) << c.program << log;
    }
}

TEST_F(GenerationPageTest, DriverLetsGoOfThePaneWithTheFrame)
{
    ASSERT_NE(nullptr, Page());
    gpTheFrame->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(nullptr, TamselGenerator::Get()->Pane());
    EXPECT_TRUE(TamselGenerator::Get()->RunGeneration(true)); // no pane: nothing to show
}

} // namespace
