// The core-parameter page's module step hook: its developer command at step 1, the page at
// step 3 (measured by the analysis until step 5), and at step 6 the close check, a first
// validation and, under a host, the window stripped down for the host.
#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/GuiBuilder.h"
#include "framework/ModuleStep.h"
#include "framework/ScriptEngine.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselExtPageRules.h"
#include "tamsel/TamselPage.h"

namespace
{
// The page's rules read what the assembler and the analysis publish: the assembler's "$Uses"
// variables, and the analysis (which follows the assembler with its line generators) for the
// "$Min" ones. Wired once, before the first page needs it.
void ConnectAnalysisOnce()
{
    static bool sbConnected = false;
    if (sbConnected)
        return;
    sbConnected = true;
    gAssemblerMarkUp.SetScriptVariables(&gScriptEngine);
    gAssemblerAnalysis.Connect(gAssemblerMarkUp);
    gAssemblerAnalysis.SetCommandLine([](const wxString& key) { return CommandLine::Param(key); });
    gAssemblerAnalysis.SetScriptVariables(&gScriptEngine);
    gAssemblerAnalysis.SetAcmImageSource(AcmImageText);
}
} // namespace

void TamselExtPageStep(TheFrame* frame, int step)
{
    if (step == 1)
        frame->AddCommand("Do: Set Ferrovin Mode", SetHostToolMode);
    else if (step == 3 && frame->mpBuilder)
    {
        // The frame holds change events back (gbGuiReady) until its whole layout stands.
        ConnectAnalysisOnce();
        auto* page = new TamselExtPage;
        page->LayoutPage(*frame->mpBuilder);
        gAssemblerAnalysis.SetParameters(page); // the analysis measures this configuration
    }
    else if (step == 5)
        gAssemblerAnalysis.SetParameters(nullptr);
    else if (step == 6)
    {
        frame->mpCloseCheck = ConfirmClose;
        frame->mpValidityCheck = ValidatorVerdict;
        if (gTamselPage)
            gTamselPage->UpdateAll();
        if (!CommandLine::IsGeneratorMode() && CommandLine::HasHostUrl())
            SetHostToolMode();
    }
}
