// The main frame: the step broadcast, menus and command ids, the page book, and the exit
// code of every way the frame ends, driven by real button and close events.
#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "framework/HelpTopicHook.h"
#include "support/TestSupport.h"
#include "widgets/BookControls.h"

#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>

namespace {
// What a recording hook saw at one call.
struct Call {
    // Which recorder was called: the N of Recorder<N>, which is also the hook's slot in
    // gModuleStepHooks.
    int hook;
    int step;
    // Whether gpTheFrame was already set when the hook ran.
    bool frameGlobalSet;
    // Whether the frame still had its builder when the hook ran.
    bool builderSet;
};
// Every recorder call in the order it happened; TearDown clears it so each test starts with none.
std::vector<Call> gCalls;
// It runs after the call is recorded, once per step, so a test can act on the frame at a chosen
// step.
void (*gExtra)(TheFrame*, int) = nullptr; // run by the first recording hook

// One function per slot, so the record can tell the slots apart. Only the slot-0 recorder runs
// gExtra, so gExtra sees every step exactly once.
template <int N>
void Recorder(TheFrame* frame, int step)
{
    // A frame under construction is reached only through the argument, so the builder is read from
    // frame and the global is only tested for null.
    gCalls.push_back({N, step, gpTheFrame != nullptr, frame->mpBuilder != nullptr});
    if (N == 0 && gExtra)
        gExtra(frame, step);
}

// Every test builds the one global frame; the fixture puts back the real hooks and removes any
// frame a test left, even after a failed ASSERT.
class FrameTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The real hooks are restored first, so they are in place when any frame still left is
        // destroyed.
        RestoreHooks();
        DeleteFrame();
        gExtra = nullptr;
        gCalls.clear();
    }

    // The real hooks are saved before they are overwritten, and mbSwapped records that there is
    // something to put back.
    void UseRecordingHooks()
    {
        // Copies whatever hooks are in place now; a second call without RestoreHooks would save
        // the recorders instead.
        std::copy(std::begin(gModuleStepHooks), std::end(gModuleStepHooks), mSaved);
        mbSwapped = true;
        const ModuleStepHook recorders[kModuleStepHookCount] = {
            Recorder<0>, Recorder<1>, Recorder<2>, Recorder<3>, Recorder<4>,
            Recorder<5>, Recorder<6>, Recorder<7>, Recorder<8>};
        std::copy(std::begin(recorders), std::end(recorders), gModuleStepHooks);
    }
    void RestoreHooks()
    {
        // Only after a swap, so calling it twice, or without a swap, leaves the table alone.
        if (mbSwapped)
            std::copy(std::begin(mSaved), std::end(mSaved), gModuleStepHooks);
        mbSwapped = false;
    }

    TheFrame* Start()
    {
        // As the start-up body does: the code stays kExitStartUpFailed unless something sets it,
        // which the generator test relies on.
        SetRunExitStatus(kExitStartUpFailed);
        CreateMainFrame();
        SetRunExitStatus(kExitDone); // as after a successful start-up
        // Null when the frame could not be created.
        return gpTheFrame;
    }
    // Runs the idle time at which destroyed frames are deleted; true when it is gone.
    bool FrameGone()
    {
        // Destroy only schedules the deletion; deleting the frame at idle time is what clears
        // gpTheFrame.
        wxTheApp->ProcessIdle();
        return gpTheFrame == nullptr;
    }
    void DeleteFrame()
    {
        // A refused close or a test that keeps its frame leaves it in place, and the next Start
        // needs it gone.
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }
    // Sends the event through the source's own handler, so it passes up from the button to the
    // frame just as a real click would.
    void Click(int id)
    {
        wxWindow* source = gpTheFrame->FindWindow(id);
        if (!source)
            source = gpTheFrame->mpPageBook; // Exit has no button of its own: a child sends it
        wxCommandEvent click(wxEVT_BUTTON, id);
        // The frame's handlers can then tell which window sent the command.
        click.SetEventObject(source);
        source->GetEventHandler()->ProcessEvent(click);
    }

    // The real hooks, valid only while mbSwapped is true.
    ModuleStepHook mSaved[kModuleStepHookCount] = {};
    bool mbSwapped = false;
};

// The commands and pages that all hooks together contribute, in their order.
const std::vector<std::pair<wxString, wxString>> kAllCommands = {
    {"&Test", "Do: Set Ferrovin Mode"}, {"&Test", "--: Wrap Tms"},
    {"&Test", "Do: Initialise Tgi"},    {"&Test", "Do: Gui To Tgi"},
    {"&Test", "Do: Tgi To Gui"},        {"&Test", "Do: Gen Cxf"},
    {"&Test", "Do: Stringify"},         {"&Test", "Do: Acm Testing"},
    {"&Test", "Log: Generate Vhdl"},    {"&Test", "Log: Generate Verilog"},
    {"&Test", "Log: Gui To Strings"},   {"&Test", "Log: Tgi Data"},
    {"&Test", "Log: Command Line"},     {"&Help", "Help"},
    {"&Help", "About"}};
// The CLI page stands last, at index 4, where the page test looks for gpCommandLine.
const std::vector<wxString> kAllPages = {"Parameters", "Program", "Analysis", "Generation", "CLI"};
} // namespace

// Other tests depend on these slots: TheAppTest replaces slot 2, the core-parameter page's hook,
// and the validator test puts CommandLineStep back at kModuleStepHookCount - 2, which is slot 7.
TEST_F(FrameTest, TheHooksStandInTheirFixedOrder)
{
    const ModuleStepHook expected[kModuleStepHookCount] = {
        AboutDialogStep,     GenInterfaceStep,  TamselExtPageStep,
        TamselProgramPageStep, TamselGeneratorStep, ValuesFileStep,
        TgiClientTestImplStep, CommandLineStep,  ShuttleTgiStep};
    for (int i = 0; i < kModuleStepHookCount; ++i)
        EXPECT_EQ(expected[i], gModuleStepHooks[i]) << i;
}

TEST_F(FrameTest, EveryStepReachesEveryHookInOrder)
{
    UseRecordingHooks();
    Start();
    ASSERT_NE(nullptr, gpTheFrame);
    // The frame is deleted before the record is checked, so the record also holds the calls made
    // after building.
    gpTheFrame->Destroy();
    ASSERT_TRUE(FrameGone());

    const int steps[] = {4, 0, 1, 2, 3, 6, 7, 5};
    // Eight steps, each reaching every hook; with the nine hooks listed above that is 72 calls.
    ASSERT_EQ(8u * kModuleStepHookCount, gCalls.size());
    size_t n = 0;
    for (int step : steps) {
        // Steps 4, 0, 1, 2 and 3 run while the frame builds, with its builder set and the global
        // still null; steps 6, 7 and 5 run afterwards, with the global set and the builder gone.
        const bool building = step != 6 && step != 7 && step != 5;
        for (int hook = 0; hook < kModuleStepHookCount; ++hook, ++n) {
            EXPECT_EQ(hook, gCalls[n].hook) << n;
            EXPECT_EQ(step, gCalls[n].step) << n;
            // while the frame builds itself only the argument reaches it
            EXPECT_EQ(!building, gCalls[n].frameGlobalSet) << "step " << step;
            EXPECT_EQ(building, gCalls[n].builderSet) << "step " << step;
        }
    }
}

TEST_F(FrameTest, AHookThatClearsTheShowFlagKeepsTheFrameHidden)
{
    UseRecordingHooks();
    // Run by the slot-0 recorder, so the flag is cleared before any later hook sees step 6.
    gExtra = [](TheFrame* frame, int step) {
        if (step == 6)
            frame->mbShow = false;
    };
    Start();
    EXPECT_FALSE(gpTheFrame->IsShown());
    EXPECT_EQ(7, gCalls.back().step); // step 7 follows all the same
    // A hidden frame still becomes the application's top window.
    EXPECT_EQ(wxTheApp->GetTopWindow(), gpTheFrame);
}

TEST_F(FrameTest, MenusAndCommandIdsFollowTheHooks)
{
    Start();
    wxMenuBar* bar = gpTheFrame->GetMenuBar();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(3u, bar->GetMenuCount());
    EXPECT_EQ("&File", bar->GetMenuLabel(0));
    EXPECT_EQ("&Test", bar->GetMenuLabel(1));
    EXPECT_EQ("&Help", bar->GetMenuLabel(2));
    // The File menu holds no items; every command goes to Test or Help.
    EXPECT_EQ(0u, bar->GetMenu(0)->GetMenuItemCount());

    // Every command of the table, in its order, numbered from 1234 across the menus.
    std::vector<std::pair<wxString, wxString>> present;
    std::vector<int> ids;
    // Skips File (menu 0) and reads Test and Help in bar order.
    for (size_t m = 1; m < 3; ++m)
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            present.emplace_back(bar->GetMenuLabel(m), item->GetItemLabelText());
            ids.push_back(item->GetId());
        }
    EXPECT_EQ(kAllCommands, present);
    std::vector<int> expectedIds(kAllCommands.size());
    // With the table's 15 commands the ids run from 1234 to 1248, so the next free id is 1249.
    std::iota(expectedIds.begin(), expectedIds.end(), 1234);
    EXPECT_EQ(expectedIds, ids);
    EXPECT_EQ(1234 + static_cast<int>(kAllCommands.size()), gpTheFrame->mnNextCommandId);
}

TEST_F(FrameTest, PagesStandInTheirOrderAndTheCliPageShowsTheStore)
{
    Start();
    ExtNotebook* book = gpTheFrame->mpPageBook;
    ASSERT_NE(nullptr, book);
    std::vector<wxString> titles;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        titles.push_back(book->GetPageText(i));
    ASSERT_EQ(kAllPages, titles);

    ASSERT_NE(nullptr, gpCommandLine);
    EXPECT_EQ(book->GetPage(4), gpCommandLine);
    wxGrid* grid = gpCommandLine->mpGrid;
    ASSERT_NE(nullptr, grid);
    const CommandLineStore& store = TheCommandLineStore();
    ASSERT_EQ(static_cast<int>(store.Keys().size()), grid->GetNumberRows());
    EXPECT_EQ("Key", grid->GetColLabelValue(0));
    EXPECT_EQ("Value", grid->GetColLabelValue(1));
    // Row labels are padded to three characters.
    EXPECT_EQ("  0", grid->GetRowLabelValue(0));
    EXPECT_EQ("Exe:", grid->GetCellValue(0, 0));
    // The value column follows the store's values in the same order as its keys.
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        EXPECT_EQ(store.Values()[row], grid->GetCellValue(row, 1)) << row;

    // The key column shows every key whole, as the grid's own renderer measures it.
    EXPECT_NE(wxNOT_FOUND, store.Keys().Index("UniqueName"));
    wxClientDC dc(grid->GetGridWindow());
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        // Both the attribute and the renderer come back with a reference held, which the DecRef
        // calls below release.
        wxGridCellAttr* attr = grid->GetOrCreateCellAttr(row, 0);
        wxGridCellRenderer* renderer = attr->GetRenderer(grid, row, 0);
        // The renderer's best width for the key has to fit in the key column; the "UniqueName" key
        // checked above is one of those measured.
        EXPECT_LE(renderer->GetBestSize(*grid, *attr, dc, row, 0).x, grid->GetColSize(0))
            << grid->GetCellValue(row, 0);
        renderer->DecRef();
        attr->DecRef();
    }
}

TEST_F(FrameTest, TheFrameFitsItsContentAtLeast460Wide)
{
    Start();
    EXPECT_GE(gpTheFrame->GetSize().x, 460);
    // The minimum width is exactly 460, while the frame's size may be larger when its content
    // needs it.
    EXPECT_EQ(460, gpTheFrame->GetMinSize().x);
    EXPECT_EQ("Tamsel", gpTheFrame->GetTitle());
    EXPECT_TRUE(gpTheFrame->IsShown());
    EXPECT_NE(nullptr, gpTheFrame->FindWindow(wxID_OK));
    EXPECT_NE(nullptr, gpTheFrame->FindWindow(wxID_CANCEL));
}

TEST_F(FrameTest, TheHelpDisplayTellsWhetherItShowsTheProgramsText)
{
    Start();
    EXPECT_FALSE(HelpShowsProgramText());
    gpTheFrame->SetHelpText("<b>Width</b>");
    EXPECT_TRUE(HelpShowsProgramText());
    gpTheFrame->ShowHelp("Parameters"); // a topic replaces it
    EXPECT_FALSE(HelpShowsProgramText());
    gpTheFrame->AppendHelpText(" more");
    EXPECT_TRUE(HelpShowsProgramText());
    DeleteFrame();
    // Once the frame is gone, the program's text no longer counts as shown.
    EXPECT_FALSE(HelpShowsProgramText());
}

namespace {
// How many times the close check ran in the current case.
int gnChecks = 0;
// The close check's answer; true lets the frame end.
bool gbCheckAnswer = true;
bool CountingCheck()
{
    ++gnChecks;
    return gbCheckAnswer;
}
} // namespace

TEST_F(FrameTest, TheWayTheFrameEndsGivesTheExitCode)
{
    enum Check { none, agrees, refuses };
    struct Case {
        const char* name;
        int action; // a button id, or 0 for closing the window
        Check check;
        bool ends;
        int exitCode;
        int checks;
    };
    // OK and Exit ask the check once, and a refusal keeps the frame with kExitDone as Start left
    // it. Cancel and closing the window never ask, and they end with kExitFailed even when the
    // check would refuse.
    const Case cases[] = {
        {"OK", wxID_OK, none, true, kExitDone, 0},
        {"OK, check agrees", wxID_OK, agrees, true, kExitDone, 1},
        {"OK, check refuses", wxID_OK, refuses, false, kExitDone, 1},
        {"Exit", wxID_EXIT, none, true, kExitDone, 0},
        {"Exit, check agrees", wxID_EXIT, agrees, true, kExitDone, 1},
        {"Exit, check refuses", wxID_EXIT, refuses, false, kExitDone, 1},
        {"Cancel", wxID_CANCEL, none, true, kExitFailed, 0},
        {"Cancel, check refuses", wxID_CANCEL, refuses, true, kExitFailed, 0},
        {"close", 0, none, true, kExitFailed, 0},
        {"close, check refuses", 0, refuses, true, kExitFailed, 0},
    };
    for (const Case& c : cases) {
        Start();
        gnChecks = 0;
        // True only in the agrees cases; in the none cases no check is installed at all.
        gbCheckAnswer = c.check == agrees;
        gpTheFrame->mpCloseCheck = c.check == none ? nullptr : CountingCheck;
        if (c.action)
            Click(c.action);
        else
            gpTheFrame->Close();
        EXPECT_EQ(c.ends, FrameGone()) << c.name;
        EXPECT_EQ(c.exitCode, RunExitStatus()) << c.name;
        EXPECT_EQ(c.checks, gnChecks) << c.name;
        // Removes the frame a refused case keeps, before the next Start builds a new one.
        DeleteFrame();
    }
}

TEST_F(FrameTest, ARefusedOkLeavesTheFrameForALaterCancel)
{
    Start();
    gbCheckAnswer = false;
    gpTheFrame->mpCloseCheck = CountingCheck;
    Click(wxID_OK);
    ASSERT_FALSE(FrameGone());
    // The refusal leaves the exit code as Start set it.
    EXPECT_EQ(kExitDone, RunExitStatus());
    Click(wxID_CANCEL);
    EXPECT_TRUE(FrameGone());
    EXPECT_EQ(kExitFailed, RunExitStatus());
}

namespace {
// How many times CountCommand ran.
int gnCommandRuns = 0;
void CountCommand()
{
    ++gnCommandRuns;
}
} // namespace

TEST_F(FrameTest, CommandsRunTheirHandlersAndTheTableIsBounded)
{
    UseRecordingHooks();
    gExtra = [](TheFrame* frame, int step) {
        if (step != 1)
            return;
        // Three more than the table holds. Only the recorders are installed, so the Test menu
        // holds nothing but these commands.
        for (int i = 0; i < kMaxCommands + 3; ++i)
            frame->AddCommand(wxString::Format("Command %i", i), CountCommand);
    };
    Start();
    wxMenu* test = gpTheFrame->mpTestMenu;
    ASSERT_EQ(static_cast<size_t>(kMaxCommands), test->GetMenuItemCount());
    EXPECT_EQ(1234 + kMaxCommands - 1, test->FindItemByPosition(kMaxCommands - 1)->GetId());
    // The three commands beyond the table take no id, so the next id stops at 1234 + kMaxCommands.
    EXPECT_EQ(1234 + kMaxCommands, gpTheFrame->mnNextCommandId);

    gnCommandRuns = 0;
    // The first and last ids of the table run their handler. The id just past the table and the id
    // just below 1234 run nothing, so two runs are expected.
    for (int id : {1234, 1234 + kMaxCommands - 1, 1234 + kMaxCommands, 1233}) {
        wxCommandEvent select(wxEVT_MENU, id);
        gpTheFrame->GetEventHandler()->ProcessEvent(select);
    }
    EXPECT_EQ(2, gnCommandRuns);
}

TEST_F(FrameTest, HostModeRemovesPagesAndTheMenuBar)
{
    Start();
    const size_t pages = gpTheFrame->mpPageBook->GetPageCount();
    // An index past the last page is ignored.
    gpTheFrame->RemovePage(static_cast<int>(pages) + 3); // beyond the book: nothing
    EXPECT_EQ(pages, gpTheFrame->mpPageBook->GetPageCount());
    wxWindow* last = gpTheFrame->mpPageBook->GetPage(pages - 1);
    gpTheFrame->RemovePage(static_cast<int>(pages) - 1);
    EXPECT_EQ(pages - 1, gpTheFrame->mpPageBook->GetPageCount());
    EXPECT_EQ(gpTheFrame->mpPageBook, last->GetParent()); // removed, not deleted
    gpTheFrame->RemoveMenuBar();
    EXPECT_EQ(nullptr, gpTheFrame->GetMenuBar());
}

namespace {
// Switches the run mode of the one store for a test, and back.
class ModeSwitch
{
public:
    // The old value is read before the new one is set, so the destructor can put it back even when
    // an ASSERT ends the test early.
    ModeSwitch(const wxString& key, const wxString& value)
        : mKey(key), mOld(TheCommandLineStore().Param(key))
    {
        TheCommandLineStore().SetParam(key, value);
    }
    ~ModeSwitch() { TheCommandLineStore().SetParam(mKey, mOld); }

private:
    // The store key that was switched.
    wxString mKey;
    // The key's value before the switch.
    wxString mOld;
};

// The verdict AnswerValidity gives, set by each case.
bool gbValid = true;
bool AnswerValidity()
{
    return gbValid;
}
} // namespace

TEST_F(FrameTest, AGeneratorRunEndsItselfHiddenWithExitCodeZero)
{
    TempFolder folder; // the run writes its files, and not where the test was started
    ModeSwitch work("WorkDirectory", folder.Path() + "/");
    ModeSwitch generator("GeneratorPhase", "Generator");
    SetRunExitStatus(kExitStartUpFailed);
    CreateMainFrame();
    ASSERT_NE(nullptr, gpTheFrame);
    // A generator run never shows its frame.
    EXPECT_FALSE(gpTheFrame->IsShown());
    // The run has destroyed its frame by itself, so one idle pass deletes it.
    EXPECT_TRUE(FrameGone());
    EXPECT_EQ(kExitStartUpFailed, RunExitStatus()); // the start-up body then sets kExitDone
}

TEST_F(FrameTest, AValidatorRunEndsItselfWithItsVerdict)
{
    // The Exe: value names the validator program, which makes this a validator run.
    ModeSwitch validator("Exe:", "/opt/tamsel/TamselValidator");
    struct Case {
        bool installCheck;
        bool valid;
        int exitCode;
    };
    // Without a check, or with a check that answers valid, the run ends with kExitDone; with a
    // check that answers invalid it ends with kExitFailed.
    for (const Case& c : {Case{false, true, kExitDone}, Case{true, true, kExitDone}, Case{true, false, kExitFailed}}) {
        // Called in every case, because RestoreHooks at the end of the previous case put the real
        // hooks back.
        UseRecordingHooks();
        gbValid = c.valid;
        gExtra = nullptr;
        if (c.installCheck)
            gExtra = [](TheFrame* frame, int step) {
                // Step 6 is where the core-parameter page's hook installs its check.
                if (step == 6)
                    frame->mpValidityCheck = AnswerValidity;
            };
        // the recorder stands in for the first hook; the real command-line hook ends the run
        gModuleStepHooks[kModuleStepHookCount - 2] = CommandLineStep;
        // Starting from kExitStartUpFailed shows that the run itself sets the code it ends with.
        SetRunExitStatus(kExitStartUpFailed);
        CreateMainFrame();
        ASSERT_NE(nullptr, gpTheFrame);
        EXPECT_FALSE(gpTheFrame->IsShown());
        EXPECT_TRUE(FrameGone());
        EXPECT_EQ(c.exitCode, RunExitStatus()) << c.installCheck << c.valid;
        // The next case then saves the real hooks again, not the recorders.
        RestoreHooks();
    }
}
