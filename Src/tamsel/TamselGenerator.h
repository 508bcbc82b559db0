#pragma once
// The generation driver: one run computes the output file names for the chosen language,
// writes every output file into the work directory in a fixed order, reports each write in
// the "Progress" pane and remembers each written file with its file-set flags, so that the
// component file can list them. Display-free: the pane, the parameter set, the command line,
// the analysis and the ACM table's builder are plugged in; the "Generation" page
// (TamselGenerator_page) is the pane and plugs in the host side's ACM table.

#include "tamsel/OutputFiles.h"
#include "tamsel/TamselParameters.h"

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
};

// File-set flag: also put the text into the debug log.
constexpr int kFileSetDebugLog = 1;
// File-set flag: an include file.
constexpr int kFileSetInclude = 0x10;
// The file-set bits that make a written file part of the component file.
constexpr int kFileSetListed = kFileSetHdl | kFileSetOther | kFileSetSimulation;

class TamselGenerator : public OutputFileWriter
{
public:
    // The ACM rows for the language (the host side also keeps the table's image).
    using AcmTableBuilder = std::function<wxString(bool vhdl)>;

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

    // One run; true when every file was written (or deleted) as asked.
    bool RunGeneration(bool vhdl);
    void SetFileNames();
    // The folder of the two modules under the work directory.
    wxString RtlFolder() const;

    wxString BuildCoreParametersTgi() const;
    wxString BuildSdcText() const;
    wxString BuildInstructionsRtl(bool vhdl) const;
    wxString BuildAcmTableRtl(bool vhdl);

    // Writes the text at the name under the directory, or deletes the file there when the
    // text is empty, and reports it in the pane. A written file whose flags have a listed
    // file-set bit is remembered; a failure is reported and remembered in mWriteErrors.
    void WriteOutputFile(const wxString& directory, const wxString& name, const wxString& text,
                         int flags) override;
    void WriteMemoryImages();

    wxString Param(const wxString& key) const;
    void SetProgress(const wxString& html);
    void AppendProgress(const wxString& html);

    bool mbVhdl = true;
    wxString msAcmTableFile;
    wxString msParametersFile;
    wxString msLogFile;
    wxString msInstructionsFile;
    wxString msSdcFile;
    wxArrayString mWrittenFiles; // names as passed to WriteOutputFile, this run
    wxArrayInt mWrittenFlags;    // their flags, same index
    wxArrayString mWriteErrors;  // one line per file that could not be written, this run

private:
    const TamselParameterSet& Parameters() const;
    AssemblerAnalysis& Analysis() const;

    GenerationPane* mpPane = nullptr;
    const TamselParameterSet* mpParameters = nullptr;
    HostParameterLookup mCommandLine;
    AssemblerAnalysis* mpAnalysis = nullptr;
    AcmTableBuilder mAcmTableBuilder;
    TamselParameterSet mDefaultParameters;
};

// The one generator; null until TamselGenerator::Get makes it.
extern TamselGenerator* gTamselGenerator;
