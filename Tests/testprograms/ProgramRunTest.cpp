// The built-in programs run on a model of the core: a correct core of the program's build
// passes, and each fault that a program exists to find stops it where it should.
#include "ProgramModel.h"
#include "ProgramNormaliser.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace testprograms;

namespace {

// Each run and each program test is repeated for both store texts.
const Language kLanguages[] = {Language::Vhdl, Language::Verilog};

Branch Read(Language language, int testmode)
{
    // The check is an EXPECT rather than an ASSERT, so a read fault is reported but the branch is
    // still returned and run.
    const Branch branch = NormaliseBranch(StoreText(language), language, testmode);
    EXPECT_TRUE(branch.found && branch.problems.empty())
        << LanguageName(language) << " TESTMODE " << testmode;
    return branch;
}

std::string Describe(const RunResult& r)
{
    // Indexed by int(r.end), so the order of these names has to follow the order of
    // RunResult::End's values; a message reads, for example, "self-loop at 29, failed at -1,
    // outputs 253".
    static const char* const kEnds[] = {"halt", "self-loop", "stuck", "step limit", "stop", "unknown"};
    std::string text = std::string(kEnds[int(r.end)]) + " at " + std::to_string(r.pc) +
                       ", failed at " + std::to_string(r.failedAt) + ", outputs";
    for (int64_t value : r.outputs)
        text += " " + std::to_string(value);
    return text + (r.reason.empty() ? "" : " (" + r.reason + ")");
}

// Output bit k looped back to flag input k, k from 0 to 3.
uint32_t LoopBack(const std::vector<int64_t>& outputs)
{
    // Only the last output counts, masked to four bits: 253 (0xFD) gives 0xD. With no output yet,
    // every input reads 0.
    return outputs.empty() ? 0u : uint32_t(outputs.back()) & 0xF;
}

// A run and what it must end in.
struct RunCase
{
    const char* name;
    int testmode;
    CoreModel model;
    RunResult::End end;
    // The pc the run must end at; a negative value leaves it unchecked.
    long pc;
    long failedAt;               // -1: no failed check
    std::vector<int64_t> outputs;
};

// A default core model with only the data width set.
CoreModel Width(int bits)
{
    CoreModel model;
    model.dataWidth = bits;
    return model;
}

// An 8-bit core whose flag inputs follow its outputs through LoopBack.
CoreModel BuildCore()
{
    CoreModel model = Width(8);
    model.inputs = LoopBack;
    return model;
}

std::vector<RunCase> RunCases()
{
    const auto pass = RunResult::End::SelfLoop;
    // In the table a passing run ends in a self-loop at 29 with output 253, and a run that meets a
    // failed check ends at 31 with output 254.
    std::vector<RunCase> cases = {
        {"Simple8", 1, Width(8), pass, 29, -1, {253}},
        {"Simple16", 2, Width(16), pass, 29, -1, {253}},
        {"Simple32", 3, Width(32), pass, 29, -1, {253}},
        {"Ram8", 4, Width(8), pass, 29, -1, {253}},
        {"Ram16", 5, Width(16), pass, 29, -1, {253}},
        {"Ram32", 6, Width(32), pass, 29, -1, {253}},
        // All ones plus one wraps to zero only at the title's width.
        {"Simple8OnWiderCore", 1, Width(16), pass, 31, 17, {254}},
        {"Simple16OnWiderCore", 2, Width(32), pass, 31, 17, {254}},
    };
    for (int testmode = 4; testmode <= 6; ++testmode) {
        // Testmodes 4, 5 and 6 are the RAM programs for 8, 16 and 32 bits: 8 << 0, 8 << 1 and 8 <<
        // 2.
        const int bits = 8 << (testmode - 4);
        CoreModel aliasing = Width(bits); // words 0 and 10 are one word
        aliasing.ramAddressBits = 1;
        cases.push_back({"RamIgnoringAddress", testmode, aliasing, pass, 31, 23, {254}});
        CoreModel neverZero = Width(bits);
        neverZero.zZeroStuckLow = true;
        // The loop never leaves while Z never reads zero, so the step limit ends the run at a pc
        // that is not checked.
        neverZero.stepLimit = 600;
        cases.push_back({"ZNeverZero", testmode, neverZero, RunResult::End::StepLimit, -1, -1, {}});
        CoreModel narrowZ = Width(bits); // 5 does not fit: the loop runs once
        narrowZ.zWidth = 2;
        cases.push_back({"NarrowZ", testmode, narrowZ, pass, 31, 16, {254}});
    }
    // Steps of 11 run testmode 20 and then 31, the two ends of the build-type range.
    for (int testmode = 20; testmode <= 31; testmode += 11)
        cases.push_back({"BuildType", testmode, BuildCore(), RunResult::End::Halt, 106, -1, {0, 1, 2, 4, 8, 253}});
    CoreModel noLoopBack = Width(8);
    // Without the loop-back every flag input reads 0, and the run fails its check at 26 after
    // outputs 0 and 1.
    cases.push_back({"BuildTypeWithoutLoopBack", 20, noLoopBack, RunResult::End::Halt, 121, 26, {0, 1, 254}});
    CoreModel lostWrite = BuildCore();
    // Every APB read yields 0, and the lambda returns true only for address 0x20.
    lostWrite.apbRead = [](long address, uint64_t& value) {
        value = 0;
        return address == 0x20;
    };
    cases.push_back({"BuildTypeApbLosesAWrite", 20, lostWrite, RunResult::End::Halt, 121, 73,
                     {0, 1, 2, 4, 8, 254}});
    CoreModel badNop = BuildCore();
    badNop.nopIncrements = true;
    cases.push_back({"BuildTypeNopChangesAccumulator", 20, badNop, RunResult::End::Halt, 121, 10, {254}});
    CoreModel wide = BuildCore();
    wide.dataWidth = 32;
    cases.push_back({"BuildTypeOnAWideCore", 25, wide, RunResult::End::Halt, 106, -1, {0, 1, 2, 4, 8, 253}});
    return cases;
}

struct LanguageRun
{
    RunCase run;
    Language language;
};

void PrintTo(const LanguageRun& c, std::ostream* os)
{
    *os << LanguageName(c.language) << " " << c.run.name << " TESTMODE " << c.run.testmode;
}

std::vector<LanguageRun> LanguageRuns()
{
    std::vector<LanguageRun> runs;
    for (const RunCase& run : RunCases())
        for (Language language : kLanguages)
            runs.push_back({run, language});
    return runs;
}

class RunTest : public ::testing::TestWithParam<LanguageRun> {};

TEST_P(RunTest, EndsWhereTheCoreUnderTestLeadsIt)
{
    const RunCase& c = GetParam().run;
    const Branch branch = Read(GetParam().language, c.testmode);
    // The error address is 120 for testmodes of 20 and above and 30 below; the failing runs in the
    // table end just past it, at 121 and 31.
    const long error = c.testmode >= 20 ? 120 : 30;
    const RunResult r = RunProgram(branch, c.model, error);
    EXPECT_EQ(r.end, c.end) << Describe(r);
    if (c.pc >= 0) {
        EXPECT_EQ(r.pc, c.pc) << Describe(r);
    }
    EXPECT_EQ(r.failedAt, c.failedAt) << Describe(r);
    EXPECT_EQ(r.outputs, c.outputs) << Describe(r);
}

INSTANTIATE_TEST_SUITE_P(Programs, RunTest, ::testing::ValuesIn(LanguageRuns()));

// Without a Z register that reaches zero the program circles in its loop and reports nothing.
TEST(RamProgramRunTest, AStuckLoopStaysInItsThreeAddresses)
{
    for (Language language : kLanguages) {
        CoreModel model = Width(8);
        model.zZeroStuckLow = true;
        // Three consecutive limits stop the run on each of the loop's steps in turn, and each must
        // land within addresses 12 to 14.
        for (long limit : {300L, 301L, 302L}) {
            model.stepLimit = limit;
            const RunResult r = RunProgram(Read(language, 4), model, 30);
            EXPECT_GE(r.pc, 12);
            EXPECT_LE(r.pc, 14);
        }
    }
}

// The loop passes five times: the accumulator reaches 5 as the Z register reaches 0.
TEST(RamProgramRunTest, TheLoopLeavesAfterTheFifthPass)
{
    for (Language language : kLanguages) {
        // The run stops on reaching address 15, giving 1 + 9 + 2 + 15 = 27 steps.
        const RunResult r = RunProgram(Read(language, 4), Width(8), 30, 15);
        EXPECT_EQ(r.end, RunResult::End::StopAddress) << Describe(r);
        EXPECT_EQ(r.accumulator, 5u);
        EXPECT_EQ(r.steps, 1 + 9 + 2 + 5 * 3) << "jump at 0, 1 to 9, 10 and 11, five passes";
    }
}

// ADC demonstration: start-up up to the sampling loop.
CoreModel AdcCore(uint32_t flagInput0, uint64_t status)
{
    // A 16-bit core whose flag input 0 holds one fixed level and whose APB reads all return the
    // given status, the lambda returning true only for 0x20; 400 steps bound any wait that never
    // passes.
    CoreModel model = Width(16);
    model.inputs = [flagInput0](const std::vector<int64_t>&) { return flagInput0; };
    model.apbRead = [status](long address, uint64_t& value) {
        value = status;
        return address == 0x20;
    };
    model.stepLimit = 400;
    return model;
}

// The level of flag input 0 at which each text's waits pass at once.
uint32_t PassingLevel(Language language) { return language == Language::Vhdl ? 1u : 0u; }

TEST(AdcProgramRunTest, StartUpResetsCopiesSixteenAcmEntriesAndSignalsInitialised)
{
    for (Language language : kLanguages) {
        const Branch branch = Read(language, 16);
        const RunResult r = RunProgram(branch, AdcCore(PassingLevel(language), 0), -1, 13);
        ASSERT_EQ(r.end, RunResult::End::StopAddress) << Describe(r);
        EXPECT_EQ(r.accumulator, 16u);
        // One reset write of 0x0001 to 0x00, then a pair for each of the 16 entries: entry 3, for
        // example, writes 3 to 0x04 and 0xFC to 0x08.
        ASSERT_EQ(r.apbWrites.size(), 1u + 2 * 16);
        EXPECT_EQ(r.apbWrites[0].address, 0x00);
        EXPECT_EQ(r.apbWrites[0].value, 0x0001u);
        for (unsigned entry = 0; entry < 16; ++entry) {
            EXPECT_EQ(r.apbWrites[1 + 2 * entry].address, 0x04);
            EXPECT_EQ(r.apbWrites[1 + 2 * entry].value, entry);
            EXPECT_EQ(r.apbWrites[2 + 2 * entry].address, 0x08);
            EXPECT_EQ(r.apbWrites[2 + 2 * entry].value, 0xFFu - entry);
        }
        // Both texts stay at 16 while flag input 0 reads 1.
        const RunResult sampling = RunProgram(branch, AdcCore(PassingLevel(language), 0), -1, 17);
        if (PassingLevel(language) == 1) {
            EXPECT_EQ(sampling.end, RunResult::End::Stuck) << Describe(sampling);
            EXPECT_EQ(sampling.pc, 16);
        } else {
            EXPECT_EQ(sampling.end, RunResult::End::StopAddress) << Describe(sampling);
        }
        EXPECT_EQ(sampling.outputs, std::vector<int64_t>{0x01});
    }
}

TEST(AdcProgramRunTest, CalibrationBusyKeepsThePollLoop)
{
    for (Language language : kLanguages) {
        // A status of 0x8000 keeps the poll loop, within addresses 3 to 5, running until the step
        // limit, before any output is made.
        const RunResult r = RunProgram(Read(language, 16), AdcCore(PassingLevel(language), 0x8000), -1);
        EXPECT_EQ(r.end, RunResult::End::StepLimit) << Describe(r);
        EXPECT_GE(r.pc, 3);
        EXPECT_LE(r.pc, 5);
        EXPECT_TRUE(r.outputs.empty());
    }
}

// The two texts wait for opposite levels of flag input 0 at 0, 2, 7 and 13.
TEST(AdcProgramRunTest, EachTextsWaitHoldsAtTheOtherLevel)
{
    for (Language language : kLanguages) {
        // At the other level each text's first wait holds at once, so the run stays at address 0.
        const RunResult r = RunProgram(Read(language, 16), AdcCore(1 - PassingLevel(language), 0), -1);
        EXPECT_EQ(r.end, RunResult::End::Stuck) << Describe(r);
        EXPECT_EQ(r.pc, 0);
    }
}

} // namespace
