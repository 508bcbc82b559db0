/*
 * Tests of the RAM block formatting and of the file set that WriteMemoryImages hands its writer
 * for each store mode and testbench choice, checked against the bit-by-bit helpers. Geometry and
 * Settings build the inputs directly, so no assembly is needed. The last test checks
 * FindStaleImages against a folder of images, look-alike names, a folder and links.
 */
#include "ImageTestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/MemoryImages.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>

namespace {

// Only the four fields the image step reads here are set; the rest keep their defaults.
MemoryGeometry Geometry(int insMode, int rows, int columns, int wordsPerBlock)
{
    MemoryGeometry g;
    g.miInsMode = insMode;
    g.miBlockRows = rows;
    g.miBlockColumns = columns;
    g.miWordsPerBlock = wordsPerBlock;
    return g;
}

MemoryImageSettings Settings(bool testbench)
{
    MemoryImageSettings s;
    s.mbTestbench = testbench;
    s.msUniqueName = "U_";
    // The trailing slash is kept; the tests expect the directory handed to the writer unchanged.
    s.msWorkDirectory = "/work/out/";
    return s;
}

// One nine-bit zero line each, as a block is padded for each missing word.
std::string ZeroLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "000000000\n";
    return text;
}

// The block image of words [first, first + depth) for column c, computed bit by bit.
std::string ExpectedBlock(const std::vector<uint64_t>& words, size_t first, int depth, int column)
{
    std::string image;
    // Words past the end read as zero lines, as a short program fills its last block.
    for (size_t i = first; i < first + depth; ++i)
        image += i < words.size() ? BlockBits(words[i], column) : ZeroLines(1);
    return image;
}

} // namespace

// Only the low `count` bits are written, most significant first: 0x3FE with 9 gives "111111110",
// its bit 9 dropped, and a count of 0 gives only the line feed.
TEST(RamImage, FormatBits)
{
    struct Case { uint64_t value; int count; const char* text; };
    const Case cases[] = {
        {5, 9, "000000101\n"}, {0, 0, "\n"}, {7, 0, "\n"}, {0x1FF, 9, "111111111\n"},
        {0x3FE, 9, "111111110\n"}, {1, 1, "1\n"},
        {0x80000001u, 32, "10000000000000000000000000000001\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBits(c.value, c.count), c.text) << c.value << " " << c.count;
}

TEST(RamImage, BlockPaddedToItsDepth)
{
    // The first argument counts from the most significant bit of a line: 15 into a 24-bit word
    // selects its low nine bits, so 0x0001FF gives all ones and 0xABCDEF gives 1EF.
    EXPECT_EQ(FormatRamBlockImage(24 - 9, 9, 4, "00 01 FF\nAB CD EF\n"),
              "111111111\n" "111101111\n" "000000000\n" "000000000\n");
    // An empty text still gives `depth` zero lines.
    EXPECT_EQ(FormatRamBlockImage(-3, 9, 2, ""), ZeroLines(2));
    // More words than the depth: every word is kept.
    EXPECT_EQ(FormatRamBlockImage(0, 9, 1, "80 00 00\n40 00 00\n"), "100000000\n010000000\n");
}

TEST(RamImage, ColumnsHoldNineBitsEachFromTheLowEnd)
{
    // Every word width from 3 to 8 bytes, every column up to the one holding the top bit.
    for (int bytes = 3; bytes <= 8; ++bytes) {
        const std::vector<uint64_t> words = MixedWords(40, bytes);
        const std::string text = HexText(words, bytes);
        const int bits = 8 * bytes;
        for (int column = 0; column * 9 < bits; ++column)
            EXPECT_EQ(FormatRamBlockImage(bits - 9 * (column + 1), 9, 40, text),
                      ExpectedBlock(words, 0, 40, column))
                << bytes << " bytes, column " << column;
    }
    // 24-bit words: column 2 holds bits 18 to 23 behind three zeros.
    EXPECT_EQ(FormatRamBlockImage(24 - 27, 9, 1, "AB CD EF\n"), "000101010\n");
}

TEST(RamImage, ShortLinesGiveSmallerValuesUnreadableOnesZero)
{
    // "F" is read where three digits were expected: the value 0xF, not 0xF00.
    EXPECT_EQ(FormatRamBlockImage(0, 9, 3, "FF FF FF\nF\nZZ ZZ ZZ\n"),
              "111111111\n" "000000001\n" "000000000\n");
    // A first bit beyond every line reads zeros.
    EXPECT_EQ(FormatRamBlockImage(100, 9, 1, "FF FF FF\n"), ZeroLines(1));
}

TEST(MemoryImages, FilesForEachStoreAndTestbenchChoice)
{
    const std::string text = HexText(MixedWords(6, 3), 3);
    struct Case {
        const char* name;
        int insMode;
        bool testbench;
        std::vector<std::pair<const char*, int>> files; // name, flags, in order
    };
    // With 2 rows and 3 columns the block files are named row then column and come before the full
    // RAM image; the hard store gives only the C file.
    const Case cases[] = {
        {"soft with testbench", kInsModeSoft, true,
         {{"U_RAM_00.mem", 8}, {"U_RAM_01.mem", 8}, {"U_RAM_02.mem", 8},
          {"U_RAM_10.mem", 8}, {"U_RAM_11.mem", 8}, {"U_RAM_12.mem", 8},
          {"U_RAM.mem", 8}, {"U_Mem.c", 4}}},
        {"soft", kInsModeSoft, false, {{"U_RAM.mem", 8}, {"U_Mem.c", 4}}},
        {"nvm with testbench", kInsModeNvm, true,
         {{"U_NVM.hex", 4}, {"U_NVM.mem", 8}, {"U_Mem.c", 4}}},
        {"nvm", kInsModeNvm, false, {{"U_NVM.hex", 4}, {"U_Mem.c", 4}}},
        {"hard", kInsModeHard, true, {{"U_Mem.c", 4}}},
    };
    for (const Case& c : cases) {
        RecordingWriter writer;
        EXPECT_TRUE(
            WriteMemoryImages(text, Geometry(c.insMode, 2, 3, 4), Settings(c.testbench), writer));
        ASSERT_EQ(writer.mFiles.size(), c.files.size()) << c.name;
        for (size_t i = 0; i < c.files.size(); ++i) {
            // The order of the files is checked as well as their names and flags.
            EXPECT_EQ(writer.mFiles[i].name, c.files[i].first) << c.name;
            EXPECT_EQ(writer.mFiles[i].flags, c.files[i].second) << c.name;
            EXPECT_EQ(writer.mFiles[i].directory, "/work/out/") << c.name;
            EXPECT_FALSE(writer.mFiles[i].text.empty()) << c.name << " " << c.files[i].first;
        }
    }
}

TEST(MemoryImages, EachFileHoldsItsFormat)
{
    const std::vector<uint64_t> words = MixedWords(6, 3);
    const std::string text = HexText(words, 3);
    RecordingWriter soft;
    WriteMemoryImages(text, Geometry(kInsModeSoft, 2, 3, 4), Settings(true), soft);
    std::string all;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const std::string block = ExpectedBlock(words, row * 4, 4, column);
            EXPECT_EQ(soft.File(wxString::Format("U_RAM_%i%i.mem", row, column)).text, block)
                << row << column;
            all += block;
        }
    EXPECT_EQ(soft.File("U_RAM.mem").text, all);
    EXPECT_EQ(soft.File("U_Mem.c").text.substr(0, 2), "0x");

    RecordingWriter nvm;
    WriteMemoryImages(text, Geometry(kInsModeNvm, 2, 3, 4), Settings(true), nvm);
    // An Intel HEX data record of 16 bytes begins ":10".
    EXPECT_EQ(nvm.File("U_NVM.hex").text.substr(0, 3), ":10");
    EXPECT_EQ(nvm.File("U_NVM.mem").text.substr(0, 3), "000");
}

TEST(MemoryImages, EmptyProgram)
{
    RecordingWriter soft;
    EXPECT_TRUE(WriteMemoryImages("", Geometry(kInsModeSoft, 2, 3, 8), Settings(true), soft));
    // The blocks are still written as zero lines for the whole depth, 8 each and 48 in the full
    // image.
    ASSERT_EQ(soft.mFiles.size(), 8u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(soft.mFiles[i].text, ZeroLines(8)) << soft.mFiles[i].name;
    EXPECT_EQ(soft.File("U_RAM.mem").text, ZeroLines(6 * 8));
    EXPECT_EQ(soft.File("U_Mem.c").text, "") << "an empty text deletes the file";

    RecordingWriter nvm;
    EXPECT_TRUE(WriteMemoryImages("", Geometry(kInsModeNvm, 1, 3, 8), Settings(true), nvm));
    ASSERT_EQ(nvm.mFiles.size(), 3u);
    // Every NVM-store file gets empty text, which deletes it.
    for (const WrittenFile& file : nvm.mFiles)
        EXPECT_EQ(file.text, "") << file.name;
}

TEST(MemoryImages, WordsBeyondTheLastBlockRowAreInNoBlock)
{
    const std::vector<uint64_t> words = MixedWords(11, 3);
    RecordingWriter writer;
    // 11 words exceed 2 rows of 4; words 8 to 10 appear in no block and not in the full image
    // either.
    WriteMemoryImages(HexText(words, 3), Geometry(kInsModeSoft, 2, 3, 4), Settings(false), writer);
    std::string all;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            all += ExpectedBlock(words, row * 4, 4, column);
    EXPECT_EQ(writer.File("U_RAM.mem").text, all);
}

TEST(MemoryImages, WordsWiderThan64BitsWriteAndDeleteNothing)
{
    RecordingWriter writer;
    // A nine-byte line is 72 bits: the call fails before any file is written or deleted.
    EXPECT_FALSE(WriteMemoryImages("01 02 03 04 05 06 07 08 09\n", Geometry(kInsModeSoft, 1, 8, 4),
                                   Settings(true), writer));
    EXPECT_TRUE(writer.mFiles.empty());

    // The same writer is reused, so the two files come from this call alone.
    EXPECT_TRUE(WriteMemoryImages("01 02 03 04 05 06 07 08\n", Geometry(kInsModeNvm, 1, 7, 4),
                                  Settings(false), writer));
    EXPECT_EQ(writer.mFiles.size(), 2u);
}

TEST(MemoryImages, OnlyTheExactNamesARunCouldWriteAreStale)
{
    // The largest store: 256 rows of 256-word blocks, 7 columns of a 58-bit word.
    const MemoryGeometry largest = LargestRamGeometry();
    EXPECT_EQ(256, largest.miBlockRows);
    // 7 columns of 9 bits give 63 bits, enough for a 58-bit word.
    EXPECT_EQ(7, largest.miBlockColumns);

    TempFolder folder;
    // "u_RAM_1006" is row 100, column 6, and "u_RAM_2556" is row 255, column 6, the last block.
    const std::vector<std::string> images = {"u_NVM.hex",       "u_NVM.mem",        "u_RAM.mem",
                                             "u_RAM_00.mem",    "u_RAM_1006.mem",   "u_RAM_2556.mem",
                                             "u_RAM_56.mem"};
    // Row and column run together in decimal without leading zeros: none of these is a block.
    const std::vector<std::string> lookAlikes = {
        "u_RAM_0.mem",    "u_RAM_000.mem", "u_RAM_000000000000000000000.mem", "u_RAM_017.mem",
        "u_RAM_07.mem",   "u_RAM_2567.mem", "u_RAM_25600.mem", "u_RAM_+1.mem", "u_RAM_00.mem.bak",
        "u_Mem.c",        "v_RAM_00.mem",  "U_RAM_00.mem",    "u_ram.mem"};
    wxString error;
    for (const std::vector<std::string>* names : {&images, &lookAlikes})
        for (const std::string& name : *names)
            ASSERT_TRUE(WriteFileWhole(folder.File(name), "old", error)) << error;
    // A folder with an image name is not counted.
    ASSERT_TRUE(wxMkdir(folder.File("u_RAM_01.mem"))); // a folder is no image

    // Links: one to a regular file is an image, as that file is; one to nothing, a loop and
    // one to a folder lead to no file and are no failure either.
    const std::string path = WxToLatin1(folder.Path());
    ASSERT_EQ(0, ::symlink("u_Mem.c", (path + "/u_RAM_10.mem").c_str()));
    ASSERT_EQ(0, ::symlink("nowhere", (path + "/u_RAM_11.mem").c_str()));
    ASSERT_EQ(0, ::symlink("u_RAM_12.mem", (path + "/u_RAM_12.mem").c_str()));
    ASSERT_EQ(0, ::symlink("u_RAM_01.mem", (path + "/u_RAM_13.mem").c_str()));

    std::vector<wxString> expected;
    for (const std::string& name : images)
        if (name != "u_RAM_56.mem")
            expected.push_back(name);
    expected.push_back("u_RAM_10.mem");
    // The names come back sorted.
    std::sort(expected.begin(), expected.end());
    // The third argument lists names to leave out, so "u_RAM_56.mem" is not reported although it
    // is an image.
    const StaleImages stale = FindStaleImages(folder.Path(), "u_", {"u_RAM_56.mem"});
    EXPECT_EQ(expected, stale.mNames);
    EXPECT_TRUE(stale.mFailures.empty());

    // A folder that is missing, or a loop, holds no image.
    ASSERT_EQ(0, ::symlink("loop", (path + "/loop").c_str()));
    // Neither a missing folder nor a looping link is a failure; both just give no names.
    for (const char* empty : {"missing", "loop"}) {
        const StaleImages none = FindStaleImages(folder.File(empty), "u_", {});
        EXPECT_TRUE(none.mNames.empty()) << empty;
        EXPECT_TRUE(none.mFailures.empty()) << empty;
    }
}
