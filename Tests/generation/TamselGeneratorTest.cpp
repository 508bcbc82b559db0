// The generation driver: which files a run writes for each language and store kind, in
// which order and with which file-set flags; the progress pane; deletion of emptied
// files; failed writes; the ACM table's builder.
#include "../encoder/EncoderTestSupport.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/TamselGenerator.h"
#include "templates/TemplateRtl.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <wx/filefn.h>

namespace {

class RecordingPane : public GenerationPane
{
public:
    void SetPageKeepView(const wxString& html) override
    {
        mText = html;
        ++mSets;
    }
    void AppendToPageKeepView(const wxString& html) override { mText += html; }

    wxString mText;
    int mSets = 0;
};

constexpr int kHard = 0, kSoft = 1, kNvm = 2;
constexpr int kNoTestbench = 0, kUserTestbench = 1;

// A generator on a rig's analysis and parameters, writing into a temporary folder.
struct GeneratorRig
{
    GeneratorRig()
    {
        mRig.mCommandLine["WorkDirectory"] = mFolder.Path() + "/";
        mRig.mCommandLine["UniqueName"] = "x_";
        mGenerator.SetPane(&mPane);
        mGenerator.SetParameters(&mRig.mParameters);
        mGenerator.SetAnalysis(&mRig.mAnalysis);
        mGenerator.SetCommandLine([this](const wxString& key) {
            const auto it = mRig.mCommandLine.find(key);
            return it == mRig.mCommandLine.end() ? wxString() : it->second;
        });
    }

    std::vector<std::string> Written() const
    {
        std::vector<std::string> files;
        for (size_t i = 0; i < mGenerator.mWrittenFiles.size(); ++i)
            files.push_back(WxToLatin1(mGenerator.mWrittenFiles[i]) + " " +
                            std::to_string(mGenerator.mWrittenFlags[i]));
        return files;
    }

    bool Exists(const std::string& name) const { return wxFileExists(mFolder.File(name)); }

    std::string Read(const std::string& name) const
    {
        std::string bytes;
        ReadFileBytes(mFolder.File(name), bytes);
        return bytes;
    }

    TempFolder mFolder;
    AnalysisRig mRig;
    RecordingPane mPane;
    TamselGenerator mGenerator;
};

const char kProgram[] = "$START LOAD 3\nINC\nJUMP $START\n";

struct FileSetCase
{
    const char* name;
    bool vhdl;
    int insMode;
    int testbench;
    const char* family;
    std::vector<std::string> written; // name and flags, in the order of writing
};

void PrintTo(const FileSetCase& c, std::ostream* os) { *os << c.name; }

const FileSetCase kFileSetCases[] = {
    {"VhdlHard", true, kHard, kNoTestbench, "",
     {"coreparameters_tgi.vhd 2", "x_TAMSEL.sdc 4", "Tamsel.log 4",
      "rtl/vhdl/core/instructions.vhd 2", "rtl/vhdl/core/acmtable.vhd 2", "x_Mem.c 4"}},
    {"VerilogHardKesta4", false, kHard, kUserTestbench, "KESTA4",
     {"coreparameters_tgi.v 2", "Tamsel.log 4", "rtl/vlog/core/instructions.v 2",
      "rtl/vlog/core/acmtable.v 2", "x_Mem.c 4"}},
    {"FamilyNameIsCaseSensitive", false, kHard, kNoTestbench, "kesta4",
     {"coreparameters_tgi.v 2", "x_TAMSEL.sdc 4", "Tamsel.log 4", "rtl/vlog/core/instructions.v 2",
      "rtl/vlog/core/acmtable.v 2", "x_Mem.c 4"}},
    {"VhdlSoft", true, kSoft, kNoTestbench, "",
     {"coreparameters_tgi.vhd 2", "x_TAMSEL.sdc 4", "Tamsel.log 4",
      "rtl/vhdl/core/instructions.vhd 2", "rtl/vhdl/core/acmtable.vhd 2", "x_RAM.mem 8",
      "x_Mem.c 4"}},
    // 26-bit words: three 9-bit blocks.
    {"VerilogSoftTestbench", false, kSoft, kUserTestbench, "",
     {"coreparameters_tgi.v 2", "x_TAMSEL.sdc 4", "Tamsel.log 4", "rtl/vlog/core/instructions.v 2",
      "rtl/vlog/core/acmtable.v 2", "x_RAM_00.mem 8", "x_RAM_01.mem 8", "x_RAM_02.mem 8",
      "x_RAM.mem 8", "x_Mem.c 4"}},
    {"VhdlNvm", true, kNvm, kNoTestbench, "",
     {"coreparameters_tgi.vhd 2", "x_TAMSEL.sdc 4", "Tamsel.log 4",
      "rtl/vhdl/core/instructions.vhd 2", "rtl/vhdl/core/acmtable.vhd 2", "x_NVM.hex 4",
      "x_Mem.c 4"}},
    {"VerilogNvmTestbench", false, kNvm, kUserTestbench, "",
     {"coreparameters_tgi.v 2", "x_TAMSEL.sdc 4", "Tamsel.log 4", "rtl/vlog/core/instructions.v 2",
      "rtl/vlog/core/acmtable.v 2", "x_NVM.hex 4", "x_NVM.mem 8", "x_Mem.c 4"}},
};

class FileSetTest : public testing::TestWithParam<FileSetCase> {};

TEST_P(FileSetTest, WritesTheFilesInOrderWithTheirFlags)
{
    const FileSetCase& c = GetParam();
    GeneratorRig g;
    g.mRig.mParameters.miINSMODE = c.insMode;
    g.mRig.mParameters.miTESTBENCH = c.testbench;
    g.mRig.mCommandLine["Family"] = c.family;
    g.mRig.Assemble(kProgram);

    ASSERT_TRUE(g.mGenerator.RunGeneration(c.vhdl)) << WxToLatin1(g.mPane.mText);
    EXPECT_EQ(c.written, g.Written());

    // The pane: the header, then one entry per file in the same order.
    std::string expected;
    for (const std::string& file : c.written) {
        ASSERT_TRUE(g.Exists(file.substr(0, file.find(' ')))) << file;
        expected += "<br>...writing " + file.substr(0, file.find(' ')) + " <i>done</i>\n";
    }
    const std::string pane = WxToLatin1(g.mPane.mText);
    const std::string header = "Starting Generating at ";
    ASSERT_EQ(header, pane.substr(0, header.size()));
    const size_t headerEnd = pane.find("<br>\n");
    ASSERT_NE(std::string::npos, headerEnd);
    EXPECT_EQ(expected, pane.substr(headerEnd + 5));
}

TEST_P(FileSetTest, FileTextsAreTheGeneratedTexts)
{
    const FileSetCase& c = GetParam();
    GeneratorRig g;
    g.mRig.mParameters.miINSMODE = c.insMode;
    g.mRig.Assemble(kProgram);
    ASSERT_TRUE(g.mGenerator.RunGeneration(c.vhdl));
    const wxString e = c.vhdl ? ".vhd" : ".v";
    const wxString rtl = c.vhdl ? "rtl/vhdl/core/" : "rtl/vlog/core/";
    const AssemblerAnalysis& a = g.mRig.mAnalysis;
    EXPECT_EQ(WxToLatin1(BuildCoreParametersTgi(c.vhdl, g.mRig.mParameters, "x_")),
              g.Read(WxToLatin1("coreparameters_tgi" + e)));
    EXPECT_EQ(WxToLatin1(BuildSdcText("x_")), g.Read("x_TAMSEL.sdc"));
    EXPECT_EQ(WxToLatin1(BuildInstructionsRtl(c.vhdl, "x_",
                                              c.vhdl ? a.GetVhdlConstants() : a.GetVerilogConstants(),
                                              c.vhdl ? a.GetVhdlCode() : a.GetVerilogCode())),
              g.Read(WxToLatin1(rtl + "instructions" + e)));
    EXPECT_EQ(WxToLatin1(BuildAcmTableRtl(c.vhdl, "x_", "")), g.Read(WxToLatin1(rtl + "acmtable" + e)));
    EXPECT_NE(std::string::npos, g.Read("Tamsel.log").find("LOAD"));
}

INSTANTIATE_TEST_SUITE_P(Runs, FileSetTest, testing::ValuesIn(kFileSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TamselGenerator, FileNamesFollowLanguageAndUniqueName)
{
    GeneratorRig g;
    g.mRig.mCommandLine["UniqueName"] = "some_module_name_";
    g.mGenerator.mbVhdl = false;
    g.mGenerator.SetFileNames();
    EXPECT_EQ("acmtable.v", g.mGenerator.msAcmTableFile);
    EXPECT_EQ("coreparameters_tgi.v", g.mGenerator.msParametersFile);
    EXPECT_EQ("instructions.v", g.mGenerator.msInstructionsFile);
    EXPECT_EQ("Tamsel.log", g.mGenerator.msLogFile);
    EXPECT_EQ("some_module_name_TAMSEL.sdc", g.mGenerator.msSdcFile);
    EXPECT_EQ("rtl/vlog/core/", g.mGenerator.RtlFolder());
    g.mGenerator.mbVhdl = true;
    g.mGenerator.SetFileNames();
    EXPECT_EQ("acmtable.vhd", g.mGenerator.msAcmTableFile);
    EXPECT_EQ("rtl/vhdl/core/", g.mGenerator.RtlFolder());
}

TEST(TamselGenerator, WorkDirectoryWithoutTrailingSlash)
{
    GeneratorRig g;
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.Path();
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_TRUE(g.Exists("coreparameters_tgi.vhd"));
    EXPECT_TRUE(g.Exists("rtl/vhdl/core/acmtable.vhd"));
}

TEST(TamselGenerator, SecondRunReplacesPaneAndForgetsFiles)
{
    GeneratorRig g;
    g.mRig.Assemble(kProgram);
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    ASSERT_TRUE(g.mGenerator.RunGeneration(false));
    EXPECT_EQ(2, g.mPane.mSets);
    EXPECT_EQ(std::string::npos, WxToLatin1(g.mPane.mText).find(".vhd"));
    for (const wxString& name : g.mGenerator.mWrittenFiles)
        EXPECT_FALSE(name.EndsWith(".vhd")) << name;
}

TEST(TamselGenerator, EmptyImageDeletesAnExistingFileOnly)
{
    GeneratorRig g; // nothing assembled: the C array is empty
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_EQ(std::string::npos, WxToLatin1(g.mPane.mText).find("x_Mem.c"));
    EXPECT_FALSE(g.Exists("x_Mem.c"));

    wxString error;
    ASSERT_TRUE(WriteFileWhole(g.mFolder.File("x_Mem.c"), "old", error));
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_FALSE(g.Exists("x_Mem.c"));
    const std::string pane = WxToLatin1(g.mPane.mText);
    EXPECT_EQ("<br>Deleting x_Mem.c", pane.substr(pane.size() - 20));
    for (const wxString& name : g.mGenerator.mWrittenFiles)
        EXPECT_NE("x_Mem.c", name);
}

TEST(TamselGenerator, FailedWritesAreReportedNotListedAndTheRunGoesOn)
{
    GeneratorRig g;
    wxString error;
    ASSERT_TRUE(WriteFileWhole(g.mFolder.File("plain"), "x", error));
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.File("plain") + "/";
    g.mRig.Assemble(kProgram);
    EXPECT_FALSE(g.mGenerator.RunGeneration(true));
    EXPECT_TRUE(g.mGenerator.mWrittenFiles.empty());
    // All six files were tried.
    ASSERT_EQ(6u, g.mGenerator.mWriteErrors.size());
    EXPECT_TRUE(g.mGenerator.mWriteErrors[0].StartsWith("coreparameters_tgi.vhd: "));
    EXPECT_TRUE(g.mGenerator.mWriteErrors[5].StartsWith("x_Mem.c: "));
    const std::string pane = WxToLatin1(g.mPane.mText);
    EXPECT_NE(std::string::npos, pane.find("<br>...writing rtl/vhdl/core/acmtable.vhd <b>failed</b>: "));
    EXPECT_EQ(std::string::npos, pane.find("<i>done</i>"));

    // The next good run starts clean.
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.Path() + "/";
    EXPECT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_TRUE(g.mGenerator.mWriteErrors.empty());
}

struct FlagCase
{
    int flags;
    bool listed;
};

TEST(TamselGenerator, OnlyFileSetFlagsAreListed)
{
    const FlagCase cases[] = {{0, false}, {1, false}, {0x10, false}, {0x11, false},
                              {2, true},  {4, true},  {8, true},     {0x12, true}};
    GeneratorRig g;
    for (const FlagCase& c : cases) {
        g.mGenerator.mWrittenFiles.clear();
        g.mGenerator.mWrittenFlags.clear();
        g.mGenerator.WriteOutputFile(g.mFolder.Path(), "f", "text", c.flags);
        EXPECT_TRUE(g.Exists("f")) << c.flags;
        ASSERT_EQ(c.listed ? 1u : 0u, g.mGenerator.mWrittenFiles.size()) << c.flags;
        if (c.listed) {
            EXPECT_EQ(c.flags, g.mGenerator.mWrittenFlags[0]);
        }
    }
}

TEST(TamselGenerator, AcmRowsComeFromTheBuilderInTheRunsLanguage)
{
    GeneratorRig g;
    std::vector<bool> languages;
    g.mGenerator.SetAcmTableBuilder([&languages](bool vhdl, const TextSink&, const TextSink&) {
        languages.push_back(vhdl);
        return wxString(vhdl ? "-- VHDL ROWS" : "// VERILOG ROWS");
    });
    ASSERT_TRUE(g.mGenerator.RunGeneration(false));
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_EQ((std::vector<bool>{false, true}), languages);
    EXPECT_NE(std::string::npos, g.Read("rtl/vlog/core/acmtable.v").find("// VERILOG ROWS\n"));
    EXPECT_NE(std::string::npos, g.Read("rtl/vhdl/core/acmtable.vhd").find("-- VHDL ROWS\n"));
}

TEST(TamselGenerator, TemplateRtlForwardsToTheTexts)
{
    for (int select : {-1, 0, 1, 2, 3, 4})
        EXPECT_EQ(TemplateRtlText(select), TamselGenerator::TemplateRtl(select)) << select;
    EXPECT_EQ("", TamselGenerator::TemplateRtl(4));
}

TEST(TamselGenerator, GetMakesOneAndEachGeneratorUnregistersOnlyItself)
{
    EXPECT_EQ(TamselGenerator::Get(), TamselGenerator::Get());
    TamselGenerator* const one = TamselGenerator::Get();
    {
        auto first = std::make_unique<TamselGenerator>();
        TamselGenerator second;
        EXPECT_EQ(&second, TamselGenerator::Get());
        first.reset(); // no longer the registered one: the pointer stays
        EXPECT_EQ(&second, gTamselGenerator);
    }
    EXPECT_EQ(nullptr, gTamselGenerator) << "a destroyed generator leaves no pointer to itself";
    gTamselGenerator = one; // Get's generator stays the process's one for the tests after
}

} // namespace
