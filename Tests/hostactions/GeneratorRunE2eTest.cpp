// A generator run of the built program against a loopback TGI host: it reads the host's
// values, writes the generated files and the component file into the work directory,
// announces the component file (under a safe name whatever the host calls the core), and
// ends.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/LookUpRecorder.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "tgi/TgiMisbehavingProxy.h"
#include "tgi/TgiTestHost.h"
#include "../images/ImageTestSupport.h"
#include "HostTestSupport.h"

namespace
{
// A run's arguments for the instance of the design on the host at sUrl, and any further ones.
std::vector<std::string> HostRunArguments(const std::string& sUrl, const TgiTestDesign& design,
                                          const std::string& sWork, const std::vector<std::string>& further = {})
{
    std::vector<std::string> arguments = {"-url", sUrl, "-DesignName", design.msDesignId, "-InstanceName",
                                          design.msInstanceName, "-UniqueName", "d_core_0_", "-WorkDirectory", sWork};
    arguments.insert(arguments.end(), further.begin(), further.end());
    return arguments;
}

// A VHDL run of the named program (TamselGenerator or TamselValidator) with the host at sUrl.
ProgramRun RunWithHost(const char* pProgram, const std::string& sUrl, const TgiTestDesign& design,
                       const std::string& sWork)
{
    return RunBuiltProgram(pProgram, HostRunArguments(sUrl, design, sWork, {"-HDL", "VHDL"}));
}

// The texts of every <name> element inside <file> elements, in order.
std::vector<std::string> ListedFiles(const std::string& sXml)
{
    std::vector<std::string> names;
    for (size_t at = sXml.find("<file>"); at != std::string::npos; at = sXml.find("<file>", at + 1))
    {
        const size_t begin = sXml.find("<name>", at) + 6;
        names.push_back(sXml.substr(begin, sXml.find("</name>", begin) - begin));
    }
    return names;
}

size_t IndexOf(const std::vector<std::string>& operations, const std::string& sOperation)
{
    return std::find(operations.begin(), operations.end(), sOperation) - operations.begin();
}

TEST(GeneratorRunWithHost, TheComponentFileIsWrittenAndAnnounced)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "HALT"}};
    TgiTestHost host(design);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/out/";
    ASSERT_EQ(kExitDone, RunWithHost("TamselGenerator", host.Url(), design, sWork).miStatus);

    const std::string sPath = sWork + "d_core_0_Tamsel.cxf"; // "VLNV_N" comes from the host
    std::string sXml;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sPath), sXml));
    EXPECT_EQ(0, std::system(("xmllint --noout '" + sPath + "'").c_str()));
    EXPECT_NE(std::string::npos, sXml.find("<name>d_core_0_Tamsel</name>"));
    // The run's files are listed, and every listed file is there.
    const std::vector<std::string> listed = ListedFiles(sXml);
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "./coreparameters_tgi.vhd"));
    for (const std::string& sFile : listed)
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + sFile))) << sFile;

    const std::vector<std::string> operations = host.Operations();
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ("init", operations.front());
    EXPECT_EQ("end", operations.back());
    // The host's values are read before the file is announced.
    EXPECT_LT(IndexOf(operations, "getComponentModelParameterIDs"), IndexOf(operations, "nrvTGIExtaddFile"));
    EXPECT_EQ(1, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
    const std::vector<TgiTestCall> calls = host.Calls();
    const auto addFile = std::find_if(calls.begin(), calls.end(),
                                      [](const TgiTestCall& call) { return call.msOperation == "nrvTGIExtaddFile"; });
    ASSERT_NE(calls.end(), addFile);
    EXPECT_EQ((std::vector<std::string>{"CXF", sPath, ""}), addFile->mArgs);
}

TEST(GeneratorRunWithHost, AComponentNameThatClimbsStaysInTheWorkFolder)
{
    TgiTestDesign design = CoreDesign();
    design.mVlnv[2] = "x/../../../trav_escaped";
    TgiTestHost host(design);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/a/b/out/";
    ASSERT_EQ(kExitDone, RunBuiltProgram("TamselGenerator", HostRunArguments(host.Url(), design, sWork)).miStatus);

    const std::string sPath = sWork + "d_core_0_x_.._.._.._trav_escaped.cxf";
    EXPECT_TRUE(wxFileExists(Latin1ToWx(sPath)));
    for (const char* pOutside : {"/trav_escaped.cxf", "/d_core_0_x/trav_escaped.cxf", "/a/trav_escaped.cxf"})
        EXPECT_FALSE(wxFileExists(folder.Path() + pOutside)) << pOutside;
    const std::vector<TgiTestCall> calls = host.Calls();
    const auto addFile = std::find_if(calls.begin(), calls.end(),
                                      [](const TgiTestCall& call) { return call.msOperation == "nrvTGIExtaddFile"; });
    ASSERT_NE(calls.end(), addFile);
    EXPECT_EQ((std::vector<std::string>{"CXF", sPath, ""}), addFile->mArgs);
}

// A program with a definition, labels, a loop, a subroutine and a data word, each line with
// the word it assembles to on 4 slots, 8 data bits and 8 address bits: the low 8 bits
// (command, sub-command and slot), then the address, then the data bits.
const char kProgramHead[] = "// Walks a bit out on slot 1, pausing in a subroutine.\n"
                            "DEF LED 1\n"
                            "\n";
const struct ProgramLine
{
    const char* source;
    uint32_t word;
} kProgram[] = {
    {"$START  LOADLOOP 4", 0x040003},
    {"        LOAD 1", 0x010038},
    {"$STEP   APBWRT ACC LED 0x20", 0x002042},
    {"        SHL0", 0x000028},
    {"        CALL IF NEGATIVE $PAUSE", 0x04080D},
    {"        DECLOOP", 0xFF000B},
    {"        JUMP IFNOT ZERO $STEP", 0x020204},
    {"        JUMP $START", 0x01000C},
    {"$PAUSE  PUSH 6", 0x060023},
    {"        ADD 5", 0x050020},
    {"        POP", 0x00002B},
    {"        RETURN", 0x01000E},
    {"        DATA 0x12345678", 0x345678},
};

std::string ProgramText()
{
    std::string text = kProgramHead;
    for (const ProgramLine& line : kProgram)
        text += std::string(line.source) + "\n";
    return text;
}

// What a RAM block column holds: nine bits of each of its 512 words, zero past the program.
std::string ExpectedBlock(int column)
{
    std::string bits;
    for (size_t i = 0; i < 512; ++i)
        bits += BlockBits(i < std::size(kProgram) ? kProgram[i].word : 0, column);
    return bits;
}

// The words as the memory sees them: four bytes each, the least significant first.
std::string ExpectedBytes()
{
    std::string bytes;
    for (const ProgramLine& line : kProgram)
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(line.word >> (8 * i) & 0xFF);
    return bytes;
}

std::string ExpectedCArray()
{
    std::string text;
    for (const ProgramLine& line : kProgram) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "0x%02X%02X%02X%02X,\n", line.word & 0xFF,
                      line.word >> 8 & 0xFF, line.word >> 16 & 0xFF, line.word >> 24 & 0xFF);
        text += digits;
    }
    return text;
}

TEST(GeneratorRunWithHost, AProgramGoesIntoTheImagesOfItsInstructionStore)
{
    struct Case
    {
        const char* name;
        const char* insMode;
        bool ram;                        // RAM block images, else flash images
        std::vector<std::string> images; // written and listed
        std::vector<std::string> absent; // neither
    };
    const Case cases[] = {
        {"soft", "1", true,
         {"d_core_0_RAM_00.mem", "d_core_0_RAM_01.mem", "d_core_0_RAM_02.mem", "d_core_0_RAM.mem",
          "d_core_0_Mem.c"},
         {"d_core_0_NVM.hex", "d_core_0_NVM.mem"}},
        {"NVM", "2", false,
         {"d_core_0_NVM.hex", "d_core_0_NVM.mem", "d_core_0_Mem.c"},
         {"d_core_0_RAM_00.mem", "d_core_0_RAM.mem"}},
    };
    for (const Case& c : cases)
    {
        TgiTestDesign design;
        design.mParameters = {{"TMSCODE", ProgramText()}, {"INSMODE", c.insMode},
                              {"APB_SDEPTH", "4"},        {"APB_DWIDTH", "8"},
                              {"APB_AWIDTH", "8"},        {"ICWIDTH", "8"},
                              {"ZRWIDTH", "8"}}; // LOADLOOP and DECLOOP need the Z register
        TgiTestHost host(design);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        // A flash store needs that family.
        const std::vector<std::string> arguments =
            HostRunArguments(host.Url(), design, sWork, {"-HDL", "Verilog", "-Family", "Amberly"});
        ASSERT_EQ(kExitDone, RunBuiltProgram("TamselGenerator", arguments).miStatus) << c.name;

        std::string sXml;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf"), sXml)) << c.name;
        const std::vector<std::string> listed = ListedFiles(sXml);
        for (const std::string& sImage : c.images)
        {
            EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "./" + sImage)) << c.name << sImage;
            EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + sImage))) << c.name << sImage;
        }
        for (const std::string& sImage : c.absent)
        {
            EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), "./" + sImage)) << c.name << sImage;
            EXPECT_FALSE(wxFileExists(Latin1ToWx(sWork + sImage))) << c.name << sImage;
        }

        std::string sBytes;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "d_core_0_Mem.c"), sBytes)) << c.name;
        EXPECT_EQ(ExpectedCArray(), sBytes) << c.name;
        if (c.ram)
        {
            std::string sJoined;
            for (int column = 0; column < 3; ++column)
            {
                const std::string sFile = "d_core_0_RAM_0" + std::to_string(column) + ".mem";
                ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + sFile), sBytes)) << sFile;
                EXPECT_EQ(ExpectedBlock(column), sBytes) << sFile;
                sJoined += ExpectedBlock(column);
            }
            ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "d_core_0_RAM.mem"), sBytes));
            EXPECT_EQ(sJoined, sBytes);
        }
        else
        {
            // The Intel HEX image as a real reader sees it.
            std::string sOutput;
            ASSERT_TRUE(RunInFolder(sWork, "objcopy -I ihex -O binary d_core_0_NVM.hex image.bin", sOutput))
                << sOutput;
            ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "image.bin"), sBytes));
            EXPECT_EQ(ExpectedBytes(), sBytes);
        }
    }
}

TEST(GeneratorRunWithHost, TheAcmModuleHoldsTheLumiskInstancesTable)
{
    TgiTestDesign design;
    // The test host answers parameter ids for its component id only: the Lumisk instance
    // carries that id, so these parameters are its ACM settings (and the core's data width).
    design.mParameters = {{"APB_DWIDTH", "8"}, {"CFG_AV0", "1"}, {"CFG_AC0", "1"}, {"CFG_AT0", "1"},
                          {"CFG_RTC_CTRL_STAT", "0x1f"}};
    design.mSubsystems = {{design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "1.0"}}};
    TgiTestHost host(design);
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    ASSERT_EQ(kExitDone, RunWithHost("TamselGenerator", host.Url(), design, sWork).miStatus);
    std::string sModule;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "rtl/vhdl/core/acmtable.vhd"), sModule));
    for (const char* pRow : {"         when 1 => ACMDATA <= conv_std_logic_vector(16#38#, 8);\n",
                             "         when 4 => ACMDATA <= conv_std_logic_vector(16#10#, 8);\n",
                             "         when 88 => ACMDATA <= conv_std_logic_vector(16#1f#, 8);\n"})
        EXPECT_NE(std::string::npos, sModule.find(pRow)) << pRow;
    const std::vector<std::string> operations = host.Operations();
    EXPECT_NE(operations.end(), std::find(operations.begin(), operations.end(), "nrvTGIExtGetSubsystemInstanceIds"));
}

struct ComponentFileCase
{
    const char* pName;
    // Prepares the work folder (with its trailing '/') under the root, after a good run into it.
    std::function<void(std::string& sWork)> prepare;
    const char* pFirstLine; // "" when the run wrote every other file
    const char* pLastLine;  // the component file's
    bool bKept;             // the good run's component file stands as it was
};

// A run whose component file cannot be written, or that could not write every other file,
// fails, announces nothing and says so in its last line. One that could not write every other
// file leaves the component file as it was: it would list only part of the run's files.
TEST(GeneratorRunWithHost, AComponentFileThatIsNotWrittenFailsTheRunAndIsNotAnnounced)
{
    // A folder in place of the good run's file of that name.
    const auto folderFor = [](const char* pName) {
        return [pName](std::string& sWork) {
            ASSERT_EQ(0, ::unlink((sWork + pName).c_str()));
            ASSERT_EQ(0, ::mkdir((sWork + pName).c_str(), 0755));
        };
    };
    const ComponentFileCase cases[] = {
        // Its name is ISO-8859-1, as every text on stderr.
        {"a file where the work folder should be",
         [](std::string& sWork) {
             wxString error;
             ASSERT_TRUE(WriteFileWhole(Latin1ToWx(sWork + "blocked\xE9"), "x", error));
             sWork += "blocked\xE9/";
         },
         "Generation: could not write coreparameters_tgi.v: Could not create the folder \"@blocked\xE9\": Not a directory",
         "Generation: left d_core_0_Tamsel.cxf as it was: not every file of the run was written", true},
        {"a folder where the log should be", folderFor("Tamsel.log"), "Generation: could not write Tamsel.log: ",
         "Generation: left d_core_0_Tamsel.cxf as it was: not every file of the run was written", true},
        {"a folder where the component file should be", folderFor("d_core_0_Tamsel.cxf"), "",
         "Generation: could not write d_core_0_Tamsel.cxf: ", false},
    };
    for (const ComponentFileCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        TempFolder folder;
        std::string sWork = WxToLatin1(folder.Path()) + "/";
        {
            TgiTestHost good(CoreDesign());
            ASSERT_EQ(kExitDone, RunBuiltProgram("TamselGenerator", HostRunArguments(good.Url(), good.Design(), sWork))
                                     .miStatus);
        }
        const std::string sComponentFile = ReadTestBytes(sWork + "d_core_0_Tamsel.cxf");
        ASSERT_FALSE(sComponentFile.empty());
        const std::string sRoot = sWork;
        c.prepare(sWork);
        TgiTestHost host(CoreDesign());
        const ProgramRun run = RunBuiltProgram("TamselGenerator", HostRunArguments(host.Url(), host.Design(), sWork));
        EXPECT_EQ(kExitFailed, run.miStatus) << run.msErr;
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
        // One line a file, in the order of writing: the component file's last.
        std::string sFirst = c.pFirstLine;
        if (sFirst.find('@') != std::string::npos)
            sFirst.replace(sFirst.find('@'), 1, sRoot);
        EXPECT_EQ(0u, run.msErr.find(sFirst)) << run.msErr;
        const size_t last = run.msErr.rfind('\n', run.msErr.size() - 2) + 1;
        EXPECT_EQ(0u, run.msErr.compare(last, std::string(c.pLastLine).size(), c.pLastLine)) << run.msErr;
        if (!*c.pFirstLine) {
            EXPECT_EQ(1, std::count(run.msErr.begin(), run.msErr.end(), '\n')) << run.msErr;
        }
        EXPECT_EQ(c.bKept, ReadTestBytes(sRoot + "d_core_0_Tamsel.cxf") == sComponentFile);
    }
}

// ---- a host lost part-way, invalid inputs, notes ------------------------------------------

// The names whose entry differs between two FolderContents.
std::vector<std::string> ChangedEntries(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [sName, sEntry] : before)
        if (!after.count(sName) || after.at(sName) != sEntry)
            changed.push_back(sName);
    for (const auto& entry : after)
        if (!before.count(entry.first))
            changed.push_back(entry.first);
    return changed;
}

size_t Lines(const std::string& sText)
{
    return static_cast<size_t>(std::count(sText.begin(), sText.end(), '\n'));
}

// A valid design with a Lumisk instance whose settings fill the ACM table.
TgiTestDesign AcmDesign(const std::string& sProgram, const std::string& sQuadChoice)
{
    std::vector<std::pair<std::string, std::string>> parameters = {{"TMSCODE", sProgram}, {"INSMODE", "1"},
                                                                   {"TESTBENCH", "User"}};
    for (int quad = 0; quad < 10; ++quad)
        for (const char* pGroup : {"AV", "AC", "GD", "AT"})
            parameters.push_back({std::string("CFG_") + pGroup + std::to_string(quad), sQuadChoice});
    return LumiskDesign(parameters);
}

struct LostHostCase
{
    const char* pWhat;
    const char* pOperation;
    int nOccurrence;
};

TEST(GeneratorRunWithHost, AHostLostPartWayLeavesAGoodEarlierGenerationAsItWas)
{
    const TgiTestDesign good = AcmDesign("#INCLUDE \"ACMTABLE\"\nHALT\n", "2");
    // Another program and other ACM settings: a file written from them would differ.
    const TgiTestDesign other = AcmDesign("LOAD 1\nHALT\n", "3");
    const int nValues = static_cast<int>(other.mParameters.size());
    const LostHostCase cases[] = {
        {"at the instance's VLNV, read at start-up", "getComponentInstanceVLNV", 1},
        {"at the core's values", "getValue", 2},
        {"at the subsystem-instance query", "nrvTGIExtGetSubsystemInstanceIds", 1},
        {"at the Lumisk instance's VLNV", "getComponentInstanceVLNV", 3},
        {"at the Lumisk instance's first value", "getValue", nValues + 1},
    };
    for (const LostHostCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/work/";
        {
            TgiTestHost host(good);
            ASSERT_EQ(kExitDone, RunWithHost("TamselGenerator", host.Url(), good, sWork).miStatus);
        }
        const auto before = FolderContents(sWork);
        ASSERT_TRUE(before.count("rtl/vhdl/core/acmtable.vhd"));
        ASSERT_TRUE(before.count("d_core_0_Tamsel.cxf"));

        TgiTestHost host(other);
        TgiMisbehavingProxy proxy(host.Url(), {c.pOperation, TgiMisbehaviour::kReset, false, c.nOccurrence});
        const ProgramRun run = RunWithHost("TamselGenerator", proxy.Url(), other, sWork);
        EXPECT_TRUE(proxy.HasMisbehaved());
        EXPECT_EQ(kExitHostFailure, run.miStatus);
        EXPECT_EQ(1u, Lines(run.msErr)) << run.msErr;
        EXPECT_EQ(0u, run.msErr.find("TGI Host: ")) << run.msErr;
        EXPECT_EQ(std::vector<std::string>(), ChangedEntries(before, FolderContents(sWork)));
        EXPECT_EQ(0, proxy.CallsAfterMisbehaving()); // nothing announced, nothing more asked
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
    }
}

TEST(GeneratorRunWithHost, AHostLostAtTheAnnouncementEndsTheRunWith3AndOneLine)
{
    // Status 3 outranks an invalid configuration's 1, and its line is the only one.
    for (const char* pProgram : {"HALT\n", "HALT\nLOAD\n"})
    {
        SCOPED_TRACE(pProgram);
        const TgiTestDesign design = AcmDesign(pProgram, "2");
        TgiTestHost host(design);
        TgiMisbehavingProxy proxy(host.Url(), {"nrvTGIExtaddFile", TgiMisbehaviour::kReset});
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        const ProgramRun run = RunWithHost("TamselGenerator", proxy.Url(), design, sWork);
        EXPECT_TRUE(proxy.HasMisbehaved());
        EXPECT_EQ(kExitHostFailure, run.miStatus);
        EXPECT_EQ(1u, Lines(run.msErr)) << run.msErr;
        EXPECT_EQ(0u, run.msErr.find("TGI Host: ")) << run.msErr;
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf")));
    }
}

TEST(GeneratorRunWithHost, AWellBehavedHostSeesEachCallOnceBeforeAnyFileIsWritten)
{
    // With the ACM table included in the program the rows are read once too, before any file,
    // and serve both the module and the images.
    for (const char* pProgram : {"HALT\n", "#INCLUDE \"ACMTABLE\"\nHALT\n"})
    {
        SCOPED_TRACE(pProgram);
        const TgiTestDesign design = AcmDesign(pProgram, "2");
        TgiTestHost host(design);
        TempFolder folder;
        ASSERT_EQ(kExitDone, RunWithHost("TamselGenerator", host.Url(), design, WxToLatin1(folder.Path()) + "/").miStatus);
        const size_t nValues = design.mParameters.size();
        std::vector<std::string> expected = {"init", "getComponentInstanceID", "getComponentInstanceVLNV",
                                             "getComponentInstanceID", "getComponentInstanceComponentID",
                                             "getComponentModelParameterIDs"};
        for (size_t i = 0; i < nValues; ++i)
            expected.insert(expected.end(), {"getValueAttribute", "getValue"});
        expected.insert(expected.end(), {"getComponentInstanceID", "nrvTGIExtGetSubsystemInstanceIds"});
        for (int instance = 0; instance < 2; ++instance)
            expected.insert(expected.end(), {"getComponentInstanceName", "getComponentInstanceVLNV"});
        expected.push_back("getComponentModelParameterIDs");
        for (size_t i = 0; i < nValues; ++i)
            expected.insert(expected.end(), {"getValueAttribute", "getValue"});
        expected.insert(expected.end(), {"nrvTGIExtaddFile", "end"});
        EXPECT_EQ(expected, host.Operations());
    }
}

struct InvalidRunCase
{
    const char* pWhat;
    std::vector<std::pair<std::string, std::string>> mParameters;
    std::string msReason; // "": valid
};

std::string Nops(int count)
{
    std::string sText;
    for (int i = 0; i < count; ++i)
        sText += "NOP\n";
    return sText;
}

TEST(GeneratorRunWithHost, AnInvalidConfigurationIsWrittenAndTold)
{
    const InvalidRunCase cases[] = {
        {"valid", {{"TMSCODE", "HALT\n"}}, ""},
        {"assembly errors", {{"TMSCODE", "HALT\nLOAD\nLOAD\n"}}, "the program has 2 assembly errors; line 2: "},
        {"a program larger than its store", {{"TMSCODE", Nops(300)}, {"ICWIDTH", "8"}},
         "the program needs 300 words; the store holds 256"},
        {"a failed rule", {{"TMSCODE", "LOADLOOP 3\nHALT\n"}}, "LOADLOOP is used."},
    };
    for (const InvalidRunCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TgiTestDesign design;
        design.mParameters = c.mParameters;
        TgiTestHost host(design);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        const ProgramRun run = RunWithHost("TamselGenerator", host.Url(), design, sWork);
        EXPECT_EQ(c.msReason.empty() ? kExitDone : kExitFailed, run.miStatus);
        if (c.msReason.empty())
            EXPECT_EQ("", run.msErr);
        else
        {
            const std::string sLead = "Generation: written from an invalid configuration: ";
            EXPECT_EQ(1u, Lines(run.msErr)) << run.msErr;
            EXPECT_EQ(0u, run.msErr.find(sLead + c.msReason)) << run.msErr;
        }
        // Written and announced all the same.
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "rtl/vhdl/core/instructions.vhd")));
        EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf")));
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(1, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));

        TgiTestHost validatorHost(design);
        const ProgramRun verdict = RunWithHost("TamselValidator", validatorHost.Url(), design, sWork);
        EXPECT_EQ(c.msReason.empty() ? kExitDone : kExitFailed, verdict.miStatus);
        EXPECT_EQ("", verdict.msErr);
    }
}

TEST(GeneratorRunWithHost, ImagesOfEarlierParametersAreDeleted)
{
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    const auto run = [&sWork](const char* pDataWidth) {
        TgiTestDesign design;
        design.mParameters = {{"TMSCODE", "HALT\n"}, {"INSMODE", "1"}, {"TESTBENCH", "User"},
                              {"APB_DWIDTH", pDataWidth}, {"INITWIDTH", "12"}};
        TgiTestHost host(design);
        const ProgramRun result = RunWithHost("TamselGenerator", host.Url(), design, sWork);
        EXPECT_EQ("", result.msErr);
        return result.miStatus;
    };
    // 48-bit words take six RAM blocks, 24-bit words three.
    ASSERT_EQ(kExitDone, run("32"));
    for (const char* pBlock : {"d_core_0_RAM_03.mem", "d_core_0_RAM_05.mem"})
        ASSERT_TRUE(wxFileExists(Latin1ToWx(sWork + pBlock))) << pBlock;
    ASSERT_EQ(kExitDone, run("8"));
    for (const char* pBlock : {"d_core_0_RAM_03.mem", "d_core_0_RAM_04.mem", "d_core_0_RAM_05.mem"})
        EXPECT_FALSE(wxFileExists(Latin1ToWx(sWork + pBlock))) << pBlock;
    std::string sXml;
    ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf"), sXml));
    std::vector<std::string> images;
    for (const std::string& sFile : ListedFiles(sXml))
        if (sFile.find("RAM") != std::string::npos)
            images.push_back(sFile);
    EXPECT_EQ((std::vector<std::string>{"./d_core_0_RAM_00.mem", "./d_core_0_RAM_01.mem", "./d_core_0_RAM_02.mem",
                                        "./d_core_0_RAM.mem"}),
              images);
}

// A fault among the images of earlier parameters, and what a hard run then tells ("@" the work
// folder); "" when it is no failure.
struct StaleImageFaultCase
{
    const char* pWhat;
    bool bListed;            // the work folder's listing may be read
    const char* pLoop;       // a symbolic link to itself of this name, or null
    const char* pIoError;    // every look-up of this name fails with EIO, or null
    const char* pLine;
};

// A soft run of 96 block images, then a hard run, for which every image is stale: one name that
// cannot be looked up is told in its own line while every other image goes, and the run ends
// with 1, its component file left as it was; a loop named like the first image is no image and
// no failure. Alike whether the folder is listed or searched name by name.
TEST(GeneratorRunWithHost, EveryOtherStaleImageGoesWhenOneNameCannotBeLookedUp)
{
    const char* const ioError = "Generation: could not delete d_core_0_RAM_30.mem: Could not look for "
                                "\"@d_core_0_RAM_30.mem\": Input/output error\n"
                                "Generation: left d_core_0_Tamsel.cxf as it was: not every file of the run was "
                                "written\n";
    const StaleImageFaultCase cases[] = {
        {"a loop named like the first image, listed", true, "d_core_0_NVM.hex", nullptr, ""},
        {"a loop named like the first image, name by name", false, "d_core_0_NVM.hex", nullptr, ""},
        {"an image that cannot be looked up, listed", true, nullptr, "d_core_0_RAM_30.mem", ioError},
        {"an image that cannot be looked up, name by name", false, nullptr, "d_core_0_RAM_30.mem", ioError},
    };
    const auto design = [](const char* pInsMode) {
        TgiTestDesign soft;
        soft.mParameters = {{"TMSCODE", "HALT\n"}, {"INSMODE", pInsMode}, {"TESTBENCH", "User"},
                            {"APB_DWIDTH", "32"}, {"APB_AWIDTH", "12"}, {"ICWIDTH", "12"}, {"INITWIDTH", "16"}};
        return soft;
    };
    for (const StaleImageFaultCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        const auto images = [&sWork] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(sWork))
                if (entry.path().filename().string().find("RAM") != std::string::npos)
                    names.push_back(entry.path().filename().string());
            return names;
        };
        {
            TgiTestHost host(design("1"));
            const ProgramRun soft =
                RunBuiltProgram("TamselGenerator", HostRunArguments(host.Url(), host.Design(), sWork, {"-Family", "QX"}));
            ASSERT_EQ(kExitDone, soft.miStatus) << soft.msErr;
        }
        ASSERT_EQ(97u, images().size()); // 16 rows of 6 blocks, and all of them joined
        if (c.pLoop)
        {
            ASSERT_EQ(0, ::symlink(c.pLoop, (sWork + c.pLoop).c_str()));
        }
        LookUpRecording recording(WxToLatin1(folder.Path()));
        if (!c.bListed)
            recording.RefuseListing(sWork);
        if (c.pIoError)
            recording.FailWithIoError(c.pIoError);
        const std::string sComponentFile = sWork + "d_core_0_Tamsel.cxf";
        const std::string sBefore = ReadTestBytes(sComponentFile);

        TgiTestHost host(design("0"));
        const ProgramRun hard = RunBuiltProgram(
            "TamselGenerator", HostRunArguments(host.Url(), host.Design(), sWork, {"-Family", "QX"}), recording.Options());
        std::string sLine = c.pLine;
        for (size_t at = sLine.find('@'); at != std::string::npos; at = sLine.find('@'))
            sLine.replace(at, 1, sWork);
        EXPECT_EQ(sLine.empty() ? kExitDone : kExitFailed, hard.miStatus);
        EXPECT_EQ(sLine, hard.msErr);
        EXPECT_EQ(c.pIoError ? std::vector<std::string>{c.pIoError} : std::vector<std::string>{}, images());
        if (c.pLoop)
        {
            EXPECT_TRUE(std::filesystem::is_symlink(sWork + c.pLoop));
        }
        // The component file is written after a whole run, and left as it was after the other.
        EXPECT_EQ(sLine.empty(), sBefore != ReadTestBytes(sComponentFile));
        // Name by name only where the folder's listing was refused.
        const std::vector<LookUp> lookUps = recording.LookUps();
        const size_t byName = static_cast<size_t>(std::count_if(lookUps.begin(), lookUps.end(),
                                                                [](const LookUp& l) { return l.msCall == "fstatat"; }));
        EXPECT_EQ(c.bListed, byName < 100) << byName;
    }
}

TEST(GeneratorRunWithHost, AnAcmValueWiderThanItsRowIsToldOnStderrAndInTheLog)
{
    const struct
    {
        const char* pValue;
        std::string msNote;
    } cases[] = {
        {"300", "ACM row 64: the value of CFG_RTC_COUNTER0, 300, does not fit in 8 bits; the row holds its low 8 "
                "bits, 0x2C"},
        // The note of a value with a line end stays one line.
        {"0x1\n00000000", "ACM row 64: the value of CFG_RTC_COUNTER0, 0x1?00000000, is no whole number (decimal, "
                          "or hexadecimal after 0x); it was read as 0x1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pValue);
        TgiTestDesign design = LumiskDesign({{"TMSCODE", "HALT\n"}, {"CFG_RTC_COUNTER0", c.pValue}});
        TgiTestHost host(design);
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        const ProgramRun run = RunWithHost("TamselGenerator", host.Url(), design, sWork);
        EXPECT_EQ(kExitDone, run.miStatus);
        EXPECT_EQ("Generation: " + c.msNote + "\n", run.msErr);
        std::string sLog;
        ASSERT_TRUE(ReadFileBytes(Latin1ToWx(sWork + "Tamsel.log"), sLog));
        EXPECT_NE(std::string::npos, sLog.find(c.msNote + "\n"));
    }
}

// A name the language refuses, and one whose component file would be too long with the
// host's core name for the folder's file system (255 bytes here): that is the core name's
// refusal.
TEST(GeneratorRunWithHost, ARefusedUniqueNameWritesAndAnnouncesNothing)
{
    const std::string sLongCore(250, 'c'); // "x_" + core + ".cxf": 256 bytes
    const struct
    {
        const char* pName;
        std::string sCore;
        std::string sLine;
    } cases[] = {
        {"x__", "Tamsel",
         "-UniqueName \"x__\" is refused: the VHDL name \"x__coreparameters_tgi\" holds two underscores in a row.\n"},
        {"x_", sLongCore,
         "The host's core name \"" + sLongCore.substr(0, 200) + "... (250 characters in all)\" is refused: the file "
             "name \"x_" + sLongCore.substr(0, 198) +
             "... (256 characters in all)\" would be 256 bytes long; the work directory's file system takes at "
             "most 255.\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        TgiTestDesign design = LumiskDesign({{"TMSCODE", "HALT\n"}});
        design.mVlnv[2] = c.sCore;
        TgiTestHost host(design);
        TempFolder folder;
        const std::string sFolder = WxToLatin1(folder.Path());
        const ProgramRun run = RunBuiltProgram(
            "TamselGenerator", {"-url", host.Url(), "-DesignName", design.msDesignId, "-InstanceName",
                                design.msInstanceName, "-UniqueName", c.pName, "-WorkDirectory", sFolder + "/out/", "-HDL",
                                "VHDL"});
        EXPECT_EQ(kExitFailed, run.miStatus);
        EXPECT_EQ(c.sLine, run.msErr);
        EXPECT_TRUE(FolderContents(sFolder).empty());
        // Neither the ACM rows nor the announcement: the session ends after the values.
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtGetSubsystemInstanceIds"));
        EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
        ASSERT_FALSE(operations.empty());
        EXPECT_EQ("end", operations.back());
    }
}

TEST(GeneratorRunWithoutHost, NoComponentFileIsWritten)
{
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    ASSERT_EQ(kExitDone,
              RunBuiltProgram("TamselGenerator", {"-UniqueName", "d_core_0_", "-WorkDirectory", sWork}).miStatus);
    EXPECT_FALSE(wxFileExists(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf")));
}

// ---- stop signals and two runs at once ------------------------------------------------------

// The largest soft store, 65,536 words of the widest word (with -Family QX, 256-word blocks:
// 256 rows of 7), whose block images a run writes one by one; or a small one of three blocks.
// The widest init address reaches 32,768 words: the large store is written all the same, as
// an invalid configuration.
TgiTestDesign StoreDesign(bool bLarge)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "HALT\n"}, {"INSMODE", "1"}, {"TESTBENCH", "User"}};
    if (bLarge)
        design.mParameters.insert(design.mParameters.end(), {{"APB_SDEPTH", "16"}, {"APB_DWIDTH", "32"},
                                                             {"APB_AWIDTH", "16"}, {"ICWIDTH", "16"},
                                                             {"INITWIDTH", "16"}});
    else
        design.mParameters.insert(design.mParameters.end(), {{"APB_DWIDTH", "8"}, {"ICWIDTH", "8"}});
    return design;
}

std::vector<std::string> StoreRunArguments(const TgiTestHost& host, const std::string& sWork)
{
    return HostRunArguments(host.Url(), host.Design(), sWork, {"-Family", "QX"});
}

// The temporary files under the folder, by the form the writes give them.
std::vector<std::string> TemporaryFiles(const std::string& sFolder)
{
    std::vector<std::string> temporary;
    for (const auto& entry : FolderContents(sFolder))
        if (entry.first.find(".tamsel-") != std::string::npos)
            temporary.push_back(entry.first);
    return temporary;
}

// Waits, within a bound, until the file exists.
bool WaitForFile(const std::string& sPath, std::chrono::seconds bound)
{
    return WaitFor([&sPath] { return wxFileExists(Latin1ToWx(sPath)); }, bound);
}

// The largest store writes its 1,792 block images, each told in the "Progress" pane, in a time
// that grows with their number: a pane line appended on its own re-parses the whole page, which
// took that run past a minute.
TEST(GeneratorRunWithHost, TheLargestStoresRunTakesSecondsNotMinutes)
{
    TgiTestHost host(StoreDesign(true));
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/";
    RunOptions options;
    options.mBound = std::chrono::seconds(180);
    const ProgramRun run = RunBuiltProgram("TamselGenerator", StoreRunArguments(host, sWork), options);
    EXPECT_EQ(kExitFailed, run.miStatus);
    EXPECT_EQ("Generation: written from an invalid configuration: Init/Config Address Width too small for "
              "program code size.\n",
              run.msErr);
    EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "d_core_0_RAM_2556.mem")));
    EXPECT_TRUE(wxFileExists(Latin1ToWx(sWork + "d_core_0_Tamsel.cxf")));
    RecordProperty("ms", std::to_string(run.mElapsed.count()));
    // Far above what it needs (under a second; the sanitized build runs several times slower).
#ifdef __SANITIZE_ADDRESS__
    EXPECT_LT(run.mElapsed, std::chrono::seconds(120));
#else
    EXPECT_LT(run.mElapsed, std::chrono::seconds(30));
#endif
}

// Waits, within a bound, until a thread of the process has taken the signal sent to it.
bool WaitUntilTaken(pid_t pid, int signal, std::chrono::seconds bound)
{
    return WaitFor(
        [pid, signal] {
            const std::string sStatus = ReadTestBytes("/proc/" + std::to_string(pid) + "/status");
            const size_t at = sStatus.find("ShdPnd:");
            return at == std::string::npos ||
                   !(std::stoull(sStatus.substr(at + 7), nullptr, 16) & (1ull << (signal - 1)));
        },
        bound, std::chrono::milliseconds(1));
}

// What stands in the pipe now, or, with a bound, until its writers are gone.
std::string ReadPipe(int fd, std::chrono::seconds bound)
{
    std::string sText;
    char buffer[65536];
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready = {fd, POLLIN, 0};
        if (::poll(&ready, 1, std::max<int>(0, static_cast<int>(left.count()))) != 1)
            return sText;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return sText;
        sText.append(buffer, static_cast<size_t>(got));
    }
}

// Where the stderr of a stopped run goes.
enum class StopStderr
{
    File,
    FullPipe,        // never read: the stop's line cannot be written
    FullPipeReadLater // read once the second signal is sent
};

struct StopCase
{
    const char* pName;
    int iSignal;
    int iSecond; // sent once the first is being handled; 0 for none
    StopStderr stderrTo;
};

// A stop signal during a large run, once it writes the block images: the run removes the
// temporary file it has open, says where it stopped, and ends by the signal, which is what its
// parent sees (a shell: 128 + the signal), even when a second stop signal comes while the first
// is handled and its line waits for a stderr that takes nothing.
TEST(GeneratorRunWithHost, AStopSignalLeavesNoTemporaryFileAndEndsTheRunByTheSignal)
{
    const StopCase cases[] = {
        {"SIGTERM", SIGTERM, 0, StopStderr::File},
        {"SIGINT", SIGINT, 0, StopStderr::File},
        {"SIGHUP", SIGHUP, 0, StopStderr::File},
        {"SIGTERM, then SIGINT, stderr a full pipe", SIGTERM, SIGINT, StopStderr::FullPipe},
        {"SIGHUP, then SIGTERM, stderr a full pipe read later", SIGHUP, SIGTERM, StopStderr::FullPipeReadLater},
    };
    for (const StopCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        TgiTestHost host(StoreDesign(true));
        TempFolder folder;
        const std::string sWork = WxToLatin1(folder.Path()) + "/";
        RunOptions options;
        int errorPipe[2] = {-1, -1};
        std::string sFilling;
        if (c.stderrTo != StopStderr::File)
        {
            ASSERT_EQ(0, ::pipe2(errorPipe, O_CLOEXEC));
            ASSERT_EQ(0, ::fcntl(errorPipe[1], F_SETFL, O_NONBLOCK));
            const std::string sChunk(4096, '.');
            while (::write(errorPipe[1], sChunk.data(), sChunk.size()) > 0)
                sFilling += sChunk;
            ASSERT_EQ(0, ::fcntl(errorPipe[1], F_SETFL, 0));
            options.mErrorDescriptor = errorPipe[1];
        }
        bool bSignalled = false;
        std::string sPiped;
        const ProgramRun run = RunBuiltProgram("TamselGenerator", StoreRunArguments(host, sWork), options, [&](pid_t pid) {
            if (errorPipe[1] >= 0)
                ::close(errorPipe[1]); // the run's own end stays open
            bSignalled = WaitForFile(sWork + "d_core_0_RAM_00.mem", std::chrono::seconds(50)) &&
                         ::kill(pid, c.iSignal) == 0;
            if (bSignalled && c.iSecond)
                bSignalled = WaitUntilTaken(pid, c.iSignal, std::chrono::seconds(10)) && ::kill(pid, c.iSecond) == 0;
            if (c.stderrTo == StopStderr::FullPipeReadLater)
                sPiped = ReadPipe(errorPipe[0], std::chrono::seconds(30));
        });
        if (errorPipe[0] >= 0)
        {
            sPiped += ReadPipe(errorPipe[0], std::chrono::seconds(0));
            ::close(errorPipe[0]);
        }
        ASSERT_TRUE(bSignalled) << run.msErr;
        EXPECT_EQ(c.iSignal, run.miSignal) << run.miStatus << " " << run.msErr;
        EXPECT_TRUE(TemporaryFiles(sWork).empty()) << testing::PrintToString(TemporaryFiles(sWork)) << run.msErr;
        EXPECT_FALSE(wxFileExists(Latin1ToWx(sWork + "d_core_0_RAM_2556.mem"))) << "the run had ended";
        if (c.stderrTo == StopStderr::FullPipe)
        {
            EXPECT_EQ(sFilling.size(), sPiped.size()) << "the line waits for a reader within a bound only";
            continue;
        }
        const std::string sErr = c.stderrTo == StopStderr::File ? run.msErr : sPiped.substr(sFilling.size());
        // Where it stopped: in a file, left as it was, or between two.
        const std::string sStopped = std::string("Stopped by ") +
                                     (c.iSignal == SIGTERM ? "SIGTERM" : c.iSignal == SIGINT ? "SIGINT" : "SIGHUP");
        const auto says = [&sErr](const std::string& sStart, const std::string& sEnd) {
            return sErr.rfind(sStart, 0) == 0 && sErr.size() >= sStart.size() + sEnd.size() &&
                   sErr.compare(sErr.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
        };
        EXPECT_TRUE(says(sStopped + " while writing \"" + sWork, "\", which was left as it was.\n") ||
                    says(sStopped + " after writing \"" + sWork, "\".\n"))
            << sErr;
        EXPECT_EQ(1u, Lines(sErr)) << sErr;
    }
}

// Two runs into one folder at once, a large store's and, started while that one writes its
// block images, a small one's of the same unique name: the second waits for the first, and
// says so, so the folder ends as the second run alone leaves it (without the wait, its
// deletion of stale images and the first run's later blocks would mix), and neither run is
// refused.
TEST(GeneratorRunWithHost, TwoRunsIntoOneFolderTakeTurns)
{
    TgiTestHost large(StoreDesign(true));
    TgiTestHost small(StoreDesign(false));
    TempFolder folder;
    const std::string sWork = WxToLatin1(folder.Path()) + "/work/";
    // What each run leaves alone in the folder.
    std::vector<std::map<std::string, std::string>> whole;
    std::vector<ProgramRun> alone;
    for (const TgiTestHost* pHost : {&large, &small})
    {
        std::filesystem::remove_all(sWork);
        alone.push_back(RunBuiltProgram("TamselGenerator", StoreRunArguments(*pHost, sWork)));
        ASSERT_NE(kRunTimedOut, alone.back().miStatus);
        whole.push_back(FolderContents(sWork));
    }
    ASSERT_GT(whole[0].size(), 200u);
    ASSERT_LT(whole[1].size(), 20u);

    std::filesystem::remove_all(sWork);
    ProgramRun runs[2];
    std::thread second;
    // The large run is held still while it holds the folder, for several times what the small
    // run takes alone: without the lock, the small run would write into the folder meanwhile
    // and the large one then add its remaining blocks to it.
    const auto pause = std::max<std::chrono::milliseconds>(std::chrono::seconds(2), 4 * alone[1].mElapsed);
    runs[0] = RunBuiltProgram("TamselGenerator", StoreRunArguments(large, sWork), {}, [&](pid_t pid) {
        ASSERT_TRUE(WaitForFile(sWork + "d_core_0_RAM_00.mem", std::chrono::seconds(50)));
        ::kill(pid, SIGSTOP);
        second = std::thread([&] { runs[1] = RunBuiltProgram("TamselGenerator", StoreRunArguments(small, sWork)); });
        std::this_thread::sleep_for(pause);
        ::kill(pid, SIGCONT);
    });
    if (second.joinable())
        second.join();
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(alone[i].miStatus, runs[i].miStatus) << runs[i].msErr;
    EXPECT_EQ(alone[0].msErr, runs[0].msErr);
    // The second run says at once that it waits.
    EXPECT_EQ("Generation: waiting for another run that writes into the work folder \"" + sWork +
                  "\" to end, at most 60 s...\n" + alone[1].msErr,
              runs[1].msErr);
    const auto contents = FolderContents(sWork);
    EXPECT_TRUE(whole[1] == contents) << contents.size() << " entries, " << whole[1].size() << " expected";
}
} // namespace
