/*
 * Builds the fixtures the encoder tests share. AnalysisRig ties an analysis to its assembler, to a
 * parameter set whose choice indexes SelectGeometry picks from wanted widths, to a recorder of
 * script variables, and to a command-line map read through a callback; Assemble then runs the
 * assembler's two passes. RecordingEncoder sits among the assembler's generators and keeps each
 * encoded word. SplitLines cuts report and hex text into lines, and EncodingCases holds each
 * mnemonic's expected low word and data part.
 */
#include "EncoderTestSupport.h"

#include "framework/Latin1.h"

void RecordedVariables::SetVariable(const wxString& name, const wxString& value)
{
    // Appends rather than replaces, so the order of setting and any repeats stay visible to the
    // tests.
    mSet.emplace_back(WxToLatin1(name), WxToLatin1(value));
}

namespace {

int IndexOf(const wxArrayString& list, int value)
{
    // Returns the position whose choice value equals value; with no match it returns the list's
    // size.
    for (size_t i = 0; i < list.size(); ++i)
        if (ChoiceValueInt(list, static_cast<int>(i)) == value)
            return static_cast<int>(i);
    return static_cast<int>(list.size());
}

} // namespace

void SelectGeometry(TamselParameterSet& p, int slots, int dataBits, int addrBits, int instructions)
{
    // The address width is looked up in its enum values list, not in a choices list as the other
    // three are.
    p.miAPB_SDEPTH = IndexOf(p.mAPB_SDEPTHChoices, slots);
    p.miAPB_DWIDTH = IndexOf(p.mAPB_DWIDTHChoices, dataBits);
    p.miAPB_AWIDTH = IndexOf(p.mAPB_AWIDTHEnumValues, addrBits);
    p.miICWIDTH = IndexOf(p.mICWIDTHChoices, instructions);
}

AnalysisRig::AnalysisRig(int slots, int dataBits, int addrBits, int instructions)
{
    SelectGeometry(mParameters, slots, dataBits, addrBits, instructions);
    mAnalysis.Connect(mAssembler);
    mAnalysis.SetParameters(&mParameters);
    mAnalysis.SetScriptVariables(&mVariables);
    // The lookup reads mCommandLine on each call, so keys set after construction, as the tests do,
    // are seen; an unset key gives an empty wxString.
    mAnalysis.SetCommandLine([this](const wxString& key) {
        const auto it = mCommandLine.find(key);
        return it == mCommandLine.end() ? wxString() : it->second;
    });
}

void AnalysisRig::Assemble(const std::string& text)
{
    // Pass 0 and then pass 1 run over the same text; the tests use jumps to labels that are
    // defined further down.
    mAssembler.MarkUpBytes(0, text);
    mAssembler.MarkUpBytes(1, text);
}

std::vector<std::string> AnalysisRig::HexLines() const
{
    return SplitLines(mAnalysis.GetHexText());
}

std::vector<std::string> SplitLines(const wxString& text)
{
    // A final newline adds no empty last line, empty text gives no lines, and a blank line in the
    // middle gives an empty string.
    std::vector<std::string> lines;
    std::string bytes = WxToLatin1(text);
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void RecordingEncoder::GenerateLine()
{
    // The base class generates the line first; only statement lines that are not DEF lines are
    // then encoded.
    RtlGenerator::GenerateLine();
    if (mpMarkUp->mbStatementLine && !mpMarkUp->mbDefLine) {
        const uint32_t low = EncodeInstruction();
        // Each word keeps its address, low word, data part, DATA and INCLUDE flags, and the line's
        // value cut to 32 bits.
        mWords.push_back({mpMarkUp->miAddress, low, miDataPart, mpMarkUp->mbDataLine,
                          mpMarkUp->mbIncludeLine, static_cast<uint32_t>(mpMarkUp->miValue)});
    }
}

// Six words, the sixth labelled $FIVE at address 5, which the jump and call cases target.
const char kEncodingPrologue[] = "NOP\nNOP\nNOP\nNOP\nNOP\n$FIVE NOP\n";

const std::vector<EncodingCase>& EncodingCases()
{
    // Negative operands appear as two's complement data: SUB 1 and DEC give 0xFFFFFFFF and CMPLEQ
    // 5 gives 0xFFFFFFFB. Bit numbers become masks, so BITCLR 3 gives 0xFFFFFFF7, BITSET 4 gives
    // 0x10 and BITTST 2 gives 4. The list is built once, and the returned reference stays valid.
    static const std::vector<EncodingCase> cases = {
        {"MULT 3", 0, 3},
        {"AND 0x0F", 8, 0xF},
        {"AND RAM 3", 8 + Slot(1) + A(3), 0},
        {"BITCLR 3", 8, 0xFFFFFFF7},
        {"OR 1", 16, 1},
        {"BITSET 4", 16, 0x10},
        {"XOR 0b101", 24, 5},
        {"ADD 5", 32, 5},
        {"SUB 1", 32, 0xFFFFFFFF},
        {"INC", 32, 1},
        {"DEC", 32, 0xFFFFFFFF},
        {"SHL0", 40, 0},
        {"SHL1", 40, 1},
        {"SHLE", 40, 2},
        {"ROL", 40, 3},
        {"SHR0", 48, 0},
        {"SHR1", 48, 1},
        {"SHRE", 48, 2},
        {"ROR", 48, 3},
        {"LOAD 7", 56, 7},
        {"BITTST 2", 9, 4},
        {"CMP 'A'", 25, 65},
        {"CMPLEQ 5", 33, 0xFFFFFFFB},
        {"APBWRT DAT 2 0x10 0x55", 10 + Slot(2) + A(0x10), 0x55},
        {"APBWRT ACC 1 0x20", 2 + Slot(1) + A(0x20), 0},
        {"APBWRT ACM 3 4", 18 + Slot(3) + A(4), 0},
        {"APBREAD 2 0x10", 26 + Slot(2) + A(0x10), 0},
        {"APBWRTZ DAT 1 7", 42 + Slot(1), 7},
        {"APBWRTZ ACC 1", 34 + Slot(1), 0},
        {"APBREADZ 3", 58 + Slot(3), 0},
        {"LOADLOOP 10", 3, 10},
        {"LOADZ ACC", 3 + Slot(1), 0},
        {"ADDZ 4", 11, 4},
        {"SUBZ 2", 11, 0xFFFFFFFE},
        {"INCZ", 11, 1},
        {"INCLOOP", 11, 1},
        {"DECZ", 11, 0xFFFFFFFF},
        {"DECLOOP", 11, 0xFFFFFFFF},
        {"RAMWRT 3 DAT 9", 19 + A(3), 9},
        // The value step finds the location still in the line's value.
        {"RAMWRT 3 ACC", 19 + Slot(1) + A(3), 3},
        {"RAMREAD 5", 27 + A(5), 0},
        {"PUSH 6", 35, 6},
        {"POP", 43, 0},
        {"IOREAD", 51, 0},
        {"IOWRT 12", 59, 12},
        {"JUMP $FIVE", 12 + A(5), 1},
        {"JUMP IF ZERO $FIVE", 12 + A(5), 2},
        {"JUMP IFNOT ZERO $FIVE", 4 + A(5), 2},
        {"JUMP IF INPUT3 $FIVE", 12 + A(5), 16u << 3},
        {"JUMP IF POSITIVE $FIVE", 4 + A(5), 4},
        {"HALT", 28, 1},
        {"WAIT IF LOOPZ", 28, 8},
        {"CALL IF NEGATIVE $FIVE", 13 + A(5), 4},
        {"RETURN", 14, 1},
        {"RETISR IFNOT LTE_ZERO", 6 + 16, 6},
        {"NOP", 15, 0},
        {"USER 1 2 3", 15 + Slot(1) + A(2), 3},
        {"USER", 15, 0},
        // DATA: the low 8 bits (slot bits + 6), 8 address bits at bit 10, the rest in the
        // data part
        {"DATA 0x12345678", 0x78 + A(0x56), 0x1234},
        {"#INCLUDE \"ACMTABLE\"", 0, 0},
    };
    return cases;
}
