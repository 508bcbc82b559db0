#include "tamsel/TamselExtPageRules.h"

#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/Latin1.h"
#include "framework/PageRegistry.h"
#include "framework/ScriptEngine.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "tamsel/UniqueName.h"
#include "tamsel/ValidationRules.h"
#include "widgets/ExtMessageBox.h"

#include <cstdio>
#include <wx/defs.h>

void TamselExtPage::DoValidations()
{
    // An option without a value, or a number on the command line that is none, has no mark
    // either: it counts as a hidden value's does.
    const wxString commandLineProblem = CommandLine::ValueProblem();
    SetUnmarkedValidation(commandLineProblem.empty(), commandLineProblem);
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
    steps.mAskInvalidConfig = ShowInvalidConfigBox;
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
    const wxString problem = UniqueNameProblem(&CommandLine::Param, CommandLine::IsVhdl());
    if (problem.empty())
        return ConfigurationValid();
    std::fprintf(stderr, "%s\n", WxToLatin1(problem).c_str());
    return false;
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
