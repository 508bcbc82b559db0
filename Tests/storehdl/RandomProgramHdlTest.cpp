// The property: every random program that the assembler accepts without a line message gives
// VHDL and Verilog instruction stores that ghdl, iverilog and verilator take and whose ROM
// holds the encoder's words, and each of its labels has the address that the listing gives
// it (LabelAddressCheck.h). Every run checks a fixed set of seeds, one test per block of
// them so that CTest runs the blocks side by side; --seeds=FIRST-LAST checks more. A failing
// seed prints its program.
#include "RandomProgramHdlTest.h"

#include "LabelAddressCheck.h"
#include "RandomProgram.h"
#include "StoreCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kFixedBlocks = 12;
constexpr uint32_t kSeedsPerBlock = 8;

// The program with every byte that is not printable ASCII as a C escape, and its raw text.
std::string Shown(const std::string& program)
{
    std::string escaped;
    for (char c : program) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            escaped += "\\n\n";
        } else if (byte == '\\') {
            escaped += "\\\\";
        } else if (byte < 0x20 || byte > 0x7E) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string GenericsText(const hdl::StoreGenerics& g)
{
    return "AWIDTH " + std::to_string(g.awidth) + ", DWIDTH " + std::to_string(g.dwidth) +
           ", SWIDTH " + std::to_string(g.swidth) + ", IWWIDTH " + std::to_string(g.iwwidth) +
           ", IFWIDTH " + std::to_string(g.ifwidth) + ", EN_MULT " + std::to_string(g.enMult) +
           ", EN_INC " + std::to_string(g.enInc);
}

// Checks the seeds first to last; most programs must be accepted, or the property says little.
void CheckSeeds(uint32_t first, uint32_t last)
{
    uint32_t accepted = 0;
    for (uint32_t seed = first; seed <= last; ++seed) {
        const RandomProgram program = MakeRandomProgram(seed);
        const StoreCheck check = CheckProgramStore(program.msText, program.mGenerics);
        accepted += check.mbAccepted ? 1 : 0;
        if (check.mbAccepted && !check.mbOk)
            ADD_FAILURE() << "seed " << seed << " (rerun with --seeds=" << seed << "-" << seed
                          << ")\n"
                          << GenericsText(program.mGenerics) << "\nprogram (escaped):\n"
                          << Shown(program.msText) << "\n"
                          << check.msLog;
        if (check.mbAccepted) {
            const std::string labels = CheckLabelAddresses(program.msText);
            if (!labels.empty())
                ADD_FAILURE() << "seed " << seed << ": labels\n"
                              << labels << "program (escaped):\n"
                              << Shown(program.msText);
        }
        if (seed == last)
            break; // the last seed may be the highest one
    }
    const uint32_t count = last - first + 1;
    EXPECT_GE(accepted * 2, count)
        << "only " << accepted << " of " << count
        << " programs were accepted: the generator no longer fits the language";
}

class RandomProgramHdlTest : public testing::TestWithParam<uint32_t>
{
};

TEST_P(RandomProgramHdlTest, AcceptedProgramsGiveStoresTheToolsTakeWithTheEncodedWords)
{
    const uint32_t first = GetParam() * kSeedsPerBlock;
    CheckSeeds(first, first + kSeedsPerBlock - 1);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomProgramHdlTest,
                         testing::Range<uint32_t>(0, kFixedBlocks));

class SeedRangeTest : public testing::Test
{
public:
    SeedRangeTest(uint32_t first, uint32_t last) : miFirst(first), miLast(last) {}
    void TestBody() override { CheckSeeds(miFirst, miLast); }

private:
    uint32_t miFirst;
    uint32_t miLast;
};

} // namespace

void RegisterSeedRange(uint32_t first, uint32_t last)
{
    const std::string name = "Seeds" + std::to_string(first) + "To" + std::to_string(last);
    testing::RegisterTest(
        "RequestedSeeds", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [first, last]() -> testing::Test* { return new SeedRangeTest(first, last); });
}
