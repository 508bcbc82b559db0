/*
 * Connects the tamsel generation driver to the window and to the host actions. AddGeneratorPage
 * gives the driver its ACM-row builder, its host and validity checks, its work-folder wait setting
 * and its host-action link; when the frame has a builder, it also creates the page and makes it
 * the driver's pane. RunGeneration lends the driver the core-parameter page for one run and takes
 * it back afterwards. During a run the page shows progress in its HTML list. When the driver waits
 * for the work folder, an unattended run reports the wait on stderr; otherwise the page comes into
 * view and a FrameWait keeps the frame running until WaitEnds.
 */
#include "tamsel/TamselGenerator_page.h"

#include "app/CommandLine.h"
#include "app/FrameWait.h"
#include "app/TheFrame.h"
#include "framework/GuiBuilder.h"
#include "framework/Latin1.h"
#include "framework/ValidationMarkState.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/TamselExtPageRules.h"
#include "tamsel/TamselPage.h"
#include "widgets/ExtHtmlWindow.h"

#include <cstdio>
#include <cstdlib>
#include <wx/bookctrl.h>
#include <wx/utils.h>

TamselGeneratorPage::TamselGeneratorPage() = default;

TamselGeneratorPage::~TamselGeneratorPage()
{
    // The driver keeps a raw pane pointer, so clearing it stops later progress calls from reaching
    // a destroyed page. The check leaves alone any other page that has since become the pane.
    if (gTamselGenerator && gTamselGenerator->Pane() == this)
        gTamselGenerator->SetPane(nullptr);
}

void TamselGeneratorPage::LayoutPage(GuiBuilder& S)
{
    S.StartBookPage("Generation", this);
    S.StartStatic("Progress", 1);
    // mpProgressPane is set only in this pass; until then SetPageKeepView and AppendToPageKeepView
    // drop their text.
    mpProgressPane = S.AddHtmlList();
    S.EndStatic();
    S.EndBookPage();
}

void TamselGeneratorPage::SetPageKeepView(const wxString& html)
{
    if (mpProgressPane)
        mpProgressPane->SetPageKeepView(html);
}

void TamselGeneratorPage::AppendToPageKeepView(const wxString& html)
{
    if (mpProgressPane)
        mpProgressPane->AppendToPageKeepView(html);
}

void TamselGeneratorPage::WaitBegins(const wxString& line)
{
    // No FrameWait is made here, so GoOnWaiting answers true for as long as mpFrameWait stays
    // null.
    if (CommandLine::IsUnattended()) {
        std::fprintf(stderr, "%s%s\n", kGenerationLead, WxToLatin1(line).c_str());
        std::fflush(stderr);
        return;
    }
    auto* frame = dynamic_cast<TheFrame*>(wxGetTopLevelParent(this));
    // Without a TheFrame at the top there is nothing to wait in, so the wait goes on as in an
    // unattended run, but without the stderr line.
    if (!frame)
        return;
    // Selecting this page in its book keeps the progress and the refused-command lines in view
    // during the wait.
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent()))
        book->SetSelection(static_cast<size_t>(book->FindPage(this)));
    // The callback runs for each command the frame refuses during the wait and adds a line naming
    // it. Assigning mpFrameWait destroys any earlier FrameWait.
    mpFrameWait = std::make_unique<FrameWait>(frame, [this](const wxString& label) {
        AppendToPageKeepView(PaneLine("\"" + label + "\" is not run while this run waits for the work folder."));
    });
}

bool TamselGeneratorPage::GoOnWaiting()
{
    // With no FrameWait nothing can stop the wait; otherwise the FrameWait decides.
    return !mpFrameWait || mpFrameWait->GoOn();
}

void TamselGeneratorPage::WaitEnds()
{
    mpFrameWait.reset();
}

namespace {

// The host's ACM rows. Without a host the host side answers with a placeholder that is no
// HDL; the module then gets no rows and keeps its default answer.
wxString HostAcmRows(bool vhdl, const TextSink& report, const TextSink& notes)
{
    const wxString rows = BuildHostAcmTable(vhdl, report, notes);
    // BuildHostAcmTable runs in both cases; only its result is dropped when there is no host URL.
    return CommandLine::HasHostUrl() ? rows : wxString();
}

// The pages' verdict on what is generated (it assembles the program shown first).
bool PagesVerdict(wxString& firstFailure)
{
    const bool valid = ConfigurationValid();
    // The first failure is copied whatever the verdict.
    firstFailure = gsFirstValidationFailure;
    return valid;
}

void LinkToHostActions()
{
    GenerationLink link;
    link.mGenerate = [](bool vhdl) {
        // The busy cursor lasts for the whole run.
        const wxBusyCursor busy;
        RunGeneration(vhdl); // the outcome goes, and the work folder with it
    };
    link.mTakeWorkFolder = [] { return TamselGenerator::Get()->TakeWorkFolder(); };
    // Both lists are copied as they stand in the driver, by assignment.
    link.mWrittenFiles = [](wxArrayString& files, wxArrayInt& flags) {
        files = TamselGenerator::Get()->mWrittenFiles;
        flags = TamselGenerator::Get()->mWrittenFlags;
    };
    link.mShowProgress = [](const wxString& html) { TamselGenerator::Get()->SetProgress(html); };
    link.mAppendProgress = [](const wxString& html) { TamselGenerator::Get()->AppendProgress(html); };
    link.mTellWriteFailure = [](const wxString& name, const wxString& reason) {
        // Write failures reported by host actions go through the driver's file-failure report.
        TamselGenerator::Get()->TellFileFailure(name, false, reason);
    };
    link.mTellFileKept = [](const wxString& name, const wxString& reason) {
        TamselGenerator::Get()->TellFileKept(name, reason);
    };
    SetGenerationLink(link);
}

} // namespace

void AddGeneratorPage(TheFrame* frame)
{
    TamselGenerator& generator = *TamselGenerator::Get();
    generator.SetAcmTableBuilder(HostAcmRows);
    generator.SetHostCheck([] { return TellHostFailure("Nothing was written."); });
    generator.SetValidityCheck(PagesVerdict);
    // The variable is read once, when the page is added; if it is unset, the null from getenv is
    // passed on as is.
    generator.SetWorkFolderWait(WorkFolderWaitSetting(std::getenv("TAMSEL_WORK_FOLDER_WAIT")));
    LinkToHostActions();
    // The driver is fully set up before this return, so a frame without a builder still runs
    // generations, just without a pane.
    if (!frame->mpBuilder)
        return;
    // The page is made with new and is not deleted here; its destructor clears the driver's pane.
    auto* page = new TamselGeneratorPage;
    page->LayoutPage(*frame->mpBuilder);
    generator.SetPane(page);
}

GenerationOutcome RunGeneration(bool vhdl)
{
    TamselGenerator& generator = *TamselGenerator::Get();
    generator.SetParameters(gTamselPage); // null: the defaults
    GenerationOutcome outcome = generator.RunGeneration(vhdl);
    generator.SetParameters(nullptr); // the page may go before the driver
    return outcome;
}

void PrintGenerationProblems(const GenerationOutcome& run)
{
    // Prints one stderr line per problem line, converted to Latin-1; with no problems nothing is
    // printed.
    for (const wxString& line : TamselGenerator::Get()->ProblemLines(run))
        std::fprintf(stderr, "%s\n", WxToLatin1(line).c_str());
}
