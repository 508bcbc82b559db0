#pragma once
// What the last assembly found, for the user and for the rules: the instruction-store
// geometry of the current parameters, the analysis report (errors, instruction forms used,
// the constraints the program puts on the parameters, labels and symbols) and the "$Min..."
// script variables that the constraints set. It owns the three line generators that the
// assembler drives and hands their texts to generation.
//
// Inputs that come from pages or the command line are passed in: the core parameters, the
// command line ("Family", "WorkDirectory", "UniqueName"), the script variables and the ACM
// table's image text.

#include "tamsel/HexDumpGenerator.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/TamselParameters.h"
#include "tamsel/VhdlGenerator.h"

#include <functional>
#include <string>
#include <string_view>

class AssemblerMarkUp;
class ScriptVariables;

class AssemblerAnalysis : public MemoryGeometry
{
public:
    AssemblerAnalysis();
    virtual ~AssemblerAnalysis();
    AssemblerAnalysis(const AssemblerAnalysis&) = delete;
    AssemblerAnalysis& operator=(const AssemblerAnalysis&) = delete;

    // Reads the tables and figures of this assembler and adds the VHDL, Verilog and hex-dump
    // generators to it, in that order, a language's only on request. Once per assembler.
    void Connect(AssemblerMarkUp& markUp);
    // Not owned; null reads the parameters' defaults.
    void SetParameters(const TamselParameterSet* parameters);
    void SetCommandLine(HostParameterLookup commandLine);
    // Where the "$Min..." variables go; null: nowhere.
    void SetScriptVariables(ScriptVariables* variables);
    void SetAcmImageSource(HexDumpGenerator::AcmImageSource source);

    // Recomputes the geometry members from the parameters and the command line.
    void ComputeMemoryGeometry();
    // Recomputes the geometry and what the program needs of the parameters, and sets the ten
    // script variables, as the report does, without making it.
    void UpdateConstraints();
    // The constraints and instruction-store sections; sets the ten script variables.
    wxString BuildConstraintsReport();
    // The whole report as HTML bytes (does not assemble: callers that need a fresh one
    // assemble first); the second form takes its errors section as ErrorsSection gave it
    // earlier.
    std::string BuildAnalysisReport();
    std::string BuildAnalysisReport(const std::string& errorsSection);
    // The errors section of the last assembly, as the report holds it.
    std::string ErrorsSection() const;
    // The report's plain-text form for the log file (HtmlToText of the report), made as the
    // report is written, so that the HTML of a long program's tables is never held whole.
    std::string BuildReportText();
    // The plain-text form of report HTML: "<li>" a three-blank indent, "<hr>" a rule line,
    // the entities that TextUtils::EscapeHtml writes and "&nbsp;" their characters, every other
    // tag dropped.
    static std::string HtmlToText(std::string_view html);

    // The generators' texts of the last assembly, made on the first of these calls after it
    // (a language's texts when that language's are asked for). The instruction store's
    // constants and case lines of a language as bytes, as the module is made of them; the
    // constants also line by line, as they are made only when asked for.
    void WriteStoreConstants(bool vhdl, const std::function<void(std::string_view line)>& take);
    std::string StoreConstantsBytes(bool vhdl);
    const std::string& StoreCodeBytes(bool vhdl);
    wxString GetVhdlConstants();
    wxString GetVhdlCode();
    wxString GetVerilogConstants();
    wxString GetVerilogCode();
    wxString GetHexText() const;

    // Why the last assembly cannot go into the store whole, "" when it can: its assembly
    // errors (count, and the first message with its line counted from 1), else more words
    // than the current parameters' store holds.
    wxString ProgramProblem() const;
    // True when the form is one of the instruction forms used (exact, case-sensitive).
    bool UsesInstruction(const wxString& form) const;
    // A parameter's page label in single quotes; any other name as it is.
    static wxString ParameterLabel(const wxString& name);

    VhdlGenerator mVhdlGenerator;
    VerilogGenerator mVerilogGenerator;
    HexDumpGenerator mHexDumpGenerator;

private:
    // What the last assembly needs of the parameters, for the rules and the report.
    struct Constraints
    {
        bool mbZUsed, mbRamRead, mbRamWrite, mbStackUsed, mbInterruptReturn;
        int miMaxSlot, miMaxZValue, miMaxInput, miAddress;
        int64_t miMaxApbAddress, miMaxApbData, miMaxAccOperand, miMaxMultiplier, miMaxIoOutput;
        int miMinAW, miMinDW, miMinSDEPTH, miMinICWIDTH, miMinMultiplier, miMinINITWIDTH,
            miMinZRWIDTH, miMinIFWIDTH, miMinIOWIDTH;
    };
    class ReportText;

    // For the geometry computed last.
    Constraints ComputeConstraints() const;
    void PublishConstraints(const Constraints& c);
    void MakeGeneratorTexts(const RtlGenerator* requested = nullptr) const;
    // The language's generator with its texts made.
    VhdlGenerator& StoreGenerator(bool vhdl);
    wxString CommandLineParam(const wxString& key) const;
    const TamselParameterSet& Parameters() const;
    // The report into out; errorsSection null: the last assembly's.
    void WriteAnalysisReport(ReportText& out, const std::string* errorsSection);
    void WriteErrorsSection(ReportText& out) const;
    void WriteInstructionsUsedSection(ReportText& out) const;
    void WriteLabelsSection(ReportText& out) const;
    void WriteSymbolsSection(ReportText& out) const;
    wxString StoreSection(int minInitWidth) const;

    AssemblerMarkUp* mpMarkUp = nullptr;
    const TamselParameterSet* mpParameters = nullptr;
    HostParameterLookup mCommandLine;
    ScriptVariables* mpScriptVariables = nullptr;
};

// The one analysis of the program page's assembler.
extern AssemblerAnalysis gAssemblerAnalysis;
