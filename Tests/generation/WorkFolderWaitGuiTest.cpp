// The window while a "Log: Generate" command waits for its work folder, under real input
// through the display server (xdotool): the Generation page comes into view and keeps
// painting, a command chosen during the wait is refused there and never runs afterwards, and
// Cancel during the wait gives it up, writes nothing and closes the window. The wait used to
// run without the event loop: the window froze, and what was chosen meanwhile ran after it (a
// second generation, or the window closed just after the first).
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/FolderLock.h"
#include "framework/Latin1.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator_page.h"
#include "tamsel/TamselPage.h"
#include "widgets/BookControls.h"
#include "widgets/ExtHtmlWindow.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/menu.h>

namespace {

// Real input: xdotool with the arguments, in the background, since the keys it sends after
// the first go to a menu that this process opens meanwhile.
void Input(const std::string& arguments)
{
    EXPECT_EQ(0, std::system(("xdotool " + arguments + " >/dev/null 2>&1 &").c_str())) << arguments;
}

// The keys that choose the "&Test" command with the label from the menu bar.
std::string TestCommandKeys(const wxString& label)
{
    wxMenuBar* bar = gpTheFrame->GetMenuBar();
    const wxMenu* test = bar->GetMenu(static_cast<size_t>(bar->FindMenu("&Test")));
    std::string keys = "key --delay 60 alt+t";
    for (const wxMenuItem* item : test->GetMenuItems()) {
        if (item->GetItemLabelText() == label)
            return keys + " Return";
        keys += " Down"; // the menu opens on its first command
    }
    ADD_FAILURE() << "no command " << label;
    return keys;
}

// Stands in for the Generation page as the driver's pane: counts the runs, notes the page in
// view as a wait begins and the pane's paints during the wait, and acts at each turn of a wait.
class WaitWatch : public GenerationPane
{
public:
    explicit WaitWatch(TamselGeneratorPage* page)
        : mpPage(page), mPaints([page](const wxWindow* window) { return window == page->mpProgressPane; })
    {
        TamselGenerator::Get()->SetPane(this);
    }
    ~WaitWatch() override { TamselGenerator::Get()->SetPane(gpTheFrame ? mpPage : nullptr); } // the page goes with the frame
    void SetPageKeepView(const wxString& html) override
    {
        if (html.StartsWith("Starting Generating"))
            ++miRuns;
        mpPage->SetPageKeepView(html);
    }
    void AppendToPageKeepView(const wxString& html) override { mpPage->AppendToPageKeepView(html); }
    void WaitBegins(const wxString& line) override
    {
        mpPage->WaitBegins(line);
        ExtNotebook* book = gpTheFrame->mpPageBook;
        mbPageInView = book->GetPage(static_cast<size_t>(book->GetSelection())) == mpPage;
        miPaintsBefore = mPaints.miPaints;
        mWaitStart = std::chrono::steady_clock::now();
    }
    bool GoOnWaiting() override
    {
        if (mOnTurn)
            mOnTurn(std::chrono::steady_clock::now() - mWaitStart);
        return mpPage->GoOnWaiting();
    }
    void WaitEnds() override
    {
        miPaintsDuring = mPaints.miPaints - miPaintsBefore;
        mpPage->WaitEnds();
    }
    wxString Shown() const { return mpPage->mpProgressPane->ToText(); }

    TamselGeneratorPage* mpPage;
    PaintCounter mPaints;
    int miRuns = 0;
    bool mbPageInView = false;
    int miPaintsBefore = 0;
    int miPaintsDuring = -1;
    std::chrono::steady_clock::time_point mWaitStart;
    std::function<void(std::chrono::steady_clock::duration waited)> mOnTurn;
};

class WorkFolderWait : public testing::Test
{
protected:
    void SetUp() override { Open(); }
    // The frame on screen with the keyboard focus and another page than the Generation page
    // in view, the work folder held by another run, a wait of 20 s.
    void Open()
    {
        TheCommandLineStore().SetParam("WorkDirectory", mFolder.Path() + "/");
        TheCommandLineStore().SetParam("UniqueName", "g_");
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone);
        ASSERT_TRUE(WaitUntilOnScreen(gpTheFrame));
        gpTheFrame->Raise(); // the keys go to it
        ASSERT_TRUE(WaitUntil([] { return gpTheFrame->IsActive(); }, 5000));
        mpPage = dynamic_cast<TamselGeneratorPage*>(TamselGenerator::Get()->Pane());
        ASSERT_NE(nullptr, mpPage);
        // Another page in view: the wait must bring its own.
        ExtNotebook* book = gpTheFrame->mpPageBook;
        book->SetSelection(static_cast<size_t>(book->FindPage(gTamselPage)));
        wxString error;
        ASSERT_EQ(FolderLock::Outcome::Locked, mOther.Lock(mFolder.Path(), {}, error)) << error;
        TamselGenerator::Get()->SetWorkFolderWait(std::chrono::seconds(20));
    }
    void TearDown() override
    {
        TamselGenerator::Get()->SetWorkFolderWait(kWorkFolderWait);
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
        TheCommandLineStore().SetParam("WorkDirectory", "");
    }

    TempFolder mFolder;
    FolderLock mOther; // another run writing into the folder
    TamselGeneratorPage* mpPage = nullptr;
};

TEST_F(WorkFolderWait, ACommandChosenDuringTheWaitIsRefusedAndNeverRuns)
{
    WaitWatch watch(mpPage);
    const wxString refused = "\"Log: Generate Vhdl\" is not run while this run waits for the work folder.";
    bool chosen = false;
    watch.mOnTurn = [&](std::chrono::steady_clock::duration waited) {
        if (!chosen) {
            chosen = true;
            Input(TestCommandKeys("Log: Generate Vhdl"));
        } else if (watch.Shown().Contains(refused) || waited > std::chrono::seconds(10)) {
            mOther.Release(); // the other run ends: this one writes
        }
    };
    Input(TestCommandKeys("Log: Generate Vhdl"));
    ASSERT_TRUE(WaitUntil([&] { return wxFileExists(mFolder.File("g_Mem.c")); }, 30000)) << watch.Shown();
    wxYield(); // anything still queued would run now

    EXPECT_TRUE(chosen);
    EXPECT_EQ(1, watch.miRuns) << watch.Shown();
    const wxString shown = watch.Shown();
    EXPECT_TRUE(shown.Contains(refused)) << shown;
    EXPECT_GT(shown.find("...writing coreparameters_tgi.vhd done"), shown.find(refused)) << shown;
    EXPECT_TRUE(watch.mbPageInView);
    EXPECT_GT(watch.miPaintsDuring, 0) << "the pane was not painted while the run waited";
    EXPECT_TRUE(gpTheFrame->mpPageBook->IsEnabled()) << "the pages take input again";
    EXPECT_EQ(kExitDone, RunExitStatus());
}

// Cancel, clicked, or the window closed (as the window manager's close button asks it),
// during the wait.
TEST_F(WorkFolderWait, CancelOrCloseDuringTheWaitGivesItUpWritesNothingAndClosesTheWindow)
{
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "Cancel" : "closed");
        if (!gpTheFrame)
            Open();
        WaitWatch watch(mpPage);
        wxWindow* cancel = gpTheFrame->FindWindow(wxID_CANCEL);
        ASSERT_NE(nullptr, cancel);
        const wxRect button = cancel->GetScreenRect();
        bool done = false;
        watch.mOnTurn = [&](std::chrono::steady_clock::duration waited) {
            if (!done) {
                done = true;
                if (click)
                    Input("mousemove " + std::to_string(button.x + button.width / 2) + " " +
                          std::to_string(button.y + button.height / 2) + " click 1");
                else
                    gpTheFrame->Close();
            } else if (waited > std::chrono::seconds(10)) {
                mOther.Release(); // the click missed: the test ends all the same
            }
        };
        GenerateVhdl();
        EXPECT_TRUE(done);
        EXPECT_TRUE(watch.Shown().Contains("the wait for the work folder \"" + mFolder.Path() +
                                           "/\" was given up: nothing was written."))
            << watch.Shown();
        EXPECT_TRUE(FolderContents(WxToLatin1(mFolder.Path())).empty());
        EXPECT_EQ(1, watch.miRuns);
        // The window goes once the command has ended, as Cancel makes it go.
        ASSERT_TRUE(WaitUntil([] { return gpTheFrame == nullptr; }, 5000));
        EXPECT_EQ(kExitFailed, RunExitStatus());
    }
}

} // namespace
