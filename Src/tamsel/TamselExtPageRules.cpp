#include "tamsel/TamselExtPageRules.h"

#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/Latin1.h"
#include "framework/PageRegistry.h"
#include "framework/ScriptEngine.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselGenerator.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "tamsel/ValidationRules.h"
#include "widgets/ExtMessageBox.h"

#include <cstdio>
#include <wx/defs.h>

void TamselExtPage::DoValidations()
{
    // An option that refuses the run or leaves the configuration invalid for want of a value,
    // or a number on the command line that is none, has no mark either: it counts as a hidden
    // value's does.
    const CommandLineStore& commandLine = CommandLine::Store();
    for (const wxString& problem : {commandLine.Refusal(), commandLine.ValueProblem()})
        SetUnmarkedValidation(problem.empty(), problem);
    TamselPage::DoValidations();
    // The rules read the program's "$Uses" and "$Min" variables: bring them up to date.
    if (gnValidationPhase == 0 && gTamselProgramPage)
        gTamselProgramPage->ShowAnalysis();
    mValidationScript = ValidationScript(CommandLine::Param("Family"));
    gScriptEngine.Run(this);
    if (gTamselProgramPage)
        gTamselProgramPage->BasePage::DoValidations();
}

void TamselExtPage::DataWidthNote()
{
    if (DataWidthNoteDue(miMAX_NVMDWIDTH, miAPB_DWIDTH, miINSMODE, miIMEM_APB_ACCESS))
        ShowMessageBoxWithDetail(wxString(), "Note:", DataWidthNoteText(), wxOK, nullptr);
}

namespace
{
CloseCheckSteps PageCloseCheckSteps()
{
    CloseCheckSteps steps;
    steps.mRefreshProgram = [] {
        if (gTamselProgramPage)
            gTamselProgramPage->RefreshProgram(true);
        else
            gTamselPage->UpdateAll();
    };
    steps.mValidateCorePage = [] {
        gTamselPage->DoValidations();
        return gnValidationFailures;
    };
    steps.mIsProgramValid = [] { return !gTamselProgramPage || gTamselProgramPage->IsProgramValid(); };
    steps.mAskInvalidConfig = [] {
        // What the pages cannot mark, a character in the program that no host can store
        // (its line is marked, but OK's refusal to write it must say why), and the options
        // that count as not given.
        wxArrayString reasons = gTamselPage->UnmarkedFailures();
        if (gTamselProgramPage)
            if (const wxString uncarried = gTamselProgramPage->UncarriedCharacterReason(); !uncarried.empty())
                reasons.Add(uncarried);
        WX_APPEND_ARRAY(reasons, CommandLine::Store().NoValueNotes());
        return ShowInvalidConfigBox(reasons);
    };
    steps.mDataWidthNote = [] {
        if (auto* page = dynamic_cast<TamselExtPage*>(gTamselPage))
            page->DataWidthNote();
    };
    steps.mGuiToTgi = WriteBackToHost;
    return steps;
}
} // namespace

bool ConfirmClose()
{
    return !gTamselPage || ConfirmCloseWith(PageCloseCheckSteps());
}

bool ConfigurationValid()
{
    if (!gTamselPage)
        return RegisteredPagesValid();
    CloseCheckSteps steps = PageCloseCheckSteps();
    steps.mRefreshProgram();
    return steps.mValidateCorePage() == 0 && steps.mIsProgramValid();
}

bool ValidatorVerdict()
{
    const wxString refusal = TamselGenerator::Get()->Refusal(CommandLine::IsVhdl());
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s\n", WxToLatin1(refusal).c_str());
        return false;
    }
    // An option whose want of a value leaves the configuration invalid is told, as a
    // generator run tells it with its verdict.
    const wxString noValue = CommandLine::Store().NoValueProblem();
    if (!noValue.empty())
        std::fprintf(stderr, "%s\n", WxToLatin1(noValue).c_str());
    return ConfigurationValid();
}

void SetHostToolMode()
{
    if (gpTheFrame)
    {
        gpTheFrame->RemovePage(4);
        gpTheFrame->RemovePage(3);
        gpTheFrame->RemoveMenuBar();
    }
    if (gTamselPage)
        gTamselPage->UpdateAll();
}
