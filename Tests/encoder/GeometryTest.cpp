// The instruction store's geometry from the core parameters and the family, and the
// memory-image file names.
#include "EncoderTestSupport.h"
#include "framework/Latin1.h"
#include "tamsel/MemoryGeometry.h"

#include <gtest/gtest.h>

namespace {

struct GeometryCase
{
    int slots, dataBits, addrBits, instructions;
    const char* family;
    int slotBits, instructionBits, bytes, columns, rows, wordsPerBlock;
};

const GeometryCase kGeometryCases[] = {
    // slots -> slot bits: at least one bit, then as many as the highest slot number needs
    {2, 8, 8, 256, "", 1, 23, 3, 3, 1, 512},
    {3, 8, 8, 256, "", 2, 24, 3, 3, 1, 512},
    {4, 8, 8, 256, "", 2, 24, 3, 3, 1, 512},
    {5, 8, 8, 256, "", 3, 25, 4, 3, 1, 512},
    {8, 8, 8, 256, "", 3, 25, 4, 3, 1, 512},
    {9, 8, 8, 256, "", 4, 26, 4, 3, 1, 512},
    {16, 8, 8, 256, "", 4, 26, 4, 3, 1, 512},
    // family "QX" has 256-word blocks; the match is exact
    {4, 8, 8, 256, "QX", 2, 24, 3, 3, 1, 256},
    {4, 8, 8, 1024, "QX", 2, 24, 3, 3, 4, 256},
    {4, 8, 8, 1024, "qx", 2, 24, 3, 3, 2, 512},
    {4, 8, 8, 1024, "QX ", 2, 24, 3, 3, 2, 512},
    // rows round up; widths up to 58 bits
    {4, 16, 12, 8, "", 2, 36, 5, 4, 1, 512},
    {4, 32, 8, 2048, "", 2, 48, 6, 6, 4, 512},
    {16, 32, 16, 65536, "", 4, 58, 8, 7, 128, 512},
    {16, 32, 16, 65536, "QX", 4, 58, 8, 7, 256, 256},
};

class GeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, FollowsTheParametersAndTheFamily)
{
    const GeometryCase& c = GetParam();
    TamselParameterSet parameters;
    SelectGeometry(parameters, c.slots, c.dataBits, c.addrBits, c.instructions);
    MemoryGeometry g;
    g.ComputeMemoryGeometry(parameters, c.family);
    EXPECT_EQ(g.miSlots, c.slots);
    EXPECT_EQ(g.miDataBits, c.dataBits);
    EXPECT_EQ(g.miAddrBits, c.addrBits);
    EXPECT_EQ(g.miMaxInstructions, c.instructions);
    EXPECT_EQ(g.miSlotBits, c.slotBits);
    EXPECT_EQ(g.miInstructionBits, c.instructionBits);
    EXPECT_EQ(g.BytesPerWord(), c.bytes);
    EXPECT_EQ(g.miBlockColumns, c.columns);
    EXPECT_EQ(g.miBlockRows, c.rows);
    EXPECT_EQ(g.miWordsPerBlock, c.wordsPerBlock);
}

INSTANTIATE_TEST_SUITE_P(Stores, GeometryTest, ::testing::ValuesIn(kGeometryCases));

TEST(Geometry, ModeIsTheStoreSelection)
{
    TamselParameterSet parameters;
    for (int mode : {kInsModeHard, kInsModeSoft, kInsModeNvm}) {
        parameters.miINSMODE = mode;
        MemoryGeometry g;
        g.ComputeMemoryGeometry(parameters, "");
        EXPECT_EQ(g.miInsMode, mode);
    }
}

TEST(Geometry, SelectionsOutsideTheirListsGiveZeroAndNoCrash)
{
    TamselParameterSet parameters;
    parameters.miAPB_SDEPTH = -1;
    parameters.miAPB_DWIDTH = 3;
    parameters.miAPB_AWIDTH = 99;
    parameters.miICWIDTH = 14;
    MemoryGeometry g;
    g.ComputeMemoryGeometry(parameters, "");
    EXPECT_EQ(g.miSlots, 0);
    EXPECT_EQ(g.miDataBits, 0);
    EXPECT_EQ(g.miAddrBits, 0);
    EXPECT_EQ(g.miMaxInstructions, 0);
    EXPECT_EQ(g.miSlotBits, 1);
    EXPECT_EQ(g.miInstructionBits, 7);
    EXPECT_EQ(g.miBlockRows, 0);
}

TEST(Geometry, FileNamesFollowTheUniqueName)
{
    EXPECT_EQ(RamBlockFileName("U", 1, 2), "URAM_12.mem");
    EXPECT_EQ(RamBlockFileName("core_", 10, 0), "core_RAM_100.mem");
    EXPECT_EQ(RamBlockFileName("core_", 1, 10), "core_RAM_110.mem");
    EXPECT_EQ(RamFileName("U"), "URAM.mem");
    EXPECT_EQ(NvmHexFileName("U"), "UNVM.hex");
    EXPECT_EQ(NvmMemFileName("U"), "UNVM.mem");
    EXPECT_EQ(CArrayFileName("U"), "UMem.c");
    EXPECT_EQ(RamFileName(""), "RAM.mem");
}

// A listing tells a block image by reading its name back: every name the largest store's
// blocks get is one, and names a row or column beyond it, or written otherwise, are none.
TEST(Geometry, ABlockImageNameIsReadBackAsTheNameMakerWritesIt)
{
    const MemoryGeometry largest = LargestRamGeometry();
    for (int row = 0; row < largest.miBlockRows; ++row)
        for (int column = 0; column < largest.miBlockColumns; ++column)
            ASSERT_TRUE(IsRamBlockFileName(WxToLatin1(RamBlockFileName("u_", row, column)), "u_", largest))
                << row << " " << column;
    for (const char* name : {"u_RAM_07.mem", "u_RAM_2560.mem", "u_RAM_2567.mem", "u_RAM_0.mem", "u_RAM_000.mem",
                             "u_RAM_010.mem", "u_RAM_-10.mem", "u_RAM_+10.mem", "u_RAM_ 10.mem", "u_RAM_1a.mem",
                             "u_RAM_00.mem.bak", "u_RAM_00.MEM", "v_RAM_00.mem", "u_RAM00.mem", "u_RAM_.mem",
                             "u_RAM_99999999999990.mem"})
        EXPECT_FALSE(IsRamBlockFileName(name, "u_", largest)) << name;
    // The unique name is read as it is, bytes and all.
    EXPECT_TRUE(IsRamBlockFileName("\xE9_RAM_2556.mem", "\xE9_", largest));
    EXPECT_FALSE(IsRamBlockFileName("u_RAM_00.mem", "U_", largest));
}

} // namespace
