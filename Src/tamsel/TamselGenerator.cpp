/*
 * Drives one generation run. RunGeneration holds every line appended to the pane in msHeldProgress
 * while Run works, then flushes them in one append. Run resets the per-run lists, checks Refusal,
 * asks the validity check and reads the ACM table before the host check, then takes the work
 * folder and writes the parameter, SDC, log, instructions, ACM and memory-image files in that
 * order through WriteOutputBytes. Each write is reported, and either listed in mWrittenFiles with
 * its flags or recorded in mWriteErrors, which ProblemLines turns into stderr lines. Unset inputs
 * fall back to the command-line store, the global analysis and default parameters.
 */
#include "tamsel/TamselGenerator.h"

#include "framework/CommandLineStore.h"
#include "framework/EnvironmentVariables.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/MemoryImages.h"
#include "tamsel/UniqueName.h"
#include "templates/TemplateRtl.h"

#include <wx/datetime.h>
#include <wx/log.h>

TamselGenerator* gTamselGenerator = nullptr;

// The object made here is reached only through gTamselGenerator, which its constructor sets.
TamselGenerator* TamselGenerator::Get()
{
    if (!gTamselGenerator)
        new TamselGenerator; // the constructor sets the pointer
    return gTamselGenerator;
}

wxString TamselGenerator::TemplateRtl(int iSelect)
{
    return TemplateRtlText(iSelect);
}

TamselGenerator::TamselGenerator()
{
    // A later generator replaces an earlier one as the one Get returns.
    gTamselGenerator = this;
}

TamselGenerator::~TamselGenerator()
{
    // Cleared only while it still points here, so destroying an older generator leaves a newer one
    // registered.
    if (gTamselGenerator == this)
        gTamselGenerator = nullptr;
}

void TamselGenerator::SetPane(GenerationPane* pane)
{
    mpPane = pane;
}

void TamselGenerator::SetParameters(const TamselParameterSet* parameters)
{
    mpParameters = parameters;
}

void TamselGenerator::SetCommandLine(HostParameterLookup commandLine)
{
    mCommandLine = std::move(commandLine);
}

void TamselGenerator::SetAnalysis(AssemblerAnalysis* analysis)
{
    mpAnalysis = analysis;
}

void TamselGenerator::SetAcmTableBuilder(AcmTableBuilder builder)
{
    mAcmTableBuilder = std::move(builder);
}

void TamselGenerator::SetHostCheck(HostCheck check)
{
    mHostCheck = std::move(check);
}

void TamselGenerator::SetValidityCheck(ValidityCheck check)
{
    mValidityCheck = std::move(check);
}

void TamselGenerator::SetWorkFolderWait(std::chrono::milliseconds wait)
{
    mWorkFolderWait = wait;
}

const TamselParameterSet& TamselGenerator::Parameters() const
{
    return mpParameters ? *mpParameters : mDefaultParameters;
}

AssemblerAnalysis& TamselGenerator::Analysis() const
{
    return mpAnalysis ? *mpAnalysis : gAssemblerAnalysis;
}

wxString TamselGenerator::Param(const wxString& key) const
{
    // A plugged-in lookup replaces the program's command-line store for every key.
    return mCommandLine ? mCommandLine(key) : TheCommandLineStore().Param(key);
}

wxString TamselGenerator::Refusal(bool vhdl) const
{
    // The store's refusal is asked only without a plugged-in lookup; with one, only the unique
    // name is judged.
    const wxString commandLine = mCommandLine ? wxString() : TheCommandLineStore().Refusal();
    if (!commandLine.empty())
        return commandLine;
    return UniqueNameProblem([this](const wxString& key) { return Param(key); }, vhdl);
}

void TamselGenerator::SetProgress(const wxString& html)
{
    // Held lines belong to the page being replaced, so they are dropped, not flushed onto the new
    // page.
    msHeldProgress.clear();
    if (mpPane)
        mpPane->SetPageKeepView(html);
}

void TamselGenerator::AppendProgress(const wxString& html)
{
    // While a run lasts, appends only accumulate here; outside a run, with no pane, they are lost.
    if (mbHoldingProgress)
        msHeldProgress += html;
    else if (mpPane)
        mpPane->AppendToPageKeepView(html);
}

void TamselGenerator::FlushProgress()
{
    if (mpPane && !msHeldProgress.empty())
        mpPane->AppendToPageKeepView(msHeldProgress);
    msHeldProgress.clear();
}

void TamselGenerator::SetFileNames()
{
    // Example: for Verilog the files are acmtable.v, coreparameters_tgi.v and instructions.v; the
    // log's name does not depend on the language, the SDC file's on the unique name.
    const wxString extension = mbVhdl ? ".vhd" : ".v";
    msAcmTableFile = "acmtable" + extension;
    msParametersFile = "coreparameters_tgi" + extension;
    msSdcFile = SdcFileName(Param("UniqueName"));
    msInstructionsFile = "instructions" + extension;
    msLogFile = "Tamsel.log";
}

wxString TamselGenerator::RtlFolder() const
{
    return wxString(mbVhdl ? "rtl/vhdl/" : "rtl/vlog/") + "core/";
}

wxString TamselGenerator::BuildCoreParametersTgi() const
{
    return ::BuildCoreParametersTgi(mbVhdl, Parameters(), Param("UniqueName"));
}

wxString TamselGenerator::BuildSdcText() const
{
    return ::BuildSdcText(Param("UniqueName"));
}

std::string TamselGenerator::BuildInstructionsRtl(bool vhdl) const
{
    AssemblerAnalysis& analysis = Analysis();
    // The code first: it makes the language's texts, which the constants are written from.
    const std::string& code = analysis.StoreCodeBytes(vhdl);
    return BuildInstructionsRtlBytes(
        vhdl, Param("UniqueName"),
        [&analysis, vhdl](const std::function<void(std::string_view)>& take) {
            analysis.WriteStoreConstants(vhdl, take);
        },
        code);
}

std::string TamselGenerator::BuildLogText() const
{
    // The analysis report comes first, then one line per ACM note of this run.
    std::string log = Analysis().BuildReportText();
    for (const wxString& note : mAcmNotes)
        log += WxToLatin1(note) + "\n";
    return log;
}

wxString TamselGenerator::BuildAcmTableRtl(bool vhdl, const wxString& rows) const
{
    return ::BuildAcmTableRtl(vhdl, Param("UniqueName"), rows);
}

wxString PaneLine(const wxString& text)
{
    wxString html = "<br>";
    TextUtils::EscapeHtml(html, text);
    return html + "\n";
}

wxString AcmNoteHtml(const wxString& note)
{
    return PaneLine(note);
}

wxString InvalidGenerationReason(const TamselParameterSet& parameters, const AssemblerAnalysis& analysis,
                                 bool configurationValid, const wxString& firstFailure)
{
    // An unlisted parameter value wins over everything else; a program problem is returned even
    // when the configuration is valid.
    const wxString value = parameters.FirstUnlistedProblem();
    if (!value.empty())
        return value;
    const wxString program = analysis.ProgramProblem();
    if (!program.empty() || configurationValid)
        return program;
    // Reached only when the configuration is invalid and nothing above applies.
    return firstFailure.empty() ? wxString("the configuration is invalid") : firstFailure;
}

TamselGenerator::AcmTableRead TamselGenerator::ReadAcmTable(bool vhdl)
{
    AcmTableRead acm;
    // Without a builder the result stays empty: no rows, mbReported false and no notes.
    if (mAcmTableBuilder)
        acm.msRows = mAcmTableBuilder(
            vhdl,
            [&acm](const wxString& html) {
                // If the builder reports more than once, the last report is kept.
                acm.mbReported = true;
                acm.msReport = html;
            },
            [this](const wxString& note) { mAcmNotes.Add(note); });
    return acm;
}

GenerationOutcome TamselGenerator::RunGeneration(bool vhdl)
{
    mbHoldingProgress = true;
    GenerationOutcome outcome = Run(vhdl);
    // Run returns from several places; resetting the flag and flushing here puts every ending's
    // lines on the pane.
    mbHoldingProgress = false;
    FlushProgress();
    return outcome;
}

namespace {
// A line in red on the pane's page.
wxString RedLine(const wxString& text)
{
    wxString html = "<br><font color=\"red\">";
    TextUtils::EscapeHtml(html, text);
    return html + "</font>\n";
}
} // namespace

GenerationOutcome TamselGenerator::Run(bool vhdl)
{
    GenerationOutcome run;
    const wxString dir = Param("WorkDirectory");
    // Set before SetFileNames, whose extensions depend on it.
    mbVhdl = vhdl;
    SetFileNames();
    // The lists describe only this run; ProblemLines and the component file read them afterwards.
    mWrittenFiles.clear();
    mWrittenFlags.clear();
    mWriteErrors.clear();
    mAcmNotes.clear();

    const wxDateTime now = wxDateTime::Now();
    // SetProgress replaces the pane's page, so the run starts on a fresh page.
    SetProgress("Starting Generating at " + now.Format("%x") + " " + now.Format("%X") + "<br>\n");
    // A work directory or name given without a value, a work directory that names an empty
    // variable, a name that makes no module name of the language, a file outside the work
    // folder or a file name too long for it stops the run before anything is asked or written.
    run.msStopReason = Refusal(vhdl);
    if (!run.msStopReason.empty()) {
        run.mEnd = GenerationEnd::Refused;
        AppendProgress(RedLine(run.msStopReason));
        return run;
    }

    // The verdict first: it brings the program's assembly up to date with the text shown.
    wxString firstFailure;
    // Without a check the configuration counts as valid; firstFailure is filled only by the check.
    const bool valid = !mValidityCheck || mValidityCheck(firstFailure);
    run.msInvalidReason = InvalidGenerationReason(Parameters(), Analysis(), valid, firstFailure);

    // Everything the files take from the host is read before the first of them is written:
    // a host lost on the way leaves the work folder as it was.
    const AcmTableRead acm = ReadAcmTable(vhdl);

    // A true result means the host is lost; the run returns before the work folder is taken, and
    // ProblemLines adds nothing for it.
    if (mHostCheck && mHostCheck()) {
        run.mEnd = GenerationEnd::HostLost;
        AppendProgress("<br><font color=\"red\">The host failed: nothing was written.</font>\n");
        return run;
    }
    const wxString rtl = RtlFolder();
    // The outcome keeps the folder, and so its lock, after Run returns.
    run.mWorkFolder = TakeWorkFolder();
    // TakeWorkFolder has already put the red line on the pane.
    if (!run.mWorkFolder.LetsTheRunWrite()) {
        run.mEnd = GenerationEnd::FolderNotTaken;
        run.msStopReason = FolderNotTakenReason(run.mWorkFolder);
        return run;
    }

    // A work-folder problem found while taking the folder does not stop these calls: each write
    // then reports its own failure.
    WriteOutputFile(dir, msParametersFile, BuildCoreParametersTgi(), kFileSetHdl);
    // The KESTA4 family gets no SDC file.
    if (Param("Family") != "KESTA4")
        WriteOutputFile(dir, msSdcFile, BuildSdcText(), kFileSetOther);
    // One long text after the other: a long program's log is gone before its module is made.
    WriteOutputBytes(dir, msLogFile, BuildLogText(), kFileSetOther);
    WriteOutputBytes(dir, rtl + msInstructionsFile, BuildInstructionsRtl(vhdl), kFileSetHdl);
    // The instances' report takes the pane here, where the module's rows are made.
    if (acm.mbReported)
        SetProgress(acm.msReport);
    for (const wxString& note : mAcmNotes)
        AppendProgress(AcmNoteHtml(note));
    WriteOutputFile(dir, rtl + msAcmTableFile, BuildAcmTableRtl(vhdl, acm.msRows), kFileSetHdl);
    WriteMemoryImages();
    // Told after every file, so it ends the run's lines.
    if (!run.msInvalidReason.empty()) {
        wxString html = "<br><font color=\"red\">Written from an invalid configuration: ";
        TextUtils::EscapeHtml(html, run.msInvalidReason);
        AppendProgress(html + "</font>\n");
    }
    // Any entry in mWriteErrors, from a failed write or delete, makes the end FilesFailed.
    run.mEnd = mWriteErrors.empty() ? GenerationEnd::Written : GenerationEnd::FilesFailed;
    return run;
}

namespace {
// Shared by the pane's line and the stderr line for a folder written unlocked.
const char kNotKeptApart[] = "runs into the work folder are not kept apart: ";

// A line of stderr as the pane begins it.
wxString Capitalised(const wxString& line)
{
    // Example: "waiting ..." becomes "Waiting ..."; an empty line stays empty.
    return line.Left(1).Upper() + line.Mid(1);
}
} // namespace

wxString TamselGenerator::WorkFolderPath() const
{
    return ExpandPercentVariables(OutputFilePath(Param("WorkDirectory"), wxString()));
}

wxString TamselGenerator::WorkFolderShown() const
{
    const wxString workFolder = WorkFolderPath();
    // An empty path is the current folder, shown as ".".
    return TextUtils::OneLine(workFolder.empty() ? wxString(".") : workFolder);
}

long TamselGenerator::WorkFolderWaitSeconds() const
{
    // Truncates: a wait of 2500 ms is told as 2 s.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(mWorkFolderWait).count());
}

wxString TamselGenerator::FolderNotTakenReason(const WorkFolder& folder) const
{
    const wxString shown = WorkFolderShown();
    switch (folder.GetState()) {
    case WorkFolder::State::Busy:
        return wxString::Format(
            "another run has been writing into the work folder \"%s\" for more than %ld s: nothing was written.", shown,
            WorkFolderWaitSeconds());
    case WorkFolder::State::GivenUp:
        return "the wait for the work folder \"" + shown + "\" was given up: nothing was written.";
    case WorkFolder::State::Gone:
        return "the work folder \"" + shown + "\" was removed before this run could lock it: nothing was written.";
    case WorkFolder::State::Unsearchable:
        return "nothing was written: " + folder.Reason();
    // Every other state, Unmade and Unlocked among them, gives "".
    default:
        return wxString();
    }
}

WorkFolder TamselGenerator::TakeWorkFolder()
{
    // Cleared on every take, so a problem found by an earlier take does not fail this run's files.
    msWorkFolderProblem.clear();
    bool waited = false;
    FolderLock::Wait wait;
    wait.mBound = mWorkFolderWait;
    // Told at once, before the wait: the user sees why nothing moves.
    wait.mBegins = [this, &waited] {
        waited = true;
        const wxString line = wxString::Format(
            "waiting for another run that writes into the work folder \"%s\" to end, at most %ld s...",
            WorkFolderShown(), WorkFolderWaitSeconds());
        AppendProgress(PaneLine(Capitalised(line)));
        // Flushed at once, though a run holds its lines, so the waiting line is on the pane during
        // the wait; lines held before it go with it.
        FlushProgress();
        if (mpPane)
            mpPane->WaitBegins(line);
    };
    // Without a pane the wait is never given up from this side.
    wait.mGoesOn = [this] { return !mpPane || mpPane->GoOnWaiting(); };
    WorkFolder folder = WorkFolder::Take(WorkFolderPath(), {RtlFolder()}, wait);
    // WaitEnds is called only when mBegins ran, pairing it with WaitBegins.
    if (waited && mpPane)
        mpPane->WaitEnds();
    switch (folder.GetState()) {
    case WorkFolder::State::Unmade:
        // Remembered so that each later write fails with this reason without touching the disk.
        msWorkFolderProblem = folder.Reason();
        break;
    case WorkFolder::State::Unlocked:
        AppendProgress(PaneLine(Capitalised(kNotKeptApart + folder.Reason())));
        break;
    default:
        if (!folder.LetsTheRunWrite())
            AppendProgress(RedLine(FolderNotTakenReason(folder)));
        break;
    }
    return folder;
}

wxArrayString TamselGenerator::ProblemLines(const GenerationOutcome& run) const
{
    const wxString kLead = kGenerationLead;
    wxArrayString lines;
    switch (run.mEnd) {
    case GenerationEnd::Refused:
        // A refused run's line goes out without the lead.
        lines.Add(run.msStopReason);
        return lines;
    case GenerationEnd::FolderNotTaken:
        lines.Add(kLead + run.msStopReason); // the run's one line: it wrote nothing
        return lines;
    case GenerationEnd::HostLost:
        return lines; // the host side tells it
    case GenerationEnd::Written:
    case GenerationEnd::FilesFailed:
        break;
    }
    // A folder written without its lock comes before the file errors.
    if (run.mWorkFolder.GetState() == WorkFolder::State::Unlocked)
        lines.Add(kLead + kNotKeptApart + run.mWorkFolder.Reason());
    for (const wxString& error : mWriteErrors)
        lines.Add(kLead + error);
    for (const wxString& note : mAcmNotes)
        lines.Add(kLead + note);
    if (!run.msInvalidReason.empty())
        lines.Add(kLead + "written from an invalid configuration: " + run.msInvalidReason);
    return lines;
}

// This generator is passed as the writer, so the images go through WriteOutputFile and
// TellFileFailure and are listed and reported like the other files.
void TamselGenerator::WriteMemoryImages()
{
    ::WriteMemoryImages(Analysis(), Parameters(),
                        [this](const wxString& key) { return Param(key); }, *this);
}

void TamselGenerator::WriteOutputFile(const wxString& directory, const wxString& name,
                                      const wxString& text, int flags)
{
    WriteOutputBytes(directory, name, WxToLatin1(text), flags);
}

void TamselGenerator::WriteOutputBytes(const wxString& directory, const wxString& name, const std::string& text,
                                       int flags)
{
    // Only files flagged for the debug log have their whole text logged; the others log just their
    // name.
    if (flags & kFileSetDebugLog)
        wxLogDebug("\nWrite to \"%s\"\n%s", name, Latin1ToWx(text));
    else
        wxLogDebug("\nWrite to \"%s\"\n", name);

    // Every file of the run fails this way once the work folder could not be made.
    if (!msWorkFolderProblem.empty()) {
        // An empty text would have been a delete, so the failure is told as one.
        TellFileFailure(name, text.empty(), msWorkFolderProblem);
        return;
    }
    wxString error;
    switch (WriteOrDeleteOutputBytes(directory, name, text, error)) {
    // Nothing to do and nothing to tell: the file is neither listed nor reported.
    case OutputFileResult::Absent:
        return;
    case OutputFileResult::Deleted:
        AppendProgress("<br>Deleting " + TextUtils::EscapeHtml(name));
        return;
    case OutputFileResult::Written:
        // Only files with a listed file-set bit are remembered; kFileIncomplete is cleared from
        // the stored flags.
        if (flags & kFileSetListed) {
            mWrittenFiles.Add(name);
            mWrittenFlags.Add(flags & ~kFileIncomplete);
        }
        if (flags & kFileIncomplete)
            AppendProgress("<br>...writing " + TextUtils::EscapeHtml(name) +
                           " <b>incomplete</b>: it holds only part of the program\n");
        else
            AppendProgress("<br>...writing " + TextUtils::EscapeHtml(name) + " <i>done</i>\n");
        return;
    case OutputFileResult::Failed:
        break;
    }
    // A file that could not be written is not listed; the run goes on with the next one.
    TellFileFailure(name, text.empty(), error);
}

void TamselGenerator::TellFileFailure(const wxString& name, bool deleting, const wxString& reason)
{
    // The component file's name holds the host's core name, which may hold '<' or '&'.
    wxString html =
        (deleting ? "<br>Deleting " : "<br>...writing ") + TextUtils::EscapeHtml(name) + " <b>failed</b>: ";
    TextUtils::EscapeHtml(html, reason);
    AppendProgress(html + "\n");
    // OneLine keeps the name on one line, as ProblemLines writes each error as one stderr line.
    mWriteErrors.Add((deleting ? "could not delete " : "could not write ") +
                     TextUtils::OneLine(name) + ": " + reason);
}

void TamselGenerator::TellFileKept(const wxString& name, const wxString& reason)
{
    wxString html = "<br>...writing " + TextUtils::EscapeHtml(name) + " <b>left as it was</b>: ";
    TextUtils::EscapeHtml(html, reason);
    AppendProgress(html + "\n");
    // Counted among mWriteErrors, so a kept file shows in ProblemLines like a failed one.
    mWriteErrors.Add("left " + TextUtils::OneLine(name) + " as it was: " + reason);
}
