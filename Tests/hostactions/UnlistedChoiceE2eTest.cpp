// The built validator and generator against a loopback TGI host whose instance holds a
// value that is none of its choice's entries, a number's value that is no whole number, or a
// tick box's value that is none of "true", "1", "false" and "0": the validator judges the
// configuration invalid, and the generator writes the value (a choice's or number's as it
// came) and ends with 1, giving the value as its reason.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiTestHost.h"

namespace
{
ProgramRun RunWithHost(const char* pProgram, const TgiTestHost& host, const std::vector<std::string>& options)
{
    std::vector<std::string> arguments = {"-url",          host.Url(),   "-DesignName", "MyDesign",
                                          "-InstanceName", "MyInstance", "-Family",     "Amberly"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunBuiltProgram(pProgram, arguments);
}

TEST(UnlistedChoiceRun, TheValidatorJudgesItInvalidAndTheGeneratorWritesItAsItCame)
{
    const struct
    {
        const char* pName;
        const char* pValue;
        const char* pReason;            // "": an entry
        const char* pWritten = nullptr; // the package's value; nullptr: as it came
    } cases[] = {
        {"ZRWIDTH", "99", "ZRWIDTH 99 is not one of its choices."},
        {"EN_INT", "5", "EN_INT 5 is not one of its choices."},
        {"INSMODE", "7", "INSMODE 7 is not one of its choices."},
        {"APB_DWIDTH", "99", "APB_DWIDTH 99 is not one of its choices."},
        // An index choice's entry is its index exactly: no other text is read as a number.
        {"EN_DATAM", "two", "EN_DATAM two is not one of its choices."},
        {"ZRWIDTH", "8x", "ZRWIDTH 8x is not one of its choices."},
        {"ZRWIDTH", "+8", "ZRWIDTH +8 is not one of its choices."},
        {"ZRWIDTH", "8.0", "ZRWIDTH 8.0 is not one of its choices."},
        {"ZRWIDTH", "abc", "ZRWIDTH abc is not one of its choices."},
        {"INSMODE", "1x", "INSMODE 1x is not one of its choices."},
        {"EN_MULT", "0x1", "EN_MULT 0x1 is not one of its choices."},
        {"EN_INT", "", "EN_INT \"\" is not one of its choices."},
        // A number counts only as the whole number it is written back as; a hidden one too.
        {"ISRADDR", "8x", "ISRADDR 8x is not a whole number."},
        {"ISRADDR", "abc", "ISRADDR abc is not a whole number."},
        {"ISRADDR", "", "ISRADDR \"\" is not a whole number."},
        {"ISRADDR", "99999999999", "ISRADDR 99999999999 is not a whole number."},
        {"ID", "7x", "ID 7x is not a whole number."},
        // A line end, DEL or a C1 control in a value keeps the reason on one line.
        {"EN_MULT", "1\n2\x7F\x85", "EN_MULT 1?2?? is not one of its choices."},
        {"ISRADDR", "8\n\x9F", "ISRADDR 8?? is not a whole number."},
        {"ZRWIDTH", "3", ""},
        {"INSMODE", "2", ""},
        {"ISRADDR", "200", ""},
        // The store's width is named, not the store that it leaves without a word.
        {"ICWIDTH", "1x", "ICWIDTH 1x is not one of its choices."},
        // A tick box: "true" and "1" tick it, "false" and "0" do not; any other text is read
        // by its first character (an empty one keeps the default) and named.
        {"EN_ACM", "1", "", "1"},
        {"DEBUG", "0", "", "0"},
        {"DEBUG", "false", "", "0"},
        {"DEBUG", "TRUE", "DEBUG TRUE is not true, false, 1 or 0.", "0"},
        {"EN_ACM", "tomato", "EN_ACM tomato is not true, false, 1 or 0.", "1"},
        {"DEBUG", "", "DEBUG \"\" is not true, false, 1 or 0.", "1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pName) + " " + c.pValue);
        const bool bValid = *c.pReason == 0;
        TgiTestDesign design;
        design.mParameters = {{c.pName, c.pValue}};
        TgiTestHost host(design);
        TempFolder folder;

        const ProgramRun validator = RunWithHost("TamselValidator", host, {});
        EXPECT_EQ(bValid ? kExitDone : kExitFailed, validator.miStatus);
        EXPECT_EQ("", validator.msErr);

        const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
        const ProgramRun generator = RunWithHost("TamselGenerator", host, {"-HDL", "VHDL", "-WorkDirectory", sWork});
        EXPECT_EQ(bValid ? kExitDone : kExitFailed, generator.miStatus);
        EXPECT_EQ(bValid ? std::string() : "Generation: written from an invalid configuration: " + std::string(c.pReason) + "\n",
                  generator.msErr);
        std::string sPackage;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "coreparameters_tgi.vhd"), sPackage));
        const std::string sLine = "  constant " + std::string(c.pName) +
                                  std::string(20 - std::string(c.pName).size(), ' ') + " : integer := " +
                                  (c.pWritten ? c.pWritten : c.pValue) + ";\n";
        EXPECT_NE(std::string::npos, sPackage.find(sLine)) << sPackage;
    }
}

// A number on the command line is told as a host's value is, with or without a host, and so
// is the option left without a value; under a host, whose exchange takes it into FAMILY, a
// text that is no whole number leaves 0. Left empty, the option counts as not given: every
// unattended run says so first, in one line, and the configuration stays valid.
TEST(UnlistedChoiceRun, ACommandLineNumberThatIsNoWholeNumberIsToldAsAHostValueIs)
{
    const struct
    {
        const char* pValue;
        const char* pFamily;
        const char* pReason;           // "": valid
        const char* pNote = "";        // the line every unattended run writes first
        bool bValidatorTells = false;  // the validator writes the reason too
    } cases[] = {
        {"5x", "0", "-FamilyInteger 5x is not a whole number."},
        {"99999999999", "0", "-FamilyInteger 99999999999 is not a whole number."},
        {"5", "5", ""},
        // A value never begins with "-": "-3" starts a key of its own, and the number meant
        // cannot be carried.
        {"-3", "0", "-FamilyInteger has no value (a value never begins with \"-\").", "", true},
        {"", "0", "", "-FamilyInteger has no value; it counts as not given."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pValue);
        const bool bValid = *c.pReason == 0;
        const std::string sNote = *c.pNote ? c.pNote + std::string("\n") : std::string();
        TgiTestDesign design;
        design.mParameters = {{"FAMILY", "7"}}; // the command line's number wins in the exchange
        TgiTestHost host(design);
        TempFolder folder;
        const std::vector<std::string> options = {"-FamilyInteger", c.pValue};
        EXPECT_EQ(bValid ? kExitDone : kExitFailed, RunBuiltProgram("TamselValidator", options).miStatus);
        const ProgramRun validator = RunWithHost("TamselValidator", host, options);
        EXPECT_EQ(bValid ? kExitDone : kExitFailed, validator.miStatus);
        EXPECT_EQ(sNote + (c.bValidatorTells ? c.pReason + std::string("\n") : std::string()), validator.msErr);

        const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
        const ProgramRun generator =
            RunWithHost("TamselGenerator", host, {"-FamilyInteger", c.pValue, "-HDL", "VHDL", "-WorkDirectory", sWork});
        EXPECT_EQ(bValid ? kExitDone : kExitFailed, generator.miStatus);
        EXPECT_EQ(sNote + (bValid ? std::string()
                                  : "Generation: written from an invalid configuration: " + std::string(c.pReason) + "\n"),
                  generator.msErr);
        std::string sPackage;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "coreparameters_tgi.vhd"), sPackage));
        EXPECT_NE(std::string::npos,
                  sPackage.find("  constant FAMILY               : integer := " + std::string(c.pFamily) + ";\n"))
            << sPackage;
    }
}
} // namespace
