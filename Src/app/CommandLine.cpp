#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "widgets/ReadOnlyGrid.h"

#include <algorithm>
#include <wx/grid.h>
#include <wx/log.h>

CommandLine* gpCommandLine = nullptr;

namespace {
constexpr int kGridId = 2201;
constexpr int kValueColumnWidth = 150;
} // namespace

CommandLine::CommandLine()
{
    RegisterPage(this);
    mPageName = "CommandLinePage";
}

CommandLine::~CommandLine()
{
    if (gpCommandLine == this)
        gpCommandLine = nullptr;
}

CommandLine* CommandLine::Get()
{
    if (!gpCommandLine) {
        gpCommandLine = new CommandLine;
        TheCommandLineStore(); // parses the command line and reads the host's VLNV
    }
    return gpCommandLine;
}

wxString CommandLine::Param(const wxString& key)
{
    Get();
    return TheCommandLineStore().Param(key);
}

void CommandLine::SetParam(const wxString& key, const wxString& value)
{
    Get();
    TheCommandLineStore().SetParam(key, value);
}

bool CommandLine::IsGeneratorMode()
{
    Get();
    return TheCommandLineStore().IsGeneratorMode();
}

bool CommandLine::IsValidatorMode()
{
    Get();
    return TheCommandLineStore().IsValidatorMode();
}

bool CommandLine::IsUnattended()
{
    Get();
    return TheCommandLineStore().IsUnattended();
}

bool CommandLine::IsVhdl()
{
    Get();
    return TheCommandLineStore().IsVhdl();
}

bool CommandLine::HasHostUrl()
{
    Get();
    return TheCommandLineStore().HasHostUrl();
}

const CommandLineStore& CommandLine::Store()
{
    Get();
    return TheCommandLineStore();
}

void CommandLine::BuildPage(GuiBuilder& S)
{
    S.StartBookPage("CLI", this);
    S.StartStatic("Data", 1);
    S.Id(kGridId).AddGrid(mpGrid);
    S.EndStatic();
    S.EndBookPage();
    if (!mpGrid || mpGrid->GetTable())
        return; // filled the first time only
    const CommandLineStore& store = TheCommandLineStore();
    const int rows = static_cast<int>(store.Keys().size());
    mpGrid->CreateGrid(rows, 2);
    // It shows the run parameters as the run took them; nothing reads it back.
    MakeReadOnlyGrid(mpGrid);
    mpGrid->SetColLabelValue(0, "Key");
    mpGrid->SetColLabelValue(1, "Value");
    mpGrid->SetColSize(1, kValueColumnWidth);
    for (int row = 0; row < rows; ++row) {
        mpGrid->SetRowLabelValue(row, wxString::Format("%3i", row));
        mpGrid->SetCellValue(row, 0, store.Keys()[row]);
        mpGrid->SetCellValue(row, 1, store.Values()[row]);
    }
    // The key column fits its longest key in the grid's font, and keeps the grid's own
    // width where that is more.
    const int keyWidth = mpGrid->GetColSize(0);
    mpGrid->AutoSizeColumn(0, false);
    mpGrid->SetColSize(0, std::max(keyWidth, mpGrid->GetColSize(0)));
    if (rows > 0)
        mpGrid->SetGridCursor(0, 0);
}

void LogArguments()
{
    const wxArrayString args = ProgramArguments();
    wxLogDebug("Argc was %i", static_cast<int>(args.size()));
    for (size_t i = 0; i < args.size(); ++i)
        wxLogDebug("Arg[%i]: %s", static_cast<int>(i), args[i]);
}

void CommandLineStep(TheFrame* frame, int step)
{
    switch (step) {
    case 1:
        frame->AddCommand("Log: Command Line", LogArguments);
        break;
    case 3:
        if (frame->mpBuilder)
            CommandLine::Get()->BuildPage(*frame->mpBuilder);
        break;
    case 6:
        if (CommandLine::IsGeneratorMode()) {
            wxLogDebug("Generator Mode");
            frame->mbShow = false;
        }
        if (CommandLine::IsValidatorMode()) {
            wxLogDebug("Validator Mode");
            frame->mbShow = false;
        }
        break;
    case 7:
        // A validator run ends itself once the host's values are loaded (earlier hooks at
        // this step): it destroys the frame and reports the verdict as its exit code. A
        // generator run has ended already, and so has a run whose host could not be reached.
        if (CommandLine::IsValidatorMode() && !CommandLine::IsGeneratorMode() && !frame->mbRunEnded) {
            const bool valid =
                frame->mpValidityCheck ? frame->mpValidityCheck() : RegisteredPagesValid();
            frame->EndRun(valid ? kExitDone : kExitFailed);
        }
        break;
    default:
        break;
    }
}
