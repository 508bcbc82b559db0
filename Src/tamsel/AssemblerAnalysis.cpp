#include "tamsel/AssemblerAnalysis.h"

#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tamsel/AssemblerMarkUp.h"

#include <algorithm>

AssemblerAnalysis gAssemblerAnalysis;

namespace {

struct ParameterLabelRow
{
    const char* mpName;
    const char* mpLabel;
};

const ParameterLabelRow kParameterLabels[] = {
    {"APB_DWIDTH", "'Data Bus Width'"},
    {"APB_SDEPTH", "'Number of APB Slots'"},
    {"APB_AWIDTH", "'APB Slot Size'"},
    {"ICWIDTH", "'Maximum Number of Instructions'"},
    {"ZRWIDTH", "'Z Register size'"},
    {"IFWIDTH", "'Number of I/O Flags'"},
    {"IOWIDTH", "'Number of I/O Outputs'"},
    {"INITWIDTH", "'Initialisation Width'"},
    {"ISRADDR", "'ISR Address'"},
    {"EN_RAM", "'Internal Data/Stack Memory'"},
    {"STWIDTH", "'Stack Size'"},
};

const char kTableHead[] = "<table border=0><tbody>";
const char kTableEnd[] = "</tbody></table><br>";
const char kNone[] = "<br><b>None</b>\n";

wxString CloseTable(const wxString& rows)
{
    return (rows.empty() ? wxString(kNone) : rows) + kTableEnd;
}

} // namespace

AssemblerAnalysis::AssemblerAnalysis()
{
    mHexDumpGenerator.SetGeometrySource([this] {
        ComputeMemoryGeometry();
        return static_cast<const MemoryGeometry&>(*this);
    });
}

AssemblerAnalysis::~AssemblerAnalysis() = default;

void AssemblerAnalysis::Connect(AssemblerMarkUp& markUp)
{
    mpMarkUp = &markUp;
    markUp.AddGenerator(mVhdlGenerator);
    markUp.AddGenerator(mVerilogGenerator);
    markUp.AddGenerator(mHexDumpGenerator);
}

void AssemblerAnalysis::SetParameters(const TamselParameterSet* parameters)
{
    mpParameters = parameters;
}

void AssemblerAnalysis::SetCommandLine(HostParameterLookup commandLine)
{
    mCommandLine = std::move(commandLine);
}

void AssemblerAnalysis::SetScriptVariables(ScriptVariables* variables)
{
    mpScriptVariables = variables;
}

void AssemblerAnalysis::SetAcmImageSource(HexDumpGenerator::AcmImageSource source)
{
    mHexDumpGenerator.SetAcmImageSource(std::move(source));
}

wxString AssemblerAnalysis::CommandLineParam(const wxString& key) const
{
    return mCommandLine ? mCommandLine(key) : wxString();
}

const TamselParameterSet& AssemblerAnalysis::Parameters() const
{
    static const TamselParameterSet defaults;
    return mpParameters ? *mpParameters : defaults;
}

void AssemblerAnalysis::ComputeMemoryGeometry()
{
    MemoryGeometry::ComputeMemoryGeometry(Parameters(), CommandLineParam("Family"));
}

wxString AssemblerAnalysis::ParameterLabel(const wxString& name)
{
    for (const ParameterLabelRow& row : kParameterLabels)
        if (name == row.mpName)
            return row.mpLabel;
    return name;
}

bool AssemblerAnalysis::UsesInstruction(const wxString& form) const
{
    if (!mpMarkUp)
        return false;
    const std::string bytes = WxToLatin1(form);
    const std::vector<std::string>& used = mpMarkUp->mUsedInstructions;
    return std::find(used.begin(), used.end(), bytes) != used.end();
}

void AssemblerAnalysis::MakeGeneratorTexts() const
{
    if (mpMarkUp)
        mpMarkUp->MakeGeneratorTexts();
}

const std::string& AssemblerAnalysis::StoreConstantsBytes(bool vhdl) const
{
    MakeGeneratorTexts();
    return vhdl ? mVhdlGenerator.msConstants : mVerilogGenerator.msConstants;
}

const std::string& AssemblerAnalysis::StoreCodeBytes(bool vhdl) const
{
    MakeGeneratorTexts();
    return vhdl ? mVhdlGenerator.msCode : mVerilogGenerator.msCode;
}

wxString AssemblerAnalysis::GetVhdlConstants() const
{
    return Latin1ToWx(StoreConstantsBytes(true));
}

wxString AssemblerAnalysis::GetVhdlCode() const
{
    return Latin1ToWx(StoreCodeBytes(true));
}

wxString AssemblerAnalysis::GetVerilogConstants() const
{
    return Latin1ToWx(StoreConstantsBytes(false));
}

wxString AssemblerAnalysis::GetVerilogCode() const
{
    return Latin1ToWx(StoreCodeBytes(false));
}

wxString AssemblerAnalysis::GetHexText() const
{
    MakeGeneratorTexts();
    return Latin1ToWx(mHexDumpGenerator.msHexText);
}

wxString AssemblerAnalysis::ProgramProblem() const
{
    if (!mpMarkUp)
        return wxString();
    const std::vector<LineMessages::Fault>& faults = mpMarkUp->mLineMessages.Faults();
    if (!faults.empty()) {
        const size_t errors = faults.size();
        const int line = ShownLineNumber(static_cast<int>(faults.front().first));
        return wxString::Format("the program has %d assembly error%s; line %d: ", static_cast<int>(errors),
                                errors == 1 ? "" : "s", line) +
               Latin1ToWx(faults.front().second);
    }
    MemoryGeometry store;
    store.ComputeMemoryGeometry(Parameters(), CommandLineParam("Family"));
    if (mpMarkUp->miAddress > store.miMaxInstructions)
        return wxString::Format("the program needs %d words; the store holds %d", mpMarkUp->miAddress,
                                store.miMaxInstructions);
    return wxString();
}

// ---- the report ------------------------------------------------------------------------

wxString AssemblerAnalysis::BuildAnalysisReport()
{
    ComputeMemoryGeometry();
    const wxString constraints = BuildConstraintsReport();
    const wxString used = InstructionsUsedSection();
    const wxString errors = ErrorsSection();
    return "<html><body><h2>Analysis</h2>\n<hr>" + errors + "<hr>" + used + "<hr>" + constraints +
           "<hr>" + LabelsSection() + "<hr>" + SymbolsSection() + "<hr>" + "</body></html>";
}

wxString AssemblerAnalysis::ErrorsSection() const
{
    // A program of faulty lines alone would make a report many times its own size: the
    // report lists the first of them and counts the rest.
    constexpr size_t kMostListedErrors = 1000;
    wxString rows;
    if (mpMarkUp) {
        const std::vector<LineMessages::Fault>& faults = mpMarkUp->mLineMessages.Faults();
        const size_t listed = std::min(faults.size(), kMostListedErrors);
        for (size_t i = 0; i < listed; ++i)
            rows += wxString::Format("<tr><td><b>Line %i:</b></td><td>%s</td></tr>\n",
                                     ShownLineNumber(static_cast<int>(faults[i].first)), Latin1ToWx(faults[i].second));
        if (faults.size() > listed)
            rows += "<tr><td></td><td>and " +
                    TextUtils::FormatThousands(static_cast<int>(faults.size() - listed)) +
                    " more lines with errors</td></tr>\n";
    }
    return "\n<h3>Programming Errors</h3>\n\n" + wxString(kTableHead) + CloseTable(rows);
}

wxString AssemblerAnalysis::InstructionsUsedSection() const
{
    std::vector<std::string> used;
    if (mpMarkUp)
        used = mpMarkUp->mUsedInstructions;
    std::sort(used.begin(), used.end()); // byte order
    wxString list;
    for (const std::string& form : used)
        list += (list.empty() ? "" : ", ") + Latin1ToWx(form);
    return "\n<h3>Instructions Used</h3>\n\n<b>" + list + "\n<br></b>";
}

wxString AssemblerAnalysis::LabelsSection() const
{
    wxString rows;
    if (mpMarkUp)
        for (size_t i = 0; i < mpMarkUp->mLabelNames.size() && i < mpMarkUp->mLabelAddresses.size(); ++i)
            rows += wxString::Format("<tr><td><b>Address %i:</b></td><td>%s</td></tr>\n",
                                     mpMarkUp->mLabelAddresses[i],
                                     Latin1ToWx(mpMarkUp->mLabelNames[i]));
    return "\n<h3>Labels</h3>\n\n" + wxString(kTableHead) + CloseTable(rows);
}

wxString AssemblerAnalysis::SymbolsSection() const
{
    wxString rows;
    if (mpMarkUp) {
        const AssemblerMarkUp& m = *mpMarkUp;
        const size_t count = std::min({m.mSymbolNames.size(), m.mSymbolValues.size(), m.mSymbolLines.size()});
        for (size_t i = 0; i < count; ++i)
            rows += wxString::Format(
                "<tr><td><b>Line %i:</b></td><td>%s</td><td>=</td><td>0x%X</td></tr>\n",
                m.mSymbolLines[i], Latin1ToWx(m.mSymbolNames[i]),
                static_cast<unsigned>(m.mSymbolValues[i]));
    }
    return "\n<h3>Symbols</h3>\n\n" + wxString(kTableHead) + CloseTable(rows);
}

wxString AssemblerAnalysis::HtmlToText(const wxString& html)
{
    wxString text = html;
    text.Replace("<li>", "   ");
    text.Replace("<hr>", "\n" + wxString('-', 45) + "\n");
    text.Replace("&gt;", ">");
    text.Replace("&nbsp;", " ");
    wxString plain;
    plain.reserve(text.length());
    bool inTag = false;
    for (wxUniChar c : text) {
        if (inTag)
            inTag = c != '>';
        else if (c == '<')
            inTag = true;
        else
            plain += c;
    }
    return plain;
}
