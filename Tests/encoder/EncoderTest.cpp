// The encoder's words for every mnemonic, packing to the store's width, and the listing and
// hex text of the hex-dump generator.
#include "EncoderTestSupport.h"
#include "framework/Latin1.h"
#include "tamsel/HexDumpGenerator.h"

#include <gtest/gtest.h>

namespace {

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, LowWordAndDataPart)
{
    const EncodingCase& c = GetParam();
    AnalysisRig rig;
    RecordingEncoder encoder;
    // The encoder takes its geometry from the analysis, so the geometry is computed before it is
    // copied.
    rig.mAnalysis.ComputeMemoryGeometry();
    encoder.mGeometry = rig.mAnalysis;
    rig.mAssembler.AddGenerator(encoder);
    rig.Assemble(kEncodingPrologue + std::string(c.source) + "\n");
    rig.mAssembler.MakeGeneratorTexts();
    for (size_t i = 0; i < rig.mAssembler.mLineMessages.size(); ++i)
        ASSERT_EQ(rig.mAssembler.mLineMessages[i], "") << "line " << i;
    // The prologue makes six words, so the case's own word is the seventh and last.
    ASSERT_EQ(encoder.mWords.size(), 7u);
    EXPECT_EQ(encoder.mWords.back().mLow, c.low);
    EXPECT_EQ(encoder.mWords.back().mData, c.data);
}

INSTANTIATE_TEST_SUITE_P(Mnemonics, EncodingTest, ::testing::ValuesIn(EncodingCases()));

TEST(Encoder, OpcodeFieldSwapsTheOctalDigits)
{
    // 19 is octal 023, and swapping its two octal digits gives 032, which is 26; 071 becomes 017,
    // and 0 and 077 stay as they are.
    EXPECT_EQ(InstructionEncoder::OpcodeField(19), 26u);
    EXPECT_EQ(InstructionEncoder::OpcodeField(023), 032u);
    EXPECT_EQ(InstructionEncoder::OpcodeField(071), 017u);
    EXPECT_EQ(InstructionEncoder::OpcodeField(0), 0u);
    EXPECT_EQ(InstructionEncoder::OpcodeField(077), 077u);
}

TEST(Encoder, BitStringIsMostSignificantFirst)
{
    // Only the low n bits are kept, most significant first: 15 in 3 bits is "111", -1 in 4 bits is
    // all ones, and 0 bits give an empty string.
    EXPECT_EQ(InstructionEncoder::BitString(15, 3), "111");
    EXPECT_EQ(InstructionEncoder::BitString(5, 4), "0101");
    EXPECT_EQ(InstructionEncoder::BitString(-1, 4), "1111");
    EXPECT_EQ(InstructionEncoder::BitString(1, 0), "");
}

// ---- packing ---------------------------------------------------------------------------

struct PackCase
{
    int slots, dataBits, addrBits;
    uint32_t data, low;
    const char* bytes;
};

// In the low word the 6 command bits sit at bit 0, the slot field at bit 6 and the address at bit
// 10. Packing keeps the geometry's slot bits, then AW address bits and DW data bits above them, so
// with 4 slots, 10 + Slot(2) + A(0x10) with data 0x55 is 0x55 << 16 | 0x10 << 8 | 0x8A.
const PackCase kPackCases[] = {
    // 24 bits: 8 low bits, 8 address bits, 8 data bits
    {4, 8, 8, 0, 15, "00 00 0F"},
    {4, 8, 8, 0x55, 10 + Slot(2) + A(0x10), "55 10 8A"},
    {4, 8, 8, 0x1FF, 0, "FF 00 00"},           // data bits above DW are dropped
    {4, 8, 8, 0, 0xFFFFFC00u, "00 FF 00"},     // so are address bits above AW
    // 23 bits: one slot bit; the slot field's second bit is dropped
    {2, 8, 8, 0x55, 10 + Slot(2) + A(0x10), "2A 88 0A"},
    {2, 8, 8, 0, 15 + Slot(1), "00 00 4F"},
    // 58 bits in 8 bytes
    {16, 32, 16, 0xFFFFFFFF, 0x3FFFFFF, "03 FF FF FF FF FF FF FF"},
    {16, 32, 16, 0x80000001, 0x15 + A(0x1234), "02 00 00 00 04 48 D0 15"},
};

class PackTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackTest, MostSignificantByteFirst)
{
    const PackCase& c = GetParam();
    TamselParameterSet parameters;
    SelectGeometry(parameters, c.slots, c.dataBits, c.addrBits, 256);
    HexDumpGenerator generator;
    generator.mGeometry.ComputeMemoryGeometry(parameters, "");
    // With 2 slots only bit 6 survives, so Slot(2) at bit 7 is lost: 0x55 << 15 | 0x10 << 7 | 0x0A
    // = 0x2A880A; on 58 bits, 0x80000001 << 26 | 0x1234 << 10 | 0x15 = 0x20000000448D015.
    EXPECT_EQ(generator.PackWord(c.data, c.low), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Widths, PackTest, ::testing::ValuesIn(kPackCases));

// A DATA word holds the number itself: its low SW+6+AW+DW bits.
TEST(Encoder, DataWordsPackToTheirOwnValue)
{
    struct Shape { int slots, dataBits, addrBits; };
    for (Shape s : {Shape{2, 8, 8}, Shape{4, 8, 8}, Shape{16, 16, 12}, Shape{16, 32, 16}, Shape{5, 32, 8}}) {
        TamselParameterSet parameters;
        SelectGeometry(parameters, s.slots, s.dataBits, s.addrBits, 256);
        HexDumpGenerator generator;
        generator.mGeometry.ComputeMemoryGeometry(parameters, "");
        const int bits = generator.mGeometry.miInstructionBits;
        for (uint32_t value : {0u, 1u, 0x12345678u, 0x80000000u, 0xFFFFFFFFu, 0xA5A5A5A5u}) {
            // The test reads the high part from miDataPart after PackDataWord and joins it back
            // with PackedWord; below 32 bits only the low bits are expected, and the branch avoids
            // shifting 1u by 32.
            const uint32_t low = generator.PackDataWord(value);
            const uint64_t expected = bits >= 32 ? value : value & ((1u << bits) - 1);
            EXPECT_EQ(generator.PackedWord(generator.miDataPart, low), expected)
                << bits << " bits, value " << value;
        }
    }
}

// ---- listing and hex text --------------------------------------------------------------

TEST(HexDump, ListingOfANopOn24Bits)
{
    AnalysisRig rig;
    rig.Assemble("NOP");
    rig.mAssembler.MakeGeneratorTexts();
    // Sub and Cmd are bits 3-5 and 0-2 of the low word, so NOP's 15 shows as 001 111.
    EXPECT_EQ(rig.mAnalysis.mHexDumpGenerator.msOutput,
              "Data Bits:  8\nAddr Bits:  8\nSlot Bits:  2 (for 4 slots)\n\n"
              "Data     Addr  Slot Sub Cmd | Bytes    | Assembler\n"
              "00000000 0000  0000 001 111 | 00 00 0F | NOP\n");
    EXPECT_EQ(rig.mAnalysis.GetHexText(), "00 00 0F\n");
}

TEST(HexDump, ListingShowsEveryFieldAndTheSourceWithoutPrefixes)
{
    AnalysisRig rig(16, 32, 16, 256);
    rig.Assemble("// setup\nDEF TEN 10\n$TOP\n$GO APBWRT DAT 5 0x1234 TEN\n  JUMP IFNOT ZERO $TOP\n");
    rig.mAssembler.MakeGeneratorTexts();
    // The symbol shows as Sym_TEN, and the label and indent are dropped; IFNOT ZERO gives low 4 in
    // place of the 12 of IF ZERO, with the same data 2.
    EXPECT_EQ(rig.mAnalysis.mHexDumpGenerator.msOutput,
              "Data Bits: 32\nAddr Bits: 16\nSlot Bits:  4 (for 16 slots)\n\n"
              "Data     Addr  Slot Sub Cmd | Byte Stream             | Assembler\n"
              "0000000A 1234  0101 001 010 | 00 00 00 00 28 48 D1 4A | APBWRT DAT 5 0x1234 Sym_TEN\n"
              "00000002 0000  0000 000 100 | 00 00 00 00 08 00 00 04 | JUMP IFNOT ZERO $TOP\n");
    EXPECT_EQ(rig.HexLines(), (std::vector<std::string>{"00 00 00 00 28 48 D1 4A",
                                                         "00 00 00 00 08 00 00 04"}));
}

// The assembler refuses a jump to a label it does not know; the encoder alone still gives
// a word, with every address bit set.
TEST(HexDump, AnAbsentLabelGivesEveryAddressBit)
{
    AnalysisRig rig;
    rig.Assemble("NOP");
    rig.mAssembler.MakeGeneratorTexts(); // the generator as its texts left it
    HexDumpGenerator& generator = rig.mAnalysis.mHexDumpGenerator;
    rig.mAssembler.mTokens = {"JUMP", "$NOWHERE"};
    rig.mAssembler.miInput = -1;
    // Tokens and input are set by hand to encode a jump the assembler would refuse; miPopIndex 0
    // restarts reading at the first token.
    generator.miPopIndex = 0;
    const uint32_t low = generator.EncodeInstruction();
    // The unknown label gives all ones shifted to bit 10, JUMP is 12, and the data part 1 matches
    // JUMP $FIVE; on 24 bits this packs to 01 FF 0C.
    EXPECT_EQ(low, 12 + (0xFFFFFFFFu << 10));
    EXPECT_EQ(generator.miDataPart, 1u);
    EXPECT_EQ(generator.PackWord(generator.miDataPart, low), "01 FF 0C");
}

// A missing operand pops "BAD-POP" and the step still takes the line's value.
TEST(HexDump, AMissingOperandStillTakesTheLinesValue)
{
    AnalysisRig rig;
    rig.Assemble("NOP");
    rig.mAssembler.MakeGeneratorTexts(); // the generator as its texts left it
    HexDumpGenerator& generator = rig.mAnalysis.mHexDumpGenerator;
    rig.mAssembler.mTokens = {"RAMREAD"};
    rig.mAssembler.miOperandAddress = 7;
    generator.miPopIndex = 0;
    EXPECT_EQ(generator.EncodeInstruction(), 27 + A(7));
    EXPECT_EQ(generator.PopToken(), "BAD-POP");
}

// Hex-text line n is the word at address n: the table's keyword line makes a zero word and
// the table 90 more, as the assembler counts them.
TEST(HexDump, AnIncludedAcmTableKeepsLaterWordsAtTheirAddresses)
{
    AnalysisRig rig;
    rig.Assemble("NOP\n#INCLUDE \"ACMTABLE\"\n$AFTER HALT\n");
    // NOP is word 0, the INCLUDE line word 1 and the 90 table rows words 2 to 91, so $AFTER is 92
    // and the hex text has 93 lines.
    ASSERT_EQ(rig.mAssembler.mLabels.size(), 1u);
    ASSERT_EQ(rig.mAssembler.mLabels.Value(0), 92);
    const std::vector<std::string> lines = rig.HexLines();
    ASSERT_EQ(lines.size(), 93u);
    EXPECT_EQ(lines[0], "00 00 0F");
    for (size_t i = 1; i <= 91; ++i)
        EXPECT_EQ(lines[i], "00 00 00") << i;
    EXPECT_EQ(lines[92], "01 00 1C");

    const std::vector<std::string> listing = SplitLines(rig.mAnalysis.mHexDumpGenerator.msOutput);
    // Five header lines, then the NOP, the INCLUDE line, the ACMTABLE marker with no bytes, 90
    // rows and HALT, so the first row is at index 8 and HALT at 98.
    ASSERT_EQ(listing.size(), 5u + 1 + 1 + 1 + 90 + 1);
    EXPECT_EQ(listing[6], "00000000 0000  0000 000 000 | 00 00 00 | INCLUDE \"ACMTABLE\"");
    EXPECT_EQ(listing[7], "                            | ACMTABLE |");
    EXPECT_EQ(listing[8], "                            | 00 00 00 |");
    EXPECT_EQ(listing[98], "00000001 0000  0000 011 100 | 01 00 1C | HALT");
}

TEST(HexDump, AcmRowsComeFromTheImageTextRowByRow)
{
    AnalysisRig rig(16, 32, 16, 256);
    rig.mAnalysis.SetAcmImageSource([] { return wxString("[1F]\n[02]\n[00]\n[A0]\n"); });
    rig.Assemble("#INCLUDE \"ACMTABLE\"\n");
    const std::vector<std::string> lines = rig.HexLines();
    ASSERT_EQ(lines.size(), 91u);
    // Row n of the image is hex line n + 1, after the keyword's zero word; rows past the end of
    // the text are zero.
    EXPECT_EQ(lines[1], "00 00 00 00 00 00 00 1F");
    EXPECT_EQ(lines[2], "00 00 00 00 00 00 00 02");
    EXPECT_EQ(lines[4], "00 00 00 00 00 00 00 A0");
    EXPECT_EQ(lines[5], "00 00 00 00 00 00 00 00");
    const std::vector<std::string> listing = SplitLines(rig.mAnalysis.mHexDumpGenerator.msOutput);
    EXPECT_EQ(listing[6], "                            | ACMTABLE                |");
    EXPECT_EQ(listing[7], "                            | 00 00 00 00 00 00 00 1F |");
}

TEST(HexDump, AcmTableRowsAreAlwaysNinety)
{
    // The count is fixed at 90: empty text gives 90 zero rows and extra lines are ignored; "[zz]"
    // and an empty line each give a zero row, and "[123]" keeps only 0x23.
    EXPECT_EQ(AcmTableRows("").size(), 90u);
    wxString many;
    for (int i = 0; i < 120; ++i)
        many += "[01]\n";
    const std::vector<uint8_t> rows = AcmTableRows(many);
    ASSERT_EQ(rows.size(), 90u);
    EXPECT_EQ(rows[89], 1);
    const std::vector<uint8_t> odd = AcmTableRows("[zz]\n\n[ff]\n[123]");
    EXPECT_EQ(odd[0], 0);
    EXPECT_EQ(odd[1], 0);
    EXPECT_EQ(odd[2], 0xFF);
    EXPECT_EQ(odd[3], 0x23);
}

TEST(HexDump, EachAttachStartsTheTextsAfresh)
{
    AnalysisRig rig;
    rig.Assemble("NOP\nHALT\n");
    rig.Assemble("HALT\n");
    // The second Assemble replaces the first program's hex text rather than adding to it.
    EXPECT_EQ(rig.HexLines(), std::vector<std::string>{"01 00 1C"});
}

TEST(HexDump, LabelOnlyCommentAndDefLinesMakeNoWord)
{
    AnalysisRig rig;
    rig.Assemble("$A\n// note\nDEF X 3\n$B NOP\n");
    // Only the NOP line is a statement that makes a word.
    EXPECT_EQ(rig.HexLines(), std::vector<std::string>{"00 00 0F"});
}

} // namespace
