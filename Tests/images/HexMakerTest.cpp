/*
 * Checks the three hex image makers (Intel HEX, NVM and C initializer) against programs given as
 * hex text, one word per line as space-separated bytes. Make picks a maker, takes the word width
 * from the text's first line and runs MakeHexImage. Lines splits the result and insists that it
 * ends with a line feed. The tests cover reading the text, small images in each format, the NVM
 * layout of groups with address lines that skip bit 9, Intel extended address records past 64 KiB,
 * and the empty result for words over 64 bits.
 */
#include "ImageTestSupport.h"
#include "tamsel/HexMaker.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Format { IntelHex, Nvm, Cee };

// The width comes from the same text, so the first line sets the width for every word.
std::string Make(Format format, const std::string& hexText)
{
    std::unique_ptr<HexMaker> maker;
    switch (format) {
    case Format::IntelHex: maker = std::make_unique<IntelHexMaker>(); break;
    case Format::Nvm: maker = std::make_unique<NvmHexMaker>(); break;
    case Format::Cee: maker = std::make_unique<CeeHexMaker>(); break;
    }
    return MakeHexImage(*maker, HexTextWordBits(hexText), hexText);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // After the loop, start equals the text size only when the text is empty or ends with '\n'.
    // Otherwise the unterminated tail is dropped and the expectation below fails.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line has no line feed";
    return lines;
}

std::string Zeros(int count) { return std::string(count, '0'); }
// An address line is "@", 30 zeros and four hex digits: 35 characters, the same length as a data
// line of "000" plus 32 digits.
const std::string kNvmAddressPrefix = "@" + Zeros(30);

} // namespace

TEST(HexText, WordWidthFromTheFirstLine)
{
    struct Case { const char* text; int bits; };
    // Eight bits for each byte on the first line. An empty first line gives 0 even when later
    // lines hold bytes, and nine bytes are read as 72 bits.
    const Case cases[] = {
        {"", 0},
        {"\n12 34 56\n", 0},
        {"12 34 56\n", 24},
        {"12 34 56", 24},
        {"12 34 56 78\nAB\n", 32},
        {"03 FF EE DD CC BB AA 99\n", 64},
        {"01 02 03 04 05 06 07 08 09\n", 72},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexTextWordBits(c.text), c.bits) << c.text;
}

TEST(HexText, WordsAndDigitValues)
{
    // Spaces are dropped and empty lines skipped. Digits are read up to the first non-hex
    // character ("12G4" gives 0x12, "ZZ" gives 0), and case does not matter.
    EXPECT_EQ(HexTextWords("12 34\n\nAB CD\n56"), (std::vector<std::string>{"1234", "ABCD", "56"}));
    struct Case { const char* digits; uint64_t value; };
    const Case cases[] = {
        {"", 0}, {"0F", 15}, {"ab", 0xAB}, {"ZZ", 0}, {"12G4", 0x12},
        {"FFFFFFFFFFFFFFFF", ~uint64_t(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexDigitsValue(c.digits), c.value) << c.digits;
}

TEST(HexMaker, ImagesOfSmallPrograms)
{
    const std::string words58 = "03 FF EE DD CC BB AA 99\n";
    struct Case {
        const char* name;
        Format format;
        std::string hexText;
        std::string image;
    };
    // Intel: the 24-bit word 12 34 56 is padded to four bytes and written low byte first as 56 34
    // 12 00, four words to a 0x10 record, with the fifth word at 0010. C: one 32-bit value per
    // line, in the same byte order. A 58-bit word is reversed in full and split low half first. An
    // empty program gives nothing, not even an end record.
    const Case cases[] = {
        {"intel 24-bit, one short record", Format::IntelHex, "12 34 56\nAB CD EF\n",
         ":0800000056341200EFCDAB00F5\n:00000001FF\n"},
        {"intel 24-bit, four words a record", Format::IntelHex,
         "12 34 56\nAB CD EF\n00 00 01\nFF FF FF\n7F 00 80\n",
         ":1000000056341200EFCDAB0001000000FFFFFF00EF\n:0400100080007F00ED\n:00000001FF\n"},
        {"intel 58-bit, low half first", Format::IntelHex, words58,
         ":0800000099AABBCCDDEEFF0361\n:00000001FF\n"},
        {"intel empty: no end record either", Format::IntelHex, "", ""},
        {"nvm empty", Format::Nvm, "", ""},
        {"c 32-bit, bytes in pushed order", Format::Cee, "00 00 00 0F\n", "0x0F000000,\n"},
        {"c 24-bit, zero top byte last", Format::Cee, "12 34 56\n", "0x56341200,\n"},
        {"c 58-bit, low half first", Format::Cee, words58, "0x99AABBCC,\n0xDDEEFF03,\n"},
        {"c empty", Format::Cee, "", ""},
        {"short line gives a smaller value", Format::Cee, "12 34 56\n12\n",
         "0x56341200,\n0x12000000,\n"},
        {"unreadable digits give 0", Format::Cee, "12 34 56\nZZ 00 01\n",
         "0x56341200,\n0x00000000,\n"},
        {"empty lines skipped", Format::Cee, "00 00 01\n\n00 00 02\n",
         "0x01000000,\n0x02000000,\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.format, c.hexText), c.image) << c.name;
}

TEST(HexMaker, NvmImageOfNineWords)
{
    const std::vector<std::string> lines =
        Lines(Make(Format::Nvm, HexText({1, 2, 3, 4, 5, 6, 7, 8, 9}, 4)));
    const std::vector<std::string> expected = {
        "000" "00000004" "00000003" "00000002" "00000001",
        "000" "00000008" "00000007" "00000006" "00000005",
        "000" + Zeros(24) + "00000009",
        Zeros(35), Zeros(35), Zeros(35), Zeros(35), Zeros(35),
        kNvmAddressPrefix + "0010",
    };
    EXPECT_EQ(lines, expected);
}

TEST(HexMaker, NvmLineHoldsTwo58BitWordsTheLaterFirst)
{
    const std::vector<std::string> lines =
        Lines(Make(Format::Nvm, "03 FF EE DD CC BB AA 99\n01 23 45 67 89 AB CD EF\n"));
    // Both 8-byte words fit one line, so the result is one data line, seven zero lines and the
    // address line.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "000" "0123456789ABCDEF" "03FFEEDDCCBBAA99");
    EXPECT_EQ(lines[1], Zeros(35));
    EXPECT_EQ(lines[8], kNvmAddressPrefix + "0010");
}

TEST(HexMaker, NvmAddressLinesSkipBitNine)
{
    struct Case { uint32_t address, page; };
    // Below 0x200 the address is unchanged; above, the bits over bit 8 shift up one. For example,
    // 0x3FF is 0x1FF plus 0x200 shifted to 0x400, giving 0x5FF.
    const Case cases[] = {
        {0x10, 0x10}, {0x1FF, 0x1FF}, {0x200, 0x400}, {0x3FF, 0x5FF}, {0x10000, 0x20000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NvmHexMaker::PageAddress(c.address), c.page) << c.address;

    // 4096 bytes: 32 groups of eight data lines, each followed by its address line.
    const std::vector<std::string> lines =
        Lines(Make(Format::Nvm, HexText(MixedWords(1024, 4), 4)));
    // 1024 words of 4 bytes make 4096 bytes: 32 groups of 128 bytes, each with 8 data lines and 1
    // address line, 288 lines in all.
    ASSERT_EQ(lines.size(), 32u * 9);
    for (uint32_t group = 0; group < 32; ++group) {
        char address[8];
        // The line after group g holds PageAddress((g+1)*16) in four lower-case digits. The last
        // group gives 512, which maps to 0x400.
        std::snprintf(address, sizeof address, "%04x", NvmHexMaker::PageAddress((group + 1) * 16));
        EXPECT_EQ(lines[group * 9 + 8], kNvmAddressPrefix + address) << group;
    }
    EXPECT_EQ(lines.back(), kNvmAddressPrefix + "0400");
}

TEST(HexMaker, IntelHexAbove64KiBCarriesExtendedAddresses)
{
    // 40000 words of 4 bytes: 160000 bytes, 10000 records across three 64 KiB segments.
    const std::vector<std::string> lines =
        Lines(Make(Format::IntelHex, HexText(MixedWords(40000, 4), 4)));
    // With 16 bytes a record, the first segment is indices 0–4095, its extended record is at index
    // 4096, and the second segment ends at index 8192. The third segment's 1808 records run to
    // index 10001 at 0x70F0, and the end record is last.
    ASSERT_EQ(lines.size(), 10000u + 2 + 1);
    EXPECT_EQ(lines[4095].substr(0, 9), ":10FFF000");
    EXPECT_EQ(lines[4096], ":020000040001F9");
    EXPECT_EQ(lines[4097].substr(0, 9), ":10000000");
    EXPECT_EQ(lines[8193], ":020000040002F8");
    EXPECT_EQ(lines[8194].substr(0, 9), ":10000000");
    EXPECT_EQ(lines[10001].substr(0, 9), ":1070F000");
    EXPECT_EQ(lines.back(), ":00000001FF");

    const std::vector<std::string> small =
        Lines(Make(Format::IntelHex, HexText(MixedWords(16384, 4), 4)));
    // 16384 words of 4 bytes make exactly 65536 bytes: 4096 data records and the end record, with
    // no extended record. Characters 7–8 are the record type.
    ASSERT_EQ(small.size(), 4096u + 1);
    for (size_t i = 0; i + 1 < small.size(); ++i)
        ASSERT_EQ(small[i].substr(7, 2), "00") << "a record other than data below 64 KiB: " << small[i];
    EXPECT_EQ(small.back(), ":00000001FF");
}

TEST(HexMaker, RefusesWordsWiderThan64Bits)
{
    // A nine-byte first line means 72-bit words, and the maker returns an empty image.
    const std::string text = "01 02 03 04 05 06 07 08 09\n";
    CeeHexMaker maker;
    EXPECT_EQ(MakeHexImage(maker, HexTextWordBits(text), text), "");
}
