// The images read by the tools that consume their formats: objcopy and srec_cat for Intel
// HEX, the C compiler for the C array body.

#include "ImageTestSupport.h"
#include "support/TestSupport.h"
#include "tamsel/HexMaker.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string FolderOf(const TempFolder& folder) { return std::string(folder.Path().utf8_str()); }

void WriteText(const TempFolder& folder, const char* name, const std::string& text)
{
    std::ofstream(FolderOf(folder) + "/" + name, std::ios::binary) << text;
}

std::string ReadBytes(const TempFolder& folder, const char* name)
{
    std::ifstream in(FolderOf(folder) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The bytes a word stands for in memory: its 32-bit values, each least significant byte
// first, the low value of a word over 32 bits first.
std::string MemoryBytes(const std::vector<uint64_t>& words, int bytes)
{
    std::string memory;
    for (uint64_t word : words)
        for (int i = 0; i < (bytes > 4 ? 8 : 4); ++i)
            memory += static_cast<char>(word >> (8 * i) & 0xFF);
    return memory;
}

struct ImageCase
{
    const char* name;
    size_t words;
    int bytes;
};

// Small, one partial record, 64 KiB exactly, and past 64 KiB with both word sizes.
const ImageCase kCases[] = {
    {"24-bit, five words", 5, 3},
    {"32-bit, 64 KiB", 16384, 4},
    {"32-bit, past 64 KiB", 20000, 4},
    {"58-bit, past 128 KiB", 20000, 8},
};

} // namespace

TEST(IntelHexImage, ObjcopyReadsTheBytesAtTheirAddresses)
{
    for (const ImageCase& c : kCases) {
        const std::vector<uint64_t> words = MixedWords(c.words, c.bytes);
        const std::string text = HexText(words, c.bytes);
        IntelHexMaker maker;
        TempFolder folder;
        WriteText(folder, "image.hex", MakeHexImage(maker, HexTextWordBits(text), text));
        std::string output;
        ASSERT_TRUE(RunInFolder(FolderOf(folder),
                                "objcopy -I ihex -O binary image.hex image.bin", output))
            << c.name << "\n" << output;
        EXPECT_TRUE(ReadBytes(folder, "image.bin") == MemoryBytes(words, c.bytes)) << c.name;
    }
}

TEST(IntelHexImage, SrecCatFindsNoFault)
{
    for (const ImageCase& c : kCases) {
        const std::vector<uint64_t> words = MixedWords(c.words, c.bytes);
        const std::string text = HexText(words, c.bytes);
        IntelHexMaker maker;
        TempFolder folder;
        WriteText(folder, "image.hex", MakeHexImage(maker, HexTextWordBits(text), text));
        std::string output;
        ASSERT_TRUE(RunInFolder(FolderOf(folder),
                                "srec_cat image.hex -Intel -o image.bin -Binary", output))
            << c.name << "\n" << output;
        // Anything srec_cat says, a warning included, is a fault of the image.
        EXPECT_EQ(output, "") << c.name;
        EXPECT_TRUE(ReadBytes(folder, "image.bin") == MemoryBytes(words, c.bytes)) << c.name;
    }
}

TEST(CArrayImage, CompilesAndHoldsEachWordByteSwapped)
{
    const int byteCounts[] = {3, 4, 8};
    for (int bytes : byteCounts) {
        const std::vector<uint64_t> words = MixedWords(100, bytes);
        const std::string text = HexText(words, bytes);
        CeeHexMaker maker;
        TempFolder folder;
        WriteText(folder, "image.c", MakeHexImage(maker, HexTextWordBits(text), text));
        WriteText(folder, "main.c",
                  "#include <stdio.h>\n"
                  "static const unsigned long image[] = {\n#include \"image.c\"\n};\n"
                  "int main(void) {\n"
                  "    for (unsigned i = 0; i < sizeof image / sizeof image[0]; ++i)\n"
                  "        printf(\"%08lX\\n\", image[i]);\n"
                  "    return 0;\n}\n");
        std::string output;
        ASSERT_TRUE(RunInFolder(FolderOf(folder),
                                "cc -std=c99 -Wall -Werror -o show main.c && ./show", output))
            << bytes << "\n" << output;
        // Each line holds the bytes of one 32-bit value in memory order.
        std::string expected;
        const std::string memory = MemoryBytes(words, bytes);
        for (size_t i = 0; i < memory.size(); i += 4) {
            char line[16];
            std::snprintf(line, sizeof line, "%02X%02X%02X%02X\n", memory[i] & 0xFF,
                          memory[i + 1] & 0xFF, memory[i + 2] & 0xFF, memory[i + 3] & 0xFF);
            expected += line;
        }
        EXPECT_EQ(output, expected) << bytes;
    }
}
