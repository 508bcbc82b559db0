/*
 * Implements the assembler analysis. Connect hands the VHDL, Verilog and hex-dump generators to
 * the mark-up, and the setters supply parameters, command line, script variables and ACM image,
 * each with a fallback when absent. The report is written section by section into a ReportText,
 * which either keeps the HTML or turns each piece into plain text as it arrives, so the same
 * writers serve the HTML report, the log text and HtmlToText. Generator texts are made through the
 * mark-up only when a store or hex text is read, and the geometry is recomputed from the current
 * parameters before the report or hex dump uses it.
 */
#include "tamsel/AssemblerAnalysis.h"

#include "framework/ByteFormat.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tamsel/AssemblerMarkUp.h"

#include <algorithm>

// The single instance that the header declares extern; the program page's assembler is analysed
// through it.
AssemblerAnalysis gAssemblerAnalysis;

namespace {

// A name and its page label, already in single quotes, so ParameterLabel returns the label
// unchanged.
struct ParameterLabelRow
{
    const char* mpName;
    const char* mpLabel;
};

// Searched linearly by ParameterLabel; a name not listed here is returned as it was given.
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

// The table fragments that every WriteTableSection call shares, so all sections open and close
// their tables alike.
const char kTableHead[] = "<table border=0><tbody>";
const char kTableEnd[] = "</tbody></table><br>";
const char kNone[] = "<br><b>None</b>\n";

// A section of the report: its heading, then a table of count rows, row i made by
// makeRow(i, row) into an empty row, or "None" when it has no row.
template <typename Out, typename MakeRow>
void WriteTableSection(Out& out, std::string_view heading, size_t count, const MakeRow& makeRow)
{
    out += heading;
    out += kTableHead;
    std::string row;
    // One row buffer is reused for every row: it is cleared before each call so makeRow always
    // appends to an empty string.
    for (size_t i = 0; i < count; ++i) {
        row.clear();
        makeRow(i, row);
        out += row;
    }
    // "None" is written inside the opened table, and the table is still closed below, so an empty
    // section stays well formed.
    if (count == 0)
        out += kNone;
    out += kTableEnd;
}

} // namespace

AssemblerAnalysis::AssemblerAnalysis()
{
    // The hex dump asks for the geometry only when it needs it, and the lambda recomputes it
    // first, so the dump follows the current parameters. It captures this, which is one reason
    // copying is deleted.
    mHexDumpGenerator.SetGeometrySource([this] {
        ComputeMemoryGeometry();
        return static_cast<const MemoryGeometry&>(*this);
    });
}

AssemblerAnalysis::~AssemblerAnalysis() = default;

void AssemblerAnalysis::Connect(AssemblerMarkUp& markUp)
{
    mpMarkUp = &markUp;
    // Both language generators are passed true, so their texts are made only when that language is
    // requested; the hex dump always gets its texts. They are added in the order VHDL, Verilog,
    // hex dump.
    markUp.AddGenerator(mVhdlGenerator, true);
    markUp.AddGenerator(mVerilogGenerator, true);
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
    // With no lookup set, every key reads as "", so "Family" is empty in the geometry computation.
    return mCommandLine ? mCommandLine(key) : wxString();
}

const TamselParameterSet& AssemblerAnalysis::Parameters() const
{
    // A static default set lets every reader work before SetParameters is called or after it was
    // given null.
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
    // The used forms are stored as Latin-1 bytes, so the form is converted the same way before the
    // exact, case-sensitive search.
    const std::string bytes = WxToLatin1(form);
    const std::vector<std::string>& used = mpMarkUp->mUsedInstructions;
    return std::find(used.begin(), used.end(), bytes) != used.end();
}

void AssemblerAnalysis::MakeGeneratorTexts(const RtlGenerator* requested) const
{
    // With no mark-up connected there is nothing to make, and the generators keep whatever texts
    // they already hold.
    if (mpMarkUp)
        mpMarkUp->MakeGeneratorTexts(requested);
}

VhdlGenerator& AssemblerAnalysis::StoreGenerator(bool vhdl)
{
    // Only the chosen generator is passed as requested, so asking for VHDL does not make the
    // Verilog texts.
    VhdlGenerator& generator = vhdl ? mVhdlGenerator : mVerilogGenerator;
    MakeGeneratorTexts(&generator);
    return generator;
}

void AssemblerAnalysis::WriteStoreConstants(bool vhdl, const std::function<void(std::string_view line)>& take)
{
    StoreGenerator(vhdl).WriteConstants(take);
}

std::string AssemblerAnalysis::StoreConstantsBytes(bool vhdl)
{
    return StoreGenerator(vhdl).Constants();
}

const std::string& AssemblerAnalysis::StoreCodeBytes(bool vhdl)
{
    // Returns a reference to the generator's own code string rather than a copy.
    return StoreGenerator(vhdl).msCode;
}

wxString AssemblerAnalysis::GetVhdlConstants()
{
    return Latin1ToWx(StoreConstantsBytes(true));
}

wxString AssemblerAnalysis::GetVhdlCode()
{
    return Latin1ToWx(StoreCodeBytes(true));
}

wxString AssemblerAnalysis::GetVerilogConstants()
{
    return Latin1ToWx(StoreConstantsBytes(false));
}

wxString AssemblerAnalysis::GetVerilogCode()
{
    return Latin1ToWx(StoreCodeBytes(false));
}

wxString AssemblerAnalysis::GetHexText() const
{
    // No generator is named, so the hex dump's text is made even though neither language is
    // requested.
    MakeGeneratorTexts();
    return Latin1ToWx(mHexDumpGenerator.msHexText);
}

wxString AssemblerAnalysis::ProgramProblem() const
{
    if (!mpMarkUp)
        return wxString();
    const LineMessages& messages = mpMarkUp->mLineMessages;
    // Assembly errors take precedence over size: only when there are none is the program measured
    // against the store.
    if (const size_t errors = messages.FaultCount(); errors > 0) {
        const LineMessages::Fault first = messages.FirstFaults(1).front();
        const int line = ShownLineNumber(static_cast<int>(first.mnLine));
        return wxString::Format("the program has %d assembly error%s; line %d: ", static_cast<int>(errors),
                                errors == 1 ? "" : "s", line) +
               Latin1ToWx(first.mMessage.data(), first.mMessage.size());
    }
    // A local geometry is computed, so this const method leaves the object's own geometry members
    // untouched.
    MemoryGeometry store;
    store.ComputeMemoryGeometry(Parameters(), CommandLineParam("Family"));
    // The address after assembly counts the words the program needs; for example 300 against a
    // store of 256 reports "the program needs 300 words; the store holds 256".
    if (mpMarkUp->miAddress > store.miMaxInstructions)
        return wxString::Format("the program needs %d words; the store holds %d", mpMarkUp->miAddress,
                                store.miMaxInstructions);
    return wxString();
}

// ---- the report ------------------------------------------------------------------------

// The report as it is written, piece by piece: its HTML, or its plain text (HtmlToText's
// form) made from each piece as it comes. A piece never splits a tag or an entity.
class AssemblerAnalysis::ReportText
{
public:
    explicit ReportText(bool plain) : mbPlain(plain) {}

    // In HTML mode the piece is appended unchanged; in plain mode it is converted into msPiece
    // first and then appended in one step.
    ReportText& operator+=(std::string_view html)
    {
        if (!mbPlain) {
            AppendGrowing(msText, html);
            return *this;
        }
        static const std::pair<std::string_view, std::string_view> kReplaced[] = {
            {"<li>", "   "},
            {"<hr>", "\n---------------------------------------------\n"},
            {"&gt;", ">"},
            {"&lt;", "<"},
            {"&amp;", "&"},
            {"&quot;", "\""},
            {"&nbsp;", " "},
        };
        msPiece.clear();
        for (size_t i = 0; i < html.size();) {
            size_t length = 0;
            // Replacements are tried only outside a tag and only where a piece starts with '<' or
            // '&'. For example "a&lt;b<br>c" gives "a<bc": the entity's '<' goes straight into
            // msPiece and opens no tag, while "<br>" passes through Plain and is dropped.
            if (!mbInTag && (html[i] == '<' || html[i] == '&')) // where a replaced text begins
                for (const auto& [from, to] : kReplaced)
                    if (html.compare(i, from.size(), from) == 0) {
                        msPiece += to; // text: a '<' or '>' that an entity stands for is no tag's
                        length = from.size();
                        break;
                    }
            if (length == 0) {
                Plain(html[i]);
                length = 1;
            }
            i += length;
        }
        AppendGrowing(msText, msPiece);
        return *this;
    }
    std::string Take() { return std::move(msText); }

private:
    // A character of the text after the replacements: tags are dropped.
    void Plain(char c)
    {
        // Inside a tag each character is dropped, and the '>' that ends the tag is dropped as
        // well; mbInTag carries over into the next piece.
        if (mbInTag)
            mbInTag = c != '>';
        else if (c == '<')
            mbInTag = true;
        else
            msPiece += c;
    }

    std::string msText;
    std::string msPiece; // the plain text of the piece being read
    bool mbPlain;
    bool mbInTag = false;
};

void AssemblerAnalysis::UpdateConstraints()
{
    // The geometry is recomputed first because ComputeConstraints reads the geometry that was
    // computed last.
    ComputeMemoryGeometry();
    PublishConstraints(ComputeConstraints());
}

std::string AssemblerAnalysis::BuildAnalysisReport()
{
    // The three Build forms differ only in plain or HTML output and in whether the errors section
    // is passed in or written afresh.
    ReportText out(false);
    WriteAnalysisReport(out, nullptr);
    return out.Take();
}

std::string AssemblerAnalysis::BuildAnalysisReport(const std::string& errorsSection)
{
    ReportText out(false);
    WriteAnalysisReport(out, &errorsSection);
    return out.Take();
}

std::string AssemblerAnalysis::BuildReportText()
{
    ReportText out(true);
    WriteAnalysisReport(out, nullptr);
    return out.Take();
}

std::string AssemblerAnalysis::HtmlToText(std::string_view html)
{
    ReportText out(true);
    out += html;
    return out.Take();
}

std::string AssemblerAnalysis::ErrorsSection() const
{
    ReportText out(false);
    WriteErrorsSection(out);
    return out.Take();
}

void AssemblerAnalysis::WriteAnalysisReport(ReportText& out, const std::string* errorsSection)
{
    ComputeMemoryGeometry();
    // The constraints report, which also sets the script variables, is made right after the
    // geometry it reads and before any piece is written.
    const std::string constraints = WxToLatin1(BuildConstraintsReport());
    out += "<html><body><h2>Analysis</h2>\n<hr>";
    // A section passed in is inserted as it is, so it must be HTML from ErrorsSection.
    if (errorsSection)
        out += *errorsSection;
    else
        WriteErrorsSection(out);
    out += "<hr>";
    WriteInstructionsUsedSection(out);
    out += "<hr>";
    out += constraints;
    out += "<hr>";
    WriteLabelsSection(out);
    out += "<hr>";
    WriteSymbolsSection(out);
    out += "<hr></body></html>";
}

void AssemblerAnalysis::WriteErrorsSection(ReportText& out) const
{
    // A program of faulty lines alone would make a report many times its own size: the
    // report lists the first of them and counts the rest in a last row.
    constexpr size_t kMostListedErrors = 1000;
    const size_t faults = mpMarkUp ? mpMarkUp->mLineMessages.FaultCount() : 0;
    std::vector<LineMessages::Fault> listed;
    if (mpMarkUp)
        listed = mpMarkUp->mLineMessages.FirstFaults(kMostListedErrors);
    // One extra row is added only when faults remain unlisted. For example, 1500 faults list 1000
    // rows plus "and 500 more lines with errors"; exactly 1000 faults list 1000 rows and no extra
    // row.
    const size_t rows = listed.size() + (faults > listed.size() ? 1 : 0);
    WriteTableSection(out, "\n<h3>Programming Errors</h3>\n\n", rows, [&](size_t i, std::string& row) {
        if (i == listed.size()) {
            row += "<tr><td></td><td>and ";
            row += WxToLatin1(TextUtils::FormatThousands(static_cast<int>(faults - listed.size())));
            row += " more lines with errors</td></tr>\n";
            return;
        }
        row += "<tr><td><b>Line ";
        AppendDecimal(row, ShownLineNumber(static_cast<int>(listed[i].mnLine)));
        row += ":</b></td><td>";
        row += listed[i].mMessage;
        row += "</td></tr>\n";
    });
}

void AssemblerAnalysis::WriteInstructionsUsedSection(ReportText& out) const
{
    std::vector<std::string> used;
    if (mpMarkUp)
        used = mpMarkUp->mUsedInstructions;
    // Sorting a copy leaves the mark-up's own order untouched; std::string compares byte by byte.
    std::sort(used.begin(), used.end()); // byte order
    out += "\n<h3>Instructions Used</h3>\n\n<b>";
    for (size_t i = 0; i < used.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += used[i];
    }
    out += "\n<br></b>";
}

void AssemblerAnalysis::WriteLabelsSection(ReportText& out) const
{
    const size_t count = mpMarkUp ? mpMarkUp->mLabels.size() : 0;
    // The lambda dereferences mpMarkUp without a check, which holds because count is nonzero only
    // when a mark-up is connected.
    WriteTableSection(out, "\n<h3>Labels</h3>\n\n", count, [this](size_t i, std::string& row) {
        row += "<tr><td><b>Address ";
        AppendDecimal(row, mpMarkUp->mLabels.Value(i));
        row += ":</b></td><td>";
        row += mpMarkUp->mLabels.Name(i);
        row += "</td></tr>\n";
    });
}

void AssemblerAnalysis::WriteSymbolsSection(ReportText& out) const
{
    const size_t count = mpMarkUp ? mpMarkUp->mSymbols.size() : 0;
    WriteTableSection(out, "\n<h3>Symbols</h3>\n\n", count, [this](size_t i, std::string& row) {
        row += "<tr><td><b>Line ";
        AppendDecimal(row, mpMarkUp->mSymbols.Line(i));
        row += ":</b></td><td>";
        row += mpMarkUp->mSymbols.Name(i);
        row += "</td><td>=</td><td>0x";
        // The value is cast to 32 bits unsigned before being printed after "0x", so a negative
        // symbol prints in its two's-complement form.
        AppendHex(row, static_cast<uint32_t>(mpMarkUp->mSymbols.Value(i)));
        row += "</td></tr>\n";
    });
}
