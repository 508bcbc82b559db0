#pragma once
// The host actions and developer commands of the tooling side, as the main frame's module
// step reaches them: the "&Test" commands, the template paths, the host start-up at step 7
// and the component file after a generator run.

#include <functional>

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include "tamsel/AcmTable.h"
#include "tamsel/HostActions.h"
#include "tamsel/WorkFolder.h"

class TheFrame;

// Template sources and header of the "Do: Stringify" command; set at step 4.
extern wxString gsVlogInstructionsTemplatePath;
extern wxString gsVhdlInstructionsTemplatePath;
extern wxString gsVlogAcmTableTemplatePath;
extern wxString gsVhdlAcmTableTemplatePath;
extern wxString gsTemplateRtlPath;
// The developer's own input and output of "--: Wrap Tms".
extern wxString gsWrapInputPath;
extern wxString gsWrapOutputPath;

// What the host actions take from the generation driver, which installs it; until then
// the generation commands do nothing and the component file lists no files.
struct GenerationLink
{
    std::function<void(bool bVhdl)> mGenerate;                        // a whole generation run
    std::function<void(wxArrayString& files, wxArrayInt& flags)> mWrittenFiles; // of the last run
    std::function<void(const wxString& html)> mShowProgress;          // replaces the "Progress" pane
    std::function<void(const wxString& html)> mAppendProgress;        // appends to it
    // a file of the run (the component file) that could not be written, after the others
    std::function<void(const wxString& name, const wxString& reason)> mTellWriteFailure;
    // a file of the run (the component file) left as it was, after the others
    std::function<void(const wxString& name, const wxString& reason)> mTellFileKept;
    // the work folder taken outside a run, as a run takes it (a wait, or a folder not taken,
    // told in the pane); held until the object goes
    std::function<WorkFolder()> mTakeWorkFolder;
};
void SetGenerationLink(const GenerationLink& link);

// The step work of the host actions: commands at 1, template paths at 4, host start-up at 7.
void HostActionsStep(TheFrame* frame, int step);

// The pages that exchange values with the host, core-parameter page first.
HostPages CurrentHostPages();

// Whether the host given by "url" failed the run: it can no longer be reached, or a call
// that the run needs failed (a fault, or an unknown design or instance). The first time
// this is asked after the failure an interactive user is told why in the message box, with
// the consequence on a second line; an unattended run's one line on stderr is written as
// the run ends (DeleteTgiClient).
bool TellHostFailure(const wxString& consequence);

void InitialiseTgi();
void GuiToTgi();
// OK's write-back: the pages' values to the host. A host that failed the run is told to the
// user (once per run) with what became of the values, and the run then ends with
// kExitHostFailure. After a failure at start nothing is written over the host's values.
void WriteBackToHost();
void TgiToGui();
// When the component file is written: after a generator run that wrote every file, after
// one that did not, or on its own ("Do: Gen Cxf").
enum class CxfOccasion
{
    AfterWholeRun,
    AfterPartialRun,
    OnItsOwn
};
// Writes and announces the component file of the last run's files; only with a host. After a
// run the run holds the work folder already; after one that could not write every file the
// component file is left as it was, which is told through the generation link as a file of
// the run. On its own the file is refused as a run is (a work directory or unique name that the
// command line refuses, told as the file's failure), takes the work folder as a run does, and
// writes nothing when it does not get it. False when the file was not written (a failure told through the link).
bool GenCxf(CxfOccasion occasion);
void SetFrameTitle(TheFrame* frame);
void Stringify();
void WrapTextFile();
void AcmTesting();
void GenerateVhdl();
void GenerateVerilog();
void GuiToStrings();

// The ACM table for the ACM-table module: the case rows for the language, with the image
// kept for the hex dump; the instances' report and the notes (AcmNoteHtml) go to the
// "Progress" pane.
wxString BuildHostAcmTable(bool bVhdl);
// The same with the report and the notes (plain text) going to the sinks.
wxString BuildHostAcmTable(bool bVhdl, const AcmReportSink& report, const AcmReportSink& notes);
// The kept ACM image (rows 0 to 89); built first when there is none.
wxString AcmImageText();
