// The RAM block images and the flash simulation image read by iverilog's $readmemb and
// $readmemh, as a simulation of the core reads them.

#include "HdlHarness.h"
#include "ImageTestSupport.h"
#include "tamsel/MemoryGeometry.h"
#include "tamsel/MemoryImages.h"

#include <gtest/gtest.h>

namespace {

using hdl::HdlFile;
using hdl::HdlLanguage;
using hdl::Port;

MemoryImageSettings Settings()
{
    MemoryImageSettings s;
    s.mbTestbench = true;
    // The "U_" prefix gives the file names looked up below: U_RAM.mem, U_RAM_rc.mem and U_NVM.mem.
    s.msUniqueName = "U_";
    s.msWorkDirectory = "out/";
    return s;
}

HdlFile DataFile(const WrittenFile& file)
{
    return {std::string(file.name.utf8_str()), file.text, "", true};
}

// Warnings of $readmem (too few or too many words for the range, bad digits) are faults.
void ExpectNoReadWarnings(const hdl::ToolRun& run)
{
    EXPECT_EQ(run.log.find("WARNING"), std::string::npos) << run.log;
    // "arning:" catches forms such as "Warning:" that the first search misses.
    EXPECT_EQ(run.log.find("arning:"), std::string::npos) << run.log;
}

// The bytes of the words as the flash holds them: 32-bit values least significant byte
// first, the low value of a word over 32 bits first, padded with zeros to 128 bytes.
std::vector<uint8_t> FlashBytes(const std::vector<uint64_t>& words, int bytes)
{
    std::vector<uint8_t> flash;
    // Four bytes per word up to 32 bits and eight bytes above, low byte first; for example,
    // 0x123456 gives 56 34 12 00. The tail is padded to a whole 128-byte group of eight 16-byte
    // lines.
    for (uint64_t word : words)
        for (int i = 0; i < (bytes > 4 ? 8 : 4); ++i)
            flash.push_back(static_cast<uint8_t>(word >> (8 * i)));
    while (flash.size() % 128)
        flash.push_back(0);
    return flash;
}

} // namespace

TEST(RamImageHdl, ReadmembReadsEveryBlockAndTheJoinedImage)
{
    struct Case { const char* name; int bytes, columns; size_t words; };
    // 512-word blocks, two block rows; the second row only partly filled.
    const Case cases[] = {
        {"24-bit words in 3 columns", 3, 3, 700},
        {"58-bit words in 7 columns", 8, 7, 600},
    };
    const int depth = 512, rows = 2;
    for (const Case& c : cases) {
        MemoryGeometry geometry;
        geometry.miInsMode = kInsModeSoft;
        geometry.miBlockRows = rows;
        geometry.miBlockColumns = c.columns;
        geometry.miWordsPerBlock = depth;
        const std::vector<uint64_t> words = MixedWords(c.words, c.bytes);
        RecordingWriter writer;
        ASSERT_TRUE(WriteMemoryImages(HexText(words, c.bytes), geometry, Settings(), writer));

        // One output per block read from its own file, one per block read from the joined file.
        const int blocks = rows * c.columns;
        std::string module = "module image_reader (ADDR";
        for (int b = 0; b < blocks; ++b)
            module += ", B" + std::to_string(b) + ", A" + std::to_string(b);
        // The last index of the joined image; for example, 3 columns give 6 blocks and 3071.
        const std::string top = std::to_string(blocks * depth - 1);
        module += ");\n    input [15:0] ADDR;\n    reg [8:0] all [0:" + top +
                  "];\n    initial $readmemb(\"U_RAM.mem\", all, 0, " + top + ");\n";
        std::vector<HdlFile> files = {DataFile(writer.File("U_RAM.mem"))};
        hdl::Dut dut{"image_reader", {}, {Port{"ADDR", 16, true}}};
        for (int b = 0; b < blocks; ++b) {
            const std::string n = std::to_string(b);
            // Row digit then column digit; for example, block 4 with 3 columns is U_RAM_11.mem. In
            // the joined image, block b starts at b*depth.
            const wxString name = wxString::Format("U_RAM_%i%i.mem", b / c.columns, b % c.columns);
            files.push_back(DataFile(writer.File(name)));
            module += "    output [8:0] B" + n + ", A" + n + ";\n    reg [8:0] m" + n + " [0:" +
                      std::to_string(depth - 1) + "];\n    initial $readmemb(\"" +
                      std::string(name.utf8_str()) + "\", m" + n + ", 0, " +
                      std::to_string(depth - 1) + ");\n    assign B" + n + " = m" + n +
                      "[ADDR];\n    assign A" + n + " = all[" + std::to_string(b * depth) +
                      " + ADDR];\n";
            dut.ports.push_back({"B" + n, 9, false});
            dut.ports.push_back({"A" + n, 9, false});
        }
        module += "endmodule\n";
        files.push_back({"image_reader.v", module});

        std::vector<long> addresses;
        // Every seventh address from 0 to 504, then 511 so the last row of each block is read.
        for (long a = 0; a < depth; a += 7)
            addresses.push_back(a);
        addresses.push_back(depth - 1);
        hdl::ToolRun run;
        const std::vector<std::string> lines =
            hdl::Sweep(HdlLanguage::Verilog, files, dut, addresses, &run);
        ASSERT_TRUE(run.ok) << c.name << "\n" << run.log;
        ExpectNoReadWarnings(run);
        ASSERT_EQ(lines.size(), addresses.size());
        for (size_t i = 0; i < addresses.size(); ++i) {
            std::string expected;
            for (int b = 0; b < blocks; ++b) {
                // Word index is row*depth + address; for example, 24-bit block 3 at address 200
                // gives index 712, past the 700 words, so zero bits are expected. The trailing
                // newline of BlockBits is removed.
                const size_t index = static_cast<size_t>(b / c.columns * depth + addresses[i]);
                std::string bits = index < words.size() ? BlockBits(words[index], b % c.columns)
                                                        : "000000000\n";
                bits.pop_back();
                // Each block gives its own-file value and its joined-file value, in port order,
                // all separated by spaces.
                expected += std::string(b ? " " : "") + bits + " " + bits;
            }
            EXPECT_EQ(lines[i], expected) << c.name << ", address " << addresses[i];
        }
    }
}

TEST(NvmImageHdl, ReadmemhPlacesEachLineAtItsAddress)
{
    struct Case { const char* name; int bytes; size_t words; };
    // Past 4096 bytes, where the address lines skip bit 9.
    const Case cases[] = {
        {"24-bit words, 4 bytes each", 3, 1100},
        {"58-bit words, 8 bytes each", 8, 600},
    };
    for (const Case& c : cases) {
        MemoryGeometry geometry;
        geometry.miInsMode = kInsModeNvm;
        const std::vector<uint64_t> words = MixedWords(c.words, c.bytes);
        RecordingWriter writer;
        ASSERT_TRUE(WriteMemoryImages(HexText(words, c.bytes), geometry, Settings(), writer));
        const std::vector<uint8_t> flash = FlashBytes(words, c.bytes);
        const size_t groups = flash.size() / 128;

        // Every data line of every group of eight, at the group's address: 16 a group, with
        // a gap of 512 after every 512 (address bit 9 stays 0).
        std::vector<long> addresses;
        std::vector<std::string> expected;
        for (size_t g = 0; g < groups; ++g)
            for (size_t line = 0; line < 8; ++line) {
                const long base = static_cast<long>(16 * g);
                // Group g starts at 16*g with bit 9 skipped; for example, g=32 gives base 512 and
                // address 1024, while g=31 stays at 496.
                addresses.push_back(base % 512 + base / 512 * 1024 + static_cast<long>(line));
                // A 140-bit line is 12 zero bits followed by the 16 bytes, highest byte first,
                // which matches the "000" plus 32 hex digits of a data line.
                std::string bits(12, '0');
                for (int byte = 15; byte >= 0; --byte)
                    for (int bit = 7; bit >= 0; --bit)
                        bits += (flash[g * 128 + line * 16 + byte] >> bit & 1) ? '1' : '0';
                expected.push_back(bits);
            }
        // The array reaches past the last data line, so every address line in the file falls
        // inside it.
        const long size = addresses.back() + 16 + 1;
        const std::string module =
            "module nvm_reader (ADDR, LINE);\n    input [15:0] ADDR;\n    output [139:0] LINE;\n"
            "    reg [139:0] nvm [0:" + std::to_string(size - 1) + "];\n"
            "    initial $readmemh(\"U_NVM.mem\", nvm);\n"
            "    assign LINE = nvm[ADDR];\nendmodule\n";
        const std::vector<HdlFile> files = {DataFile(writer.File("U_NVM.mem")),
                                            {"nvm_reader.v", module}};
        const hdl::Dut dut{"nvm_reader", {}, {Port{"ADDR", 16, true}, Port{"LINE", 140, false}}};
        hdl::ToolRun run;
        const std::vector<std::string> lines =
            hdl::Sweep(HdlLanguage::Verilog, files, dut, addresses, &run);
        ASSERT_TRUE(run.ok) << c.name << "\n" << run.log;
        ExpectNoReadWarnings(run);
        EXPECT_EQ(lines, expected) << c.name;
    }
}
