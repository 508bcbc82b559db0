#include "tamsel/TamselGenerator.h"

#include "framework/CommandLineStore.h"
#include "framework/TextUtils.h"
#include "tamsel/AssemblerAnalysis.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/MemoryImages.h"
#include "templates/TemplateRtl.h"

#include <wx/datetime.h>
#include <wx/log.h>

TamselGenerator* gTamselGenerator = nullptr;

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
    gTamselGenerator = this;
}

TamselGenerator::~TamselGenerator()
{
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
    return mCommandLine ? mCommandLine(key) : TheCommandLineStore().Param(key);
}

void TamselGenerator::SetProgress(const wxString& html)
{
    if (mpPane)
        mpPane->SetPageKeepView(html);
}

void TamselGenerator::AppendProgress(const wxString& html)
{
    if (mpPane)
        mpPane->AppendToPageKeepView(html);
}

void TamselGenerator::SetFileNames()
{
    const wxString extension = mbVhdl ? ".vhd" : ".v";
    msAcmTableFile = "acmtable" + extension;
    msParametersFile = "coreparameters_tgi" + extension;
    msSdcFile = Param("UniqueName") + "TAMSEL" + ".sdc";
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

wxString TamselGenerator::BuildInstructionsRtl(bool vhdl) const
{
    const AssemblerAnalysis& analysis = Analysis();
    return ::BuildInstructionsRtl(vhdl, Param("UniqueName"),
                                  vhdl ? analysis.GetVhdlConstants() : analysis.GetVerilogConstants(),
                                  vhdl ? analysis.GetVhdlCode() : analysis.GetVerilogCode());
}

wxString TamselGenerator::BuildAcmTableRtl(bool vhdl)
{
    const wxString rows = mAcmTableBuilder ? mAcmTableBuilder(vhdl) : wxString();
    return ::BuildAcmTableRtl(vhdl, Param("UniqueName"), rows);
}

bool TamselGenerator::RunGeneration(bool vhdl)
{
    const wxString dir = Param("WorkDirectory");
    mbVhdl = vhdl;
    SetFileNames();
    const wxDateTime now = wxDateTime::Now();
    SetProgress("Starting Generating at " + now.Format("%x") + " " + now.Format("%X") + "<br>\n");
    mWrittenFiles.clear();
    mWrittenFlags.clear();
    mWriteErrors.clear();
    const wxString rtl = RtlFolder();

    WriteOutputFile(dir, msParametersFile, BuildCoreParametersTgi(), kFileSetHdl);
    if (Param("Family") != "KESTA4")
        WriteOutputFile(dir, msSdcFile, BuildSdcText(), kFileSetOther);
    WriteOutputFile(dir, msLogFile, AssemblerAnalysis::HtmlToText(Analysis().BuildAnalysisReport()),
                    kFileSetOther);
    WriteOutputFile(dir, rtl + msInstructionsFile, BuildInstructionsRtl(vhdl), kFileSetHdl);
    WriteOutputFile(dir, rtl + msAcmTableFile, BuildAcmTableRtl(vhdl), kFileSetHdl);
    WriteMemoryImages();
    return mWriteErrors.empty();
}

void TamselGenerator::WriteMemoryImages()
{
    ::WriteMemoryImages(Analysis(), Parameters(),
                        [this](const wxString& key) { return Param(key); }, *this);
}

void TamselGenerator::WriteOutputFile(const wxString& directory, const wxString& name,
                                      const wxString& text, int flags)
{
    if (flags & kFileSetDebugLog)
        wxLogDebug("\nWrite to \"%s\"\n%s", name, text);
    else
        wxLogDebug("\nWrite to \"%s\"\n", name);

    wxString error;
    switch (WriteOrDeleteOutputFile(directory, name, text, error)) {
    case OutputFileResult::Absent:
        return;
    case OutputFileResult::Deleted:
        AppendProgress("<br>Deleting " + name);
        return;
    case OutputFileResult::Written:
        if (flags & kFileSetListed) {
            mWrittenFiles.Add(name);
            mWrittenFlags.Add(flags);
        }
        AppendProgress("<br>...writing " + name + " <i>done</i>\n");
        return;
    case OutputFileResult::Failed:
        break;
    }
    // A file that could not be written is not listed; the run goes on with the next one.
    wxString html = (text.empty() ? "<br>Deleting " : "<br>...writing ") + name + " <b>failed</b>: ";
    TextUtils::EscapeHtml(html, error);
    AppendProgress(html + "\n");
    mWriteErrors.Add(name + ": " + error);
}
