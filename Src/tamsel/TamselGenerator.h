#pragma once
// The generation driver: one run reads what it needs from the host, then computes the output
// file names for the chosen language, writes every output file into the work directory in a
// fixed order, reports each write in the "Progress" pane and remembers each written file with
// its file-set flags, so that the component file can list them. Display-free: the pane, the
// parameter set, the command line, the analysis, the ACM table's builder, the host check and
// the validity check are plugged in; the "Generation" page (TamselGenerator_page) is the pane
// and plugs in the host side's ACM table and the pages' verdict.

#include "tamsel/OutputFiles.h"
#include "tamsel/TamselParameters.h"
#include "tamsel/WorkFolder.h"

#include <chrono>
#include <functional>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class AssemblerAnalysis;

// Where a run reports its progress, as HTML.
class GenerationPane
{
public:
    virtual ~GenerationPane() = default;
    virtual void SetPageKeepView(const wxString& html) = 0;
    virtual void AppendToPageKeepView(const wxString& html) = 0;
    // A run waits for another that holds its work folder; the page already tells it, and
    // line is that one line as plain text. Then GoOnWaiting is asked at every turn of the
    // wait (false gives the wait up: the run writes nothing), and WaitEnds is called once.
    virtual void WaitBegins(const wxString& /*line*/) {}
    virtual bool GoOnWaiting() { return true; }
    virtual void WaitEnds() {}
};

// File-set flag: also put the text into the debug log.
constexpr int kFileSetDebugLog = 1;
// File-set flag: an include file.
constexpr int kFileSetInclude = 0x10;
// The file-set bits that make a written file part of the component file.
constexpr int kFileSetListed = kFileSetHdl | kFileSetOther | kFileSetSimulation;

// Where a text goes (HTML or plain, as its use says).
using TextSink = std::function<void(const wxString& text)>;

// A line of plain text as a line of the "Progress" pane.
wxString PaneLine(const wxString& text);
// A note of the ACM table's builder (plain text) as a line of the "Progress" pane.
wxString AcmNoteHtml(const wxString& note);

// What begins each line that a generator run writes on stderr.
inline constexpr char kGenerationLead[] = "Generation: ";

// The reason a generation's inputs are invalid, the first that applies: a parameter's value
// from outside that is none of its values (FirstUnlistedProblem: whatever else fails may
// follow from it, as a store of a width that is no entry holds no word), the program's
// assembly errors (their count and the first with its line, counted from 1), a program larger
// than its store, then the configuration's own verdict with the text of its first failed rule
// (firstFailure; a stock text when there is none). "" when everything is valid.
wxString InvalidGenerationReason(const TamselParameterSet& parameters, const AssemblerAnalysis& analysis,
                                 bool configurationValid, const wxString& firstFailure);

// How a run ended.
enum class GenerationEnd
{
    Written,     // every file was written or deleted as asked (from an invalid configuration too)
    FilesFailed, // a file could not be written or deleted (mWriteErrors); the others were
    Refused,     // the work directory or the unique name was refused: nothing was written (msStopReason)
    HostLost,    // the host failed before the first file: nothing was written
    FolderNotTaken, // another run held the work folder past the wait, the wait was given up, the
                    // folder was removed, or it may not be searched: nothing was written (msStopReason)
};

// What a run leaves its caller: how it ended, and its work folder, held (locked) for as long
// as the outcome lives, so that the component file written meanwhile joins the run.
struct GenerationOutcome
{
    GenerationEnd mEnd = GenerationEnd::Written;
    wxString msStopReason;    // the one line of a run that wrote nothing; "" for a lost host,
                              // which the host side tells
    wxString msInvalidReason; // why the run's inputs are invalid; "" when valid
    WorkFolder mWorkFolder;

    // Every file was written or deleted as asked.
    explicit operator bool() const { return mEnd == GenerationEnd::Written; }
    bool WroteNothing() const { return mEnd != GenerationEnd::Written && mEnd != GenerationEnd::FilesFailed; }
};

class TamselGenerator : public OutputFileWriter
{
public:
    // The ACM rows for the language (the host side also keeps the table's image); the
    // instances' report (HTML) and each note on a value that does not fit its row (plain
    // text) go to the sinks.
    using AcmTableBuilder =
        std::function<wxString(bool vhdl, const TextSink& report, const TextSink& notes)>;
    // Asked once the host has been read, before anything is written: true when the host is
    // lost or a call that generation needs failed (the user is told there).
    using HostCheck = std::function<bool()>;
    // The configuration's verdict, with the text of its first failed rule ("" when none).
    using ValidityCheck = std::function<bool(wxString& firstFailure)>;

    // The one generator, made on the first call.
    static TamselGenerator* Get();
    // The template texts; reads and changes nothing.
    static wxString TemplateRtl(int iSelect);

    TamselGenerator(); // becomes the one generator
    ~TamselGenerator() override;
    TamselGenerator(const TamselGenerator&) = delete;
    TamselGenerator& operator=(const TamselGenerator&) = delete;

    // Inputs. Without a pane the reports go nowhere; without a parameter set the defaults
    // are written; without a command line the program's own store is read; without an
    // analysis the program's one analysis is used.
    void SetPane(GenerationPane* pane);
    GenerationPane* Pane() const { return mpPane; }
    void SetParameters(const TamselParameterSet* parameters);
    void SetCommandLine(HostParameterLookup commandLine);
    void SetAnalysis(AssemblerAnalysis* analysis);
    // Without a builder the ACM module gets no rows.
    void SetAcmTableBuilder(AcmTableBuilder builder);
    // Without a host check the host counts as reached.
    void SetHostCheck(HostCheck check);
    // Without a validity check the configuration counts as valid (the parameters' values and
    // the program are still judged).
    void SetValidityCheck(ValidityCheck check);
    // How long a run waits for the work folder; kWorkFolderWait unless set.
    void SetWorkFolderWait(std::chrono::milliseconds wait);

    // Why a run in the language is refused before anything is asked or written, in one line:
    // an option that names where or under what name files go given without a value, or a
    // work directory that names an empty variable (CommandLineStore::Refusal; the program's own
    // store only, as a command line's lookup holds values only), else the unique name
    // (UniqueNameProblem); "" when it is not.
    wxString Refusal(bool vhdl) const;
    // One run. A refused run (Refusal) or one whose host check fails writes and deletes nothing, and asks neither the verdict nor the host. An invalid configuration is
    // written all the same and its reason kept. Before the first file the run takes its work
    // folder (TakeWorkFolder), which the outcome holds; a run that does not get it writes and
    // deletes nothing. The run's lines reach the pane together as it ends: appending to the
    // pane parses its whole page again, so a line a file would cost the square of the number
    // of files.
    GenerationOutcome RunGeneration(bool vhdl);
    // Takes the work folder (WorkFolder::Take) with its RTL folder cleared too. A wait for
    // another run is told in the pane at once, and the pane's GoOnWaiting may give it up; a
    // folder not taken (held past the wait, the wait given up, the folder removed, or one
    // that may not be searched) is told there in red; a folder whose lock cannot be opened or taken is written unlocked, which
    // the pane tells; one that cannot be made fails each file with its reason. Also taken for
    // the component file alone.
    WorkFolder TakeWorkFolder();
    void SetFileNames();
    // The folder of the two modules under the work directory.
    wxString RtlFolder() const;

    wxString BuildCoreParametersTgi() const;
    wxString BuildSdcText() const;
    std::string BuildInstructionsRtl(bool vhdl) const; // bytes: a long program's module is long
    std::string BuildLogText() const;                  // the report's text and the ACM notes
    wxString BuildAcmTableRtl(bool vhdl, const wxString& rows) const;

    // Writes the text at the name under the directory, or deletes the file there when the
    // text is empty, and reports it in the pane. A written file whose flags have a listed
    // file-set bit is remembered; a failure is reported and remembered in mWriteErrors.
    void WriteOutputFile(const wxString& directory, const wxString& name, const wxString& text,
                         int flags) override;
    void WriteOutputBytes(const wxString& directory, const wxString& name, const std::string& bytes,
                          int flags);
    // A file of the run (the name as the pane shows it) that could not be written, or
    // deleted, for the reason: reported in the pane and remembered in mWriteErrors.
    void TellFileFailure(const wxString& name, bool deleting, const wxString& reason) override;
    // A file of the run (the component file) left as it was, for the reason: reported in
    // the pane and remembered in mWriteErrors as "left NAME as it was: reason".
    void TellFileKept(const wxString& name, const wxString& reason);
    void WriteMemoryImages();

    wxString Param(const wxString& key) const;
    // Replaces the pane's page; the lines held back for it are dropped with the page.
    void SetProgress(const wxString& html);
    // Appends to the pane's page; held back while a run lasts.
    void AppendProgress(const wxString& html);

    bool mbVhdl = true;
    wxString msAcmTableFile;
    wxString msParametersFile;
    wxString msLogFile;
    wxString msInstructionsFile;
    wxString msSdcFile;
    wxArrayString mWrittenFiles; // names as passed to WriteOutputFile, this run
    wxArrayInt mWrittenFlags;    // their flags, same index
    // "could not write NAME: reason" (or "could not delete") for each file that failed, in
    // the order of writing, this run
    wxArrayString mWriteErrors;
    wxArrayString mAcmNotes;     // the ACM table's notes (plain text), this run

    // The run's problems as a generator run reports them on stderr, one line each: for a run
    // that wrote nothing, its one line (a refused unique name; a work folder not taken); else a
    // work folder written without its lock, every file that could not be written or deleted
    // (the component file too, or its line when it was left as it was), every ACM note and an
    // invalid configuration's reason.
    wxArrayString ProblemLines(const GenerationOutcome& run) const;

private:
    // The ACM table as the builder gives it; its notes go to mAcmNotes.
    struct AcmTableRead
    {
        wxString msRows;
        bool mbReported = false; // the builder reported the instances
        wxString msReport;
    };
    AcmTableRead ReadAcmTable(bool vhdl);
    GenerationOutcome Run(bool vhdl);
    // The work folder's path, its %NAME% variables expanded; "" is the current folder.
    wxString WorkFolderPath() const;
    // The work folder as the pane and stderr name it, on one line.
    wxString WorkFolderShown() const;
    // The wait for the work folder in whole seconds, as the lines tell it.
    long WorkFolderWaitSeconds() const;
    // The one line of a run whose work folder was not taken; "" when it was.
    wxString FolderNotTakenReason(const WorkFolder& folder) const;
    // The lines held back, onto the pane's page in one append.
    void FlushProgress();
    const TamselParameterSet& Parameters() const;
    AssemblerAnalysis& Analysis() const;

    GenerationPane* mpPane = nullptr;
    const TamselParameterSet* mpParameters = nullptr;
    HostParameterLookup mCommandLine;
    AssemblerAnalysis* mpAnalysis = nullptr;
    AcmTableBuilder mAcmTableBuilder;
    HostCheck mHostCheck;
    ValidityCheck mValidityCheck;
    TamselParameterSet mDefaultParameters;
    std::chrono::milliseconds mWorkFolderWait = kWorkFolderWait;
    wxString msWorkFolderProblem; // why no file of this run can be written; "" when they can
    bool mbHoldingProgress = false; // a run lasts: its lines wait in msHeldProgress
    wxString msHeldProgress;
};

// The one generator; null until TamselGenerator::Get makes it.
extern TamselGenerator* gTamselGenerator;
