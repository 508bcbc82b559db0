// The start-up body and the exit code it leaves, in each run mode.
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/MessageBoxHook.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
bool gbValid = true;
bool AnswerValidity()
{
    return gbValid;
}
// Stands in for the core-parameter page's hook: installs the validity verdict.
void InstallValidity(TheFrame* frame, int step)
{
    if (step == 6)
        frame->mpValidityCheck = AnswerValidity;
}
} // namespace

TEST(TheApp, StartUpLeavesTheExitCodeOfItsRun)
{
    struct Case {
        const char* exe;
        const char* phase;
        bool valid;
        int exitCode;
        bool frameStays;
    };
    const Case cases[] = {
        {"/opt/tamsel/Tamsel", "", true, kExitDone, true},
        {"/opt/tamsel/Tamsel", "Generator", true, kExitDone, false},
        {"/opt/tamsel/TamselValidator", "", true, kExitDone, false},
        // the verdict given during start-up survives it
        {"/opt/tamsel/TamselValidator", "", false, kExitFailed, false},
    };
    CommandLineStore& store = TheCommandLineStore();
    const wxString oldExe = store.Param("Exe:");
    const wxString oldPhase = store.Param("GeneratorPhase");
    const wxString oldWork = store.Param("WorkDirectory");
    TempFolder folder; // the generator run writes its files there, not where the test started
    store.SetParam("WorkDirectory", folder.Path() + "/");
    ModuleStepHook saved[kModuleStepHookCount];
    std::copy(std::begin(gModuleStepHooks), std::end(gModuleStepHooks), saved);
    gModuleStepHooks[2] = InstallValidity; // where the core-parameter page's hook stands

    for (const Case& c : cases) {
        store.SetParam("Exe:", c.exe);
        store.SetParam("GeneratorPhase", c.phase);
        gbValid = c.valid;
        const MessageBoxHandler oldBox = SetMessageBoxHandler(nullptr);
        wxAppConsole* const testApp = wxApp::GetInstance();
        {
            TheApp app; // the toolkit stays with the test's application object
            wxApp::SetInstance(testApp);
            EXPECT_TRUE(app.OnInit());
            EXPECT_FALSE(app.mbStartUpFailed);
        }
        wxApp::SetInstance(testApp);
        InstallFailingAssertHandler(); // start-up installed the program's own
        const MessageBoxHandler installed = SetMessageBoxHandler(oldBox);
        // only an interactive run gets the real box
        EXPECT_EQ(c.frameStays, installed != WriteMessageToStderr) << c.exe << c.phase;
        EXPECT_EQ(c.exitCode, RunExitStatus()) << c.exe << c.phase << c.valid;
        wxTheApp->ProcessIdle();
        EXPECT_EQ(c.frameStays, gpTheFrame != nullptr) << c.exe << c.phase;
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }
    std::copy(std::begin(saved), std::end(saved), gModuleStepHooks);
    store.SetParam("Exe:", oldExe);
    store.SetParam("GeneratorPhase", oldPhase);
    store.SetParam("WorkDirectory", oldWork);
}
