#include "tamsel/HostActions_ui.h"

#include <wx/log.h>
#include <wx/utils.h>

#include "app/CommandLine.h"
#include "app/TheFrame.h"
#include "framework/CommandLineStore.h"
#include "framework/ExitStatus.h"
#include "framework/GuiBuilder.h"
#include "framework/Latin1.h"
#include "framework/MessageBoxHook.h"
#include "framework/Shuttle.h"
#include "tamsel/AcmTable.h"
#include "tamsel/ComponentFile.h"
#include "tamsel/PathHelpers.h"
#include "tamsel/TamselGenerator.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "tamsel/UniqueName.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/TgiClientTestImpl.h"

wxString gsVlogInstructionsTemplatePath;
wxString gsVhdlInstructionsTemplatePath;
wxString gsVlogAcmTableTemplatePath;
wxString gsVhdlAcmTableTemplatePath;
wxString gsTemplateRtlPath;
wxString gsWrapInputPath = GetHomeDir() + "/Desktop/TamselWrapIn.txt";
wxString gsWrapOutputPath = GetHomeDir() + "/Desktop/TamselWrapOut.txt";

namespace
{
GenerationLink gGenerationLink;
wxString gsAcmImage;

// The offline host asks for the pages' values before it answers its first id list.
const TgiDataInitialiser gPreviousInitialiser = SetTgiDataInitialiser(InitialiseTgi);

struct TestCommand
{
    const char* msLabel;
    CommandHandler mHandler;
};
const char* const kWrapLabel = "--: Wrap Tms";
const char* const kStringifyLabel = "Do: Stringify";
const TestCommand kTestCommands[] = {
    {kWrapLabel, WrapTextFile},
    {"Do: Initialise Tgi", InitialiseTgi},
    {"Do: Gui To Tgi", GuiToTgi},
    {"Do: Tgi To Gui", TgiToGui},
    {"Do: Gen Cxf", [] { GenCxf(CxfOccasion::OnItsOwn); }},
    {kStringifyLabel, Stringify},
    {"Do: Acm Testing", AcmTesting},
    {"Log: Generate Vhdl", GenerateVhdl},
    {"Log: Generate Verilog", GenerateVerilog},
    {"Log: Gui To Strings", GuiToStrings},
};

void SetTemplatePaths()
{
    AssignFilePath(gsVlogInstructionsTemplatePath, "../../Rtl/vlog/core/instructions.v");
    AssignFilePath(gsVhdlInstructionsTemplatePath, "../../Rtl/vhdl/core/instructions.vhd");
    AssignFilePath(gsVlogAcmTableTemplatePath, "../../Rtl/vlog/core/acmtable.v");
    AssignFilePath(gsVhdlAcmTableTemplatePath, "../../Rtl/vhdl/core/acmtable.vhd");
    AssignSrcFilePath(gsTemplateRtlPath, "TemplateRtl.h");
}

const char* const kHostCaption = "TGI Host";

// The host's values into the pages, shown and validated, under the host's window title.
// Without the host an unattended run ends here, having written nothing; an interactive
// one goes on with the defaults.
void StartWithHost(TheFrame* frame)
{
    SetFrameTitle(frame);
    TgiToGui();
    if (gTamselPage)
        gTamselPage->UpdateAll();
    if (TellHostFailure("The configurator goes on with the default values and writes nothing to the host.") &&
        CommandLine::IsUnattended())
        frame->EndRun(kExitHostFailure);
}

void WriteDebugText(const wxString& text)
{
    wxLogDebug("%s", text);
}
} // namespace

void SetGenerationLink(const GenerationLink& link)
{
    gGenerationLink = link;
}

namespace
{
// A page laid out by the frame's builder: its exchange, and its layout run again in the
// page book to show the values.
template <class Page>
HostPage HostPageOf(Page* page)
{
    return {[page](Shuttle& S) { page->ShuttleExchange(S); },
            [page] {
                GuiBuilder S(page->GetParent(), bmSetToControls);
                page->LayoutPage(S);
            }};
}
} // namespace

HostPages CurrentHostPages()
{
    HostPages pages;
    if (gTamselPage)
        pages.push_back(HostPageOf(gTamselPage));
    if (gTamselProgramPage)
        pages.push_back(HostPageOf(gTamselProgramPage));
    return pages;
}

void InitialiseTgi()
{
    InitialisePagesTgiData(CurrentHostPages());
}

void GuiToTgi()
{
    WritePagesToTgi(CurrentHostPages());
}

void TgiToGui()
{
    ReadPagesFromTgi(CurrentHostPages());
}

bool TellHostFailure(const wxString& consequence)
{
    // An unattended run's line waits for the end of the session (DeleteTgiClient), so that it
    // counts every failed call.
    if (!CommandLine::IsUnattended())
    {
        const std::string sNotice = TakeUntoldTgiHostFailure();
        if (!sNotice.empty())
            ShowMessageBox(Latin1ToWx(sNotice) + "\n" + consequence, kHostCaption, wxOK | wxICON_ERROR);
    }
    return !TgiHostFailure().empty();
}

void WriteBackToHost()
{
    // After a failure the pages hold the defaults, not the host's values: they are not
    // written over the host's.
    TgiWriteOutcome outcome;
    if (TgiHostFailure().empty())
        outcome = WritePagesToTgi(CurrentHostPages());
    if (TellHostFailure(WriteBackConsequence(outcome)))
        SetRunExitStatus(kExitHostFailure);
}

namespace
{
// The component file's name, as the pane tells it.
wxString CxfName()
{
    return ComponentFileName(CommandLine::Param("UniqueName"), CommandLine::Param("VLNV_N"));
}

bool WriteAndAnnounceCxf()
{
    ComponentFileInputs inputs;
    inputs.msUniqueName = CommandLine::Param("UniqueName");
    inputs.msWorkDirectory = CommandLine::Param("WorkDirectory");
    inputs.msVlnvName = CommandLine::Param("VLNV_N");
    inputs.mbVhdl = CommandLine::IsVhdl();
    if (gGenerationLink.mWrittenFiles)
        gGenerationLink.mWrittenFiles(inputs.mWrittenFiles, inputs.mWrittenFlags);
    wxString error;
    if (WriteCxf(inputs, error))
        return true;
    if (gGenerationLink.mTellWriteFailure)
        gGenerationLink.mTellWriteFailure(CxfName(), error);
    return false;
}
} // namespace

bool GenCxf(CxfOccasion occasion)
{
    if (!CommandLine::HasHostUrl())
        return true;
    // A host that has failed the run gets no component file: it would list files the run
    // did not write from the host's values.
    if (TellHostFailure("The component file was not written."))
        return false;
    switch (occasion)
    {
    case CxfOccasion::AfterWholeRun:
        return WriteAndAnnounceCxf();
    case CxfOccasion::AfterPartialRun:
        // The old file, with the files of a whole run, stays: one listing only part of them
        // would stand for the whole run.
        if (gGenerationLink.mTellFileKept)
            gGenerationLink.mTellFileKept(CxfName(), "not every file of the run was written");
        return false;
    case CxfOccasion::OnItsOwn:
        break;
    }
    // A work directory or unique name that refuses a run names no place for the file either
    // (an empty variable's "%E%/" the root).
    const wxString refusal = CommandLine::Store().Refusal();
    if (!refusal.empty())
    {
        if (gGenerationLink.mTellWriteFailure)
            gGenerationLink.mTellWriteFailure(CxfName(), refusal);
        return false;
    }
    const wxBusyCursor busy;
    const WorkFolder folder = gGenerationLink.mTakeWorkFolder ? gGenerationLink.mTakeWorkFolder() : WorkFolder();
    return folder.LetsTheRunWrite() && WriteAndAnnounceCxf();
}

void SetFrameTitle(TheFrame* frame)
{
    const wxString title = HostFrameTitle(CommandLine::Param("UniqueName"), CommandLine::Param("VLNV_N"),
                                          CommandLine::Param("VLNV_Ver"));
    if (frame && !title.empty())
        frame->SetTitle(title);
}

void Stringify()
{
    const wxString error = WriteFromSources(
        {gsVlogInstructionsTemplatePath, gsVhdlInstructionsTemplatePath, gsVlogAcmTableTemplatePath,
         gsVhdlAcmTableTemplatePath},
        gsTemplateRtlPath, [](const std::vector<wxString>& templates) {
            const wxString text = StringifyTemplates(templates[0], templates[1], templates[2], templates[3]);
            WriteDebugText(text);
            return text;
        });
    if (!error.empty())
        TellNothingWritten(kStringifyLabel, error);
}

void WrapTextFile()
{
    const wxString error = WriteFromSources({gsWrapInputPath}, gsWrapOutputPath,
                                            [](const std::vector<wxString>& input) { return StringifyText(input[0]); });
    if (!error.empty())
        TellNothingWritten(kWrapLabel, error);
}

wxString BuildHostAcmTable(bool bVhdl)
{
    const AcmReportSink append = gGenerationLink.mAppendProgress;
    return BuildHostAcmTable(bVhdl, gGenerationLink.mShowProgress, [append](const wxString& note) {
        if (append)
            append(AcmNoteHtml(note));
    });
}

wxString BuildHostAcmTable(bool bVhdl, const AcmReportSink& report, const AcmReportSink& notes)
{
    return BuildAcmTable(bVhdl, CommandLine::HasHostUrl(), gsAcmImage, report, notes);
}

wxString AcmImageText()
{
    if (gsAcmImage.empty())
        BuildHostAcmTable(CommandLine::IsVhdl());
    return gsAcmImage;
}

void AcmTesting()
{
    wxString html = BuildHostAcmTable(CommandLine::IsVhdl());
    html.Replace("<", "&lt;");
    html.Replace(">", "&gt;");
    html.Replace("\n", "<br>\n");
    if (gGenerationLink.mAppendProgress)
        gGenerationLink.mAppendProgress(html);
}

void GenerateVhdl()
{
    if (gGenerationLink.mGenerate)
        gGenerationLink.mGenerate(true);
}

void GenerateVerilog()
{
    if (gGenerationLink.mGenerate)
        gGenerationLink.mGenerate(false);
}

void GuiToStrings()
{
    if (!gTamselPage)
        return;
    ShuttleStrings shuttle;
    shuttle.mbStoreInVariables = false;
    gTamselPage->ShuttleExchange(shuttle);
    shuttle.Dump();
}

void HostActionsStep(TheFrame* frame, int step)
{
    if (step == 1)
        for (const TestCommand& command : kTestCommands)
            frame->AddCommand(command.msLabel, command.mHandler);
    else if (step == 4)
        SetTemplatePaths();
    else if (step == 7 && CommandLine::HasHostUrl())
        StartWithHost(frame);
}
