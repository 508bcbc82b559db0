// The generation driver: which files a run writes for each language and store kind, in
// which order and with which file-set flags; the progress pane; deletion of emptied
// files; failed writes; the ACM table's builder.
#include "../encoder/EncoderTestSupport.h"

#include "framework/FileIo.h"
#include "framework/FolderLock.h"
#include "framework/Latin1.h"
#include "framework/Shuttle.h"
#include "framework/TextUtils.h"
#include "support/TestSupport.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/PathHelpers.h"
#include "tamsel/TamselGenerator.h"
#include "tamsel/UniqueName.h"
#include "templates/TemplateRtl.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
    void WaitBegins(const wxString& line) override
    {
        mWaitLines.push_back(line);
        if (mWaitBegins)
            mWaitBegins();
    }
    bool GoOnWaiting() override { return !mGoOn || mGoOn(); }
    void WaitEnds() override { ++mWaitEnds; }

    wxString mText;
    int mSets = 0;
    std::vector<wxString> mWaitLines;
    int mWaitEnds = 0;
    std::function<void()> mWaitBegins; // what happens as a wait begins
    std::function<bool()> mGoOn;       // whether a wait goes on, at each turn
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

std::vector<wxString> ProblemLinesOf(const TamselGenerator& generator, const GenerationOutcome& run)
{
    const wxArrayString lines = generator.ProblemLines(run);
    return std::vector<wxString>(lines.begin(), lines.end());
}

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
    AssemblerAnalysis& a = g.mRig.mAnalysis;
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
    EXPECT_TRUE(g.mGenerator.mWriteErrors[0].StartsWith("could not write coreparameters_tgi.vhd: "));
    EXPECT_TRUE(g.mGenerator.mWriteErrors[5].StartsWith("could not write x_Mem.c: "));
    const std::string pane = WxToLatin1(g.mPane.mText);
    EXPECT_NE(std::string::npos, pane.find("<br>...writing rtl/vhdl/core/acmtable.vhd <b>failed</b>: "));
    EXPECT_EQ(std::string::npos, pane.find("<i>done</i>"));
    // The component file's name holds the host's core name: text on the page, never mark-up.
    g.mGenerator.TellFileKept("x_<b>&amp;_Tamsel.cxf", "not every file of the run was written");
    EXPECT_TRUE(g.mPane.mText.EndsWith("<br>...writing x_&lt;b&gt;&amp;amp;_Tamsel.cxf <b>left as it was</b>: not "
                                       "every file of the run was written\n"))
        << g.mPane.mText;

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

// ---- what a run reads first, what it tells, what it clears away -------------------------

std::string Repeated(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

TEST(TamselGenerator, AHostThatFailsBeforeTheFirstFileLeavesTheFolderAsItWas)
{
    GeneratorRig g;
    g.mRig.mParameters.miINSMODE = kSoft;
    g.mRig.mParameters.miTESTBENCH = kUserTestbench;
    g.mRig.Assemble(kProgram);
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    const auto before = FolderContents(WxToLatin1(g.mFolder.Path()));

    // Another program and other rows: anything written would show.
    std::vector<std::string> order;
    g.mGenerator.SetAcmTableBuilder([&order](bool, const TextSink& report, const TextSink& notes) {
        order.push_back("acm");
        report("<b>instances</b>");
        notes("ACM row 64: a note");
        return wxString("-- OTHER ROWS");
    });
    g.mGenerator.SetHostCheck([&order] {
        order.push_back("host");
        return true;
    });
    g.mRig.Assemble("LOAD 7\nHALT\n");
    for (bool vhdl : {true, false}) {
        order.clear();
        EXPECT_EQ(GenerationEnd::HostLost, g.mGenerator.RunGeneration(vhdl).mEnd);
        EXPECT_EQ((std::vector<std::string>{"acm", "host"}), order);
        EXPECT_EQ(before, FolderContents(WxToLatin1(g.mFolder.Path()))) << vhdl;
        EXPECT_TRUE(g.mGenerator.mWrittenFiles.empty());
        const std::string pane = WxToLatin1(g.mPane.mText);
        EXPECT_NE(std::string::npos, pane.find("The host failed: nothing was written.")) << pane;
        EXPECT_EQ(std::string::npos, pane.find("writing")) << pane;
    }

    // Not even the work folder is made.
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.File("new/deeper/");
    EXPECT_FALSE(g.mGenerator.RunGeneration(true));
    EXPECT_FALSE(wxDirExists(g.mFolder.File("new")));

    // A host that answers: the run writes.
    g.mGenerator.SetHostCheck([] { return false; });
    EXPECT_EQ(GenerationEnd::Written, g.mGenerator.RunGeneration(true).mEnd);
    EXPECT_TRUE(wxFileExists(g.mFolder.File("new/deeper/rtl/vhdl/core/acmtable.vhd")));
}

TEST(TamselGenerator, ARefusedUniqueNameWritesAndDeletesNothingAndIsTold)
{
    GeneratorRig g;
    const std::string root = WxToLatin1(g.mFolder.Path());
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.File("a/b/");
    g.mRig.mParameters.miINSMODE = kSoft;
    g.mRig.Assemble(kProgram);
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    // Images that a run of these names on a hard store would delete as stale.
    wxString error;
    for (const char* image : {"a/b/x__RAM.mem", "up_RAM.mem"})
        ASSERT_TRUE(WriteFileWhole(g.mFolder.File(image), "old", error)) << error;
    g.mRig.mParameters.miINSMODE = kHard;
    std::vector<std::string> asked;
    g.mGenerator.SetValidityCheck([&asked](wxString&) {
        asked.push_back("verdict");
        return true;
    });
    g.mGenerator.SetAcmTableBuilder([&asked](bool, const TextSink&, const TextSink&) {
        asked.push_back("acm");
        return wxString();
    });
    g.mGenerator.SetHostCheck([&asked] {
        asked.push_back("host");
        return false;
    });
    const auto before = FolderContents(root);

    // The shortest name too long for the folder's file names, and a fitting one whose
    // component file's name is too long with the host's core name.
    const size_t limit = static_cast<size_t>(FileNameLimit(g.mFolder.Path()));
    const std::pair<std::string, std::string> refused[] = {
        {"x__", ""}, {"../../up_", ""}, {"9x_", ""}, {"a\nb\x7F_", ""},
        {std::string(limit - 11, 'a'), ""}, {"u_", std::string(limit, 'c')}};
    for (const auto& [name, core] : refused) {
        g.mRig.mCommandLine["UniqueName"] = name;
        g.mRig.mCommandLine["VLNV_N"] = core;
        const GenerationOutcome run = g.mGenerator.RunGeneration(true);
        EXPECT_EQ(GenerationEnd::Refused, run.mEnd) << name;
        const wxString problem = UniqueNameProblem([&g](const wxString& key) { return g.mRig.mCommandLine[key]; }, true);
        ASSERT_FALSE(problem.empty()) << name;
        EXPECT_EQ(wxString::npos, problem.find_first_of("\n\x7F")) << name; // one line on the page too
        EXPECT_EQ(problem, run.msStopReason);
        EXPECT_EQ(std::vector<wxString>{problem}, ProblemLinesOf(g.mGenerator, run)) << name;
        EXPECT_EQ(before, FolderContents(root)) << name;
        EXPECT_TRUE(asked.empty()) << name;
        EXPECT_TRUE(g.mGenerator.mWrittenFiles.empty()) << name;
        EXPECT_TRUE(run.msInvalidReason.empty()) << name;
        wxString shown = "<br><font color=\"red\">";
        TextUtils::EscapeHtml(shown, problem);
        EXPECT_TRUE(g.mPane.mText.EndsWith(shown + "</font>\n")) << g.mPane.mText;
        EXPECT_EQ(wxString::npos, g.mPane.mText.find("writing")) << g.mPane.mText;
    }

    // Verilog takes "x__": that run writes its files and deletes the stale image.
    g.mRig.mCommandLine["UniqueName"] = "x__";
    g.mRig.mCommandLine["VLNV_N"] = "";
    const GenerationOutcome taken = g.mGenerator.RunGeneration(false);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(taken.msStopReason.empty());
    EXPECT_EQ((std::vector<std::string>{"verdict", "acm", "host"}), asked);
    EXPECT_NE(std::string::npos, g.Read("a/b/rtl/vlog/core/instructions.v").find("module x__INSTRUCTIONS"));
    EXPECT_FALSE(g.Exists("a/b/x__RAM.mem"));
    EXPECT_TRUE(g.Exists("up_RAM.mem"));
}

struct InvalidCase
{
    const char* name;
    std::string program;
    bool verdict;
    const char* firstFailure;
    const char* reason; // "" valid; "@errors": the assembler's count and first message
    // A parameter's value from outside, stored before the run ("NAME=value"); "": none
    const char* stored = "";
};

// The longest name the check takes writes every file, the longest name of each: the last RAM
// block of the largest store, then the NVM images.
TEST(TamselGenerator, TheLongestUniqueNameTakenWritesEveryFile)
{
    GeneratorRig g;
    const std::string name = std::string(static_cast<size_t>(FileNameLimit(g.mFolder.Path())) - 13, 'a') + "_";
    g.mRig.mCommandLine["UniqueName"] = name;
    g.mRig.mCommandLine["Family"] = "QX";
    TamselParameterSet& p = g.mRig.mParameters;
    const auto last = [](const wxArrayString& list) { return static_cast<int>(list.size()) - 1; };
    p.miAPB_SDEPTH = last(p.mAPB_SDEPTHChoices);
    p.miAPB_DWIDTH = last(p.mAPB_DWIDTHChoices);
    p.miAPB_AWIDTH = last(p.mAPB_AWIDTHEnumValues);
    p.miICWIDTH = last(p.mICWIDTHChoices);
    p.miTESTBENCH = kUserTestbench;
    g.mRig.Assemble(kProgram);
    for (int insMode : {kSoft, kNvm}) {
        p.miINSMODE = insMode;
        EXPECT_TRUE(g.mGenerator.RunGeneration(true)) << g.mPane.mText;
        EXPECT_TRUE(g.mGenerator.mWriteErrors.empty());
        for (const char* file : {"TAMSEL.sdc", "Mem.c"})
            EXPECT_TRUE(g.Exists(name + file)) << file;
        for (const char* file : {"RAM_2556.mem", "RAM.mem"})
            EXPECT_EQ(insMode == kSoft, g.Exists(name + file)) << file;
        for (const char* file : {"NVM.hex", "NVM.mem"})
            EXPECT_EQ(insMode == kNvm, g.Exists(name + file)) << file;
    }
}

TEST(TamselGenerator, InvalidInputsAreWrittenAllTheSameAndTheirFirstReasonIsKept)
{
    const InvalidCase cases[] = {
        {"Valid", kProgram, true, "", ""},
        {"AssemblyErrors", "HALT\nLOAD\nNOT A STATEMENT\n", true, "", "@errors"},
        {"ErrorsBeforeTheVerdict", "HALT\nLOAD\nNOT A STATEMENT\n", false, "DECLOOP is used.", "@errors"},
        {"ProgramLargerThanItsStore", Repeated("NOP\n", 300), true, "",
         "the program needs 300 words; the store holds 256"},
        {"StoreBeforeTheVerdict", Repeated("NOP\n", 257), false, "Code uses larger data.",
         "the program needs 257 words; the store holds 256"},
        {"ProgramFillsItsStore", Repeated("NOP\n", 256), true, "", ""},
        {"FirstFailedRule", kProgram, false, "DECLOOP is used.", "DECLOOP is used."},
        {"VerdictWithoutText", kProgram, false, "", "the configuration is invalid"},
        // A value that is none of its parameter's comes first: a store of a width that is no
        // entry holds no word, and the value is what the user must mend.
        {"AStoreWidthThatIsNoEntry", kProgram, false, "ICWIDTH 1x is not one of its choices.",
         "ICWIDTH 1x is not one of its choices.", "ICWIDTH=1x"},
        {"AValueBeforeAssemblyErrors", "HALT\nLOAD\nNOT A STATEMENT\n", false, "DEBUG TRUE is not true, false, 1 or 0.",
         "DEBUG TRUE is not true, false, 1 or 0.", "DEBUG=TRUE"},
        {"AValueWithoutAVerdict", kProgram, true, "", "ZRWIDTH 99 is not one of its choices.", "ZRWIDTH=99"},
    };
    for (const InvalidCase& c : cases) {
        GeneratorRig g;
        if (*c.stored) {
            ShuttleStrings in;
            const wxString stored(c.stored);
            in.SetValue(stored.BeforeFirst('='), stored.AfterFirst('='));
            in.mbStoreInVariables = true;
            g.mRig.mParameters.TransferParameters(in);
        }
        g.mRig.Assemble(c.program);
        int verdicts = 0;
        g.mGenerator.SetValidityCheck([&c, &verdicts](wxString& firstFailure) {
            ++verdicts;
            firstFailure = c.firstFailure;
            return c.verdict;
        });
        std::string reason = c.reason;
        if (reason == "@errors") {
            const LineMessages& messages = g.mRig.mAssembler.mLineMessages;
            ASSERT_TRUE(messages.size() > 2 && messages[0].empty() && !messages[1].empty() &&
                        !messages[2].empty())
                << c.name;
            reason = "the program has 2 assembly errors; line 2: " + std::string(messages[1]);
        }
        const GenerationOutcome run = g.mGenerator.RunGeneration(true);
        EXPECT_TRUE(run) << c.name;
        EXPECT_EQ(1, verdicts) << c.name;
        EXPECT_EQ(reason, WxToLatin1(run.msInvalidReason)) << c.name;
        EXPECT_TRUE(g.Exists("rtl/vhdl/core/instructions.vhd")) << c.name;
        EXPECT_TRUE(g.Exists("x_Mem.c")) << c.name;
        const std::string pane = WxToLatin1(g.mPane.mText);
        const std::string told = "Written from an invalid configuration: ";
        if (reason.empty())
            EXPECT_EQ(std::string::npos, pane.find(told)) << c.name;
        else
            EXPECT_NE(std::string::npos, pane.find(told + reason + "</font>\n")) << c.name << "\n" << pane;
    }
}

TEST(TamselGenerator, ARamImageThatHoldsPartOfTheProgramIsNeverDone)
{
    const struct
    {
        int words;
        bool whole;
    } cases[] = {{512, true}, {513, false}, {8745, false}};
    for (const auto& c : cases) {
        GeneratorRig g;
        g.mRig.mParameters.miINSMODE = kSoft;
        g.mRig.mParameters.miTESTBENCH = kUserTestbench;
        g.mRig.Assemble(Repeated("NOP\n", c.words));
        ASSERT_TRUE(g.mGenerator.RunGeneration(false)) << c.words;
        const std::string pane = WxToLatin1(g.mPane.mText);
        for (const char* image : {"x_RAM_00.mem", "x_RAM_02.mem", "x_RAM.mem"}) {
            const std::string done = "<br>...writing " + std::string(image) + " <i>done</i>\n";
            const std::string partial = "<br>...writing " + std::string(image) +
                                        " <b>incomplete</b>: it holds only part of the program\n";
            EXPECT_EQ(c.whole, pane.find(done) != std::string::npos) << c.words << image;
            EXPECT_EQ(!c.whole, pane.find(partial) != std::string::npos) << c.words << image;
            EXPECT_TRUE(g.Exists(image));
        }
        // The C array holds every word.
        EXPECT_NE(std::string::npos, pane.find("<br>...writing x_Mem.c <i>done</i>\n")) << c.words;
        // Listed as before.
        const std::vector<std::string> written = g.Written();
        EXPECT_NE(written.end(), std::find(written.begin(), written.end(), "x_RAM.mem 8")) << c.words;
    }
}

TEST(TamselGenerator, AcmNotesGoToTheLogAndThePaneAfterTheInstancesReport)
{
    GeneratorRig g;
    g.mRig.Assemble(kProgram);
    const wxString note = "ACM row 72: the value of CFG_RTC_MATCHREG0, 0x1ff<, does not fit in 8 bits; "
                          "the row holds its low 8 bits, 0xFF";
    g.mGenerator.SetAcmTableBuilder([&note](bool, const TextSink& report, const TextSink& notes) {
        report("<b>instances</b><br>\n");
        notes(note);
        return wxString("-- ROWS");
    });
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_EQ(std::vector<wxString>{note}, std::vector<wxString>(g.mGenerator.mAcmNotes.begin(),
                                                                 g.mGenerator.mAcmNotes.end()));
    const std::string log = g.Read("Tamsel.log");
    const std::string line = WxToLatin1(note) + "\n";
    ASSERT_GE(log.size(), line.size());
    EXPECT_EQ(line, log.substr(log.size() - line.size()));
    // The report takes the pane where the module is made, as it did when the rows were read
    // there; the note follows it.
    const std::string pane = WxToLatin1(g.mPane.mText);
    EXPECT_EQ(0u, pane.find("<b>instances</b><br>\n" + WxToLatin1(AcmNoteHtml(note)) +
                            "<br>...writing rtl/vhdl/core/acmtable.vhd <i>done</i>\n"))
        << pane;
    EXPECT_NE(std::string::npos, WxToLatin1(AcmNoteHtml(note)).find("0x1ff&lt;,"));

    // Without notes the log is the report alone.
    g.mGenerator.SetAcmTableBuilder(nullptr);
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_EQ(AssemblerAnalysis::HtmlToText(g.mRig.mAnalysis.BuildAnalysisReport()), g.Read("Tamsel.log"));
}

TEST(TamselGenerator, ImagesHoldTheAcmRowsReadByTheirOwnRun)
{
    GeneratorRig g;
    wxString image;
    int imageReads = 0;
    g.mRig.mAnalysis.SetAcmImageSource([&image, &imageReads] {
        ++imageReads;
        return image;
    });
    // As the host side does: the builder keeps the image of the rows it reads.
    wxString hostRow;
    g.mGenerator.SetAcmTableBuilder([&image, &hostRow](bool, const TextSink&, const TextSink&) {
        image = hostRow;
        return wxString("-- ROWS ") + image.Left(4);
    });

    // A program without the table never asks for it.
    g.mRig.Assemble(kProgram);
    hostRow = "[11]\n";
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    EXPECT_EQ(0, imageReads);

    g.mRig.Assemble("#INCLUDE \"ACMTABLE\"\nHALT\n");
    for (const char* row : {"[11]\n", "[22]\n", "[33]\n"}) {
        hostRow = row;
        ASSERT_TRUE(g.mGenerator.RunGeneration(true)) << row;
        const std::vector<std::string> words = g.mRig.HexLines();
        ASSERT_GT(words.size(), 1u);
        EXPECT_EQ("00 00 " + std::string(row + 1, 2), words[1]) << row;
        const std::string array = g.Read("x_Mem.c");
        EXPECT_EQ(0u, array.find("0x00000000,\n0x" + std::string(row + 1, 2))) << row << array;
        EXPECT_NE(std::string::npos, g.Read("rtl/vhdl/core/acmtable.vhd").find("-- ROWS " + std::string(row, 4)));
    }
}

struct StaleCase
{
    const char* name;
    int firstInsMode, firstTestbench, firstDataBits;
    int insMode, testbench, dataBits;
    std::vector<std::string> deleted; // in the order told
};

TEST(TamselGenerator, ImagesTheParametersNoLongerWriteAreDeletedAndTold)
{
    const StaleCase cases[] = {
        // 48-bit words take six blocks, 24-bit words three.
        {"NarrowerWords", kSoft, kUserTestbench, 32, kSoft, kUserTestbench, 8,
         {"x_RAM_03.mem", "x_RAM_04.mem", "x_RAM_05.mem"}},
        {"RamToNvm", kSoft, kUserTestbench, 8, kNvm, kUserTestbench, 8,
         {"x_RAM.mem", "x_RAM_00.mem", "x_RAM_01.mem", "x_RAM_02.mem"}},
        {"NvmToRam", kNvm, kUserTestbench, 8, kSoft, kNoTestbench, 8, {"x_NVM.hex", "x_NVM.mem"}},
        {"NvmTestbenchOff", kNvm, kUserTestbench, 8, kNvm, kNoTestbench, 8, {"x_NVM.mem"}},
        {"RamTestbenchOff", kSoft, kUserTestbench, 8, kSoft, kNoTestbench, 8,
         {"x_RAM_00.mem", "x_RAM_01.mem", "x_RAM_02.mem"}},
        {"RamToHard", kSoft, kNoTestbench, 8, kHard, kNoTestbench, 8, {"x_RAM.mem"}},
        {"Unchanged", kSoft, kUserTestbench, 8, kSoft, kUserTestbench, 8, {}},
    };
    // Files of other names stay, whatever they look like: a block's row and column are
    // decimal numbers without leading zeros.
    const std::vector<std::string> foreign = {"y_RAM_03.mem", "x_RAM_03.mem.bak", "x_RAM_0a.mem",
                                              "x_RAM_.mem", "x_NVM.hex.old", "xRAM.mem",
                                              "x_RAM_0.mem", "x_RAM_000.mem", "x_RAM_000000000000000000000.mem"};
    for (const StaleCase& c : cases) {
        GeneratorRig g;
        wxString error;
        for (const std::string& name : foreign)
            ASSERT_TRUE(WriteFileWhole(g.mFolder.File(name), "keep", error)) << error;
        ASSERT_TRUE(wxMkdir(g.mFolder.File("x_RAM_07.mem"))); // a folder is never deleted
        const auto run = [&g](int insMode, int testbench, int dataBits) {
            SelectGeometry(g.mRig.mParameters, 4, dataBits, 8, 256);
            g.mRig.mParameters.miINSMODE = insMode;
            g.mRig.mParameters.miTESTBENCH = testbench;
            g.mRig.Assemble(kProgram);
            return g.mGenerator.RunGeneration(true);
        };
        ASSERT_TRUE(run(c.firstInsMode, c.firstTestbench, c.firstDataBits)) << c.name;
        for (const std::string& name : c.deleted)
            ASSERT_TRUE(g.Exists(name)) << c.name << " " << name;
        ASSERT_TRUE(run(c.insMode, c.testbench, c.dataBits)) << c.name;

        std::string told;
        for (const std::string& name : c.deleted) {
            EXPECT_FALSE(g.Exists(name)) << c.name << " " << name;
            told += "<br>Deleting " + name;
        }
        const std::string pane = WxToLatin1(g.mPane.mText);
        EXPECT_EQ(told, pane.substr(pane.size() - told.size())) << c.name << "\n" << pane;
        EXPECT_EQ(std::string::npos, pane.substr(0, pane.size() - told.size()).find("Deleting")) << c.name;
        for (const std::string& name : foreign)
            EXPECT_TRUE(g.Exists(name)) << c.name << " " << name;
        EXPECT_TRUE(wxDirExists(g.mFolder.File("x_RAM_07.mem"))) << c.name;
        for (const std::string& written : g.Written())
            EXPECT_TRUE(g.Exists(written.substr(0, written.find(' ')))) << c.name << " " << written;
    }
}

} // namespace

// ---- the work folder: its lock, leftovers, reasons ------------------------------------------

namespace {

// The temporary file of another run that holds the work folder: no leftover while that run
// holds it.
const char kOthersTemporaryFile[] = "/.tamsel-Ab12Cd";

// What another run, which holds the work folder "work" under the root, does once this run
// says that it waits, and how this run then ends.
struct WaitCase
{
    const char* name;
    std::function<void(const std::string& work, FolderLock& other)> meanwhile;
    bool goOn; // the pane lets the wait go on
    int waitSeconds;
    GenerationEnd end;
    const char* line;      // the run's one line when it wrote nothing, "@" the folder; "" when it wrote
    const char* oldFolder; // where the folder it waited for stands afterwards; "" removed
};

// A run waits for the work folder, told at once on the page, and holds it from then on until
// its outcome goes: another run that still holds it past the wait, a wait given up, or the
// folder removed meanwhile leave everything as it was; a folder replaced meanwhile is the
// one written, and locked. The lock is never taken on a folder that no longer stands at the
// path, and another run's temporary file is no leftover while that run holds the folder.
TEST(TamselGenerator, ARunWaitsForTheWorkFolderAndWritesOnlyIntoTheFolderItHolds)
{
    const auto keep = [](const std::string&, FolderLock&) {};
    const auto release = [](const std::string&, FolderLock& other) { other.Release(); };
    const auto remove = [](const std::string& work) {
        ASSERT_EQ(0, ::unlink((work + kOthersTemporaryFile).c_str()));
        ASSERT_EQ(0, ::rmdir(work.c_str()));
    };
    const char* const removed = "the work folder \"@\" was removed before this run could lock it: nothing was written.";
    const WaitCase cases[] = {
        {"held past the wait", keep, true, 1, GenerationEnd::FolderNotTaken,
         "another run has been writing into the work folder \"@\" for more than 1 s: nothing was written.", "work"},
        {"released", release, true, 30, GenerationEnd::Written, "", "work"},
        {"given up", keep, false, 30, GenerationEnd::FolderNotTaken,
         "the wait for the work folder \"@\" was given up: nothing was written.", "work"},
        {"replaced by another folder",
         [](const std::string& work, FolderLock& other) {
             ASSERT_EQ(0, ::rename(work.c_str(), (work + "-old").c_str()));
             ASSERT_EQ(0, ::mkdir(work.c_str(), 0755));
             other.Release();
         },
         true, 30, GenerationEnd::Written, "", "work-old"},
        {"removed",
         [&remove](const std::string& work, FolderLock& other) {
             remove(work);
             other.Release();
         },
         true, 30, GenerationEnd::FolderNotTaken, removed, ""},
        {"replaced by a file",
         [&remove](const std::string& work, FolderLock& other) {
             remove(work);
             ASSERT_EQ(0, ::close(::creat(work.c_str(), 0644)));
             other.Release();
         },
         true, 30, GenerationEnd::FolderNotTaken, removed, ""},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorRig g;
        g.mRig.Assemble(kProgram);
        const std::string root = WxToLatin1(g.mFolder.Path());
        const std::string work = root + "/work";
        ASSERT_EQ(0, ::mkdir(work.c_str(), 0755));
        ASSERT_EQ(0, ::close(::creat((work + kOthersTemporaryFile).c_str(), 0600)));
        g.mRig.mCommandLine["WorkDirectory"] = Latin1ToWx(work + "/");
        g.mGenerator.SetWorkFolderWait(std::chrono::seconds(c.waitSeconds));
        FolderLock other; // another run writing into the folder
        wxString error;
        ASSERT_EQ(FolderLock::Outcome::Locked, other.Lock(Latin1ToWx(work), {}, error));
        int turns = 0;
        g.mPane.mWaitBegins = [&] { c.meanwhile(work, other); };
        g.mPane.mGoOn = [&] {
            ++turns;
            return c.goOn;
        };

        GenerationOutcome run = g.mGenerator.RunGeneration(true);
        EXPECT_EQ(c.end, run.mEnd);
        const std::string shown = work + "/";
        const std::string waiting = "waiting for another run that writes into the work folder \"" + shown +
                                    "\" to end, at most " + std::to_string(c.waitSeconds) + " s...";
        EXPECT_EQ(std::vector<wxString>{Latin1ToWx(waiting)}, g.mPane.mWaitLines);
        EXPECT_EQ(1, g.mPane.mWaitEnds);
        EXPECT_GT(turns, 0);
        EXPECT_NE(wxString::npos, g.mPane.mText.find("Waiting for another run")) << g.mPane.mText;
        std::string line = c.line;
        if (line.find('@') != std::string::npos)
            line.replace(line.find('@'), 1, shown);
        EXPECT_EQ(Latin1ToWx(line), run.msStopReason);
        const auto contents = FolderContents(root);
        // The other run's file goes only as a leftover of the folder that this run holds.
        const std::string oldFolder = c.oldFolder;
        const bool leftover = c.end == GenerationEnd::Written && oldFolder == "work";
        if (!oldFolder.empty()) {
            EXPECT_EQ(!leftover, contents.count(oldFolder + kOthersTemporaryFile) == 1);
        }
        if (!line.empty()) {
            EXPECT_EQ(std::vector<wxString>{Latin1ToWx("Generation: " + line)}, ProblemLinesOf(g.mGenerator, run));
            wxString red = "<br><font color=\"red\">";
            TextUtils::EscapeHtml(red, Latin1ToWx(line));
            EXPECT_TRUE(g.mPane.mText.EndsWith(red + "</font>\n")) << g.mPane.mText;
            EXPECT_TRUE(g.mGenerator.mWriteErrors.empty());
            // Nothing written, and nothing made again.
            for (const auto& entry : contents)
                EXPECT_TRUE(entry.first == "work" || entry.first == "work" + std::string(kOthersTemporaryFile))
                    << entry.first;
            continue;
        }
        // Written whole into the folder at the path, which the run holds until its outcome goes.
        EXPECT_TRUE(ProblemLinesOf(g.mGenerator, run).empty());
        EXPECT_TRUE(g.Exists("work/coreparameters_tgi.vhd"));
        EXPECT_TRUE(g.Exists("work/x_Mem.c"));
        EXPECT_EQ(0u, contents.count("work-old/coreparameters_tgi.vhd"));
        FolderLock next;
        EXPECT_EQ(FolderLock::Outcome::Busy, next.Lock(Latin1ToWx(work), {}, error));
        run = GenerationOutcome();
        EXPECT_EQ(FolderLock::Outcome::Locked, next.Lock(Latin1ToWx(work), {}, error));
    }
}

// TAMSEL_WORK_FOLDER_WAIT: a whole number of seconds up to a day; anything else leaves 60 s.
TEST(TamselGenerator, TheWorkFolderWaitIsSetInSecondsByTheEnvironment)
{
    const std::pair<const char*, long> cases[] = {
        {"0", 0},      {"5", 5},     {"86400", 86400}, {"86401", 60}, {"-1", 60}, {"1.5", 60},
        {" 5", 60},    {"5s", 60},   {"", 60},         {"x", 60},     {nullptr, 60},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(seconds, WorkFolderWaitSetting(text).count()) << (text ? text : "unset");
}

// Temporary files that a stopped run left go before the run writes, in the folders it writes;
// a live one of another writer that does not take the work folder (the values file, the
// page-code generator), which holds a lock on it, stays.
TEST(TamselGenerator, ARunRemovesLeftoverTemporaryFilesOfTheFoldersItWrites)
{
    GeneratorRig g;
    g.mRig.Assemble(kProgram);
    const std::vector<std::string> leftovers = {".tamsel-4LKwXy", "rtl/vhdl/core/.tamsel-jrl96O"};
    const std::vector<std::string> others = {"rtl/vlog/core/.tamsel-4LKwXy", ".tamsel-4LKwX", "x_RAM_03.mem.tmp-4LKwXy",
                                             ".tamsel-Live00", "rtl/vhdl/core/.tamsel-Live01"};
    wxString error;
    for (const auto* names : {&leftovers, &others})
        for (const std::string& name : *names) {
            ASSERT_TRUE(MakeDirectories(g.mFolder.File(name).BeforeLast('/')));
            ASSERT_TRUE(WriteFileWhole(g.mFolder.File(name), std::string(5120, '1'), error)) << error;
        }
    std::vector<int> live;
    for (const char* name : {".tamsel-Live00", "rtl/vhdl/core/.tamsel-Live01"}) {
        live.push_back(::open(WxToLatin1(g.mFolder.File(name)).c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_EQ(0, ::flock(live.back(), LOCK_EX)) << name;
    }
    ASSERT_TRUE(g.mGenerator.RunGeneration(true));
    for (const int fd : live)
        ::close(fd);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(g.Exists(name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(g.Exists(name)) << name;
}

struct FolderReasonCase
{
    const char* name;
    std::function<void(const std::string& root)> setUp;
    std::string work;   // under the root
    std::string folder; // the folder named in the reason, under the root
    const char* reason;
    const char* firstFile;
};

// A folder that cannot be made fails each file that goes there with the one line
// "could not write NAME: reason", and the levels that the run made are removed again.
TEST(TamselGenerator, AFolderThatCannotBeMadeIsToldWithItsReasonAndLeavesNoFolders)
{
    const std::string name300(300, 'n');
    std::string deep; // more than 4,096 bytes: the levels up to the limit can be made
    for (int level = 0; level < 21; ++level)
        deep += std::string(200, 'd') + "/";
    const auto link = [](const char* target, const char* name) {
        return [=](const std::string& root) { ASSERT_EQ(0, ::symlink(target, (root + "/" + name).c_str())); };
    };
    const FolderReasonCase cases[] = {
        {"a file", [](const std::string& root) { ASSERT_EQ(0, ::close(::creat((root + "/plain").c_str(), 0644))); },
         "plain/", "plain", "Not a directory", "coreparameters_tgi.vhd"},
        {"a link loop", link("loop", "loop"), "loop/", "loop", "Too many levels of symbolic links",
         "coreparameters_tgi.vhd"},
        {"a dangling rtl link", [](const std::string& root) { ASSERT_EQ(0, ::symlink("nowhere", (root + "/rtl").c_str())); },
         "", "rtl", "it is a symbolic link to nothing", "rtl/vhdl/core/instructions.vhd"},
        {"a 300-byte name", [](const std::string&) {}, name300 + "/", name300, "File name too long",
         "coreparameters_tgi.vhd"},
    };
    for (const FolderReasonCase& c : cases) {
        GeneratorRig g;
        const std::string root = WxToLatin1(g.mFolder.Path());
        c.setUp(root);
        g.mRig.mCommandLine["WorkDirectory"] = Latin1ToWx(root + "/" + c.work);
        g.mRig.Assemble(kProgram);
        EXPECT_FALSE(g.mGenerator.RunGeneration(true)) << c.name;
        ASSERT_FALSE(g.mGenerator.mWriteErrors.empty()) << c.name;
        EXPECT_EQ("could not write " + std::string(c.firstFile) + ": Could not create the folder \"" + root + "/" +
                      c.folder + "\": " + c.reason,
                  WxToLatin1(g.mGenerator.mWriteErrors[0]))
            << c.name;
    }

    GeneratorRig g;
    g.mRig.mCommandLine["WorkDirectory"] = g.mFolder.Path() + "/" + deep;
    EXPECT_FALSE(g.mGenerator.RunGeneration(true));
    ASSERT_FALSE(g.mGenerator.mWriteErrors.empty());
    EXPECT_TRUE(g.mGenerator.mWriteErrors[0].EndsWith(": File name too long")) << g.mGenerator.mWriteErrors[0];
    EXPECT_TRUE(FolderContents(WxToLatin1(g.mFolder.Path())).empty());
}

// A run as a user without the superuser's rights ("nobody", in a child process); skipped
// where this process may not start one.
class TamselGeneratorAsNobody : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string reason;
        nobody = UnprivilegedUser(reason);
        if (!nobody)
            GTEST_SKIP() << reason;
    }

    const passwd* nobody = nullptr;
    GeneratorRig g;
    const std::string root = WxToLatin1(g.mFolder.Path());
};

// A file that the user may not write is neither replaced nor, as a stale image, deleted (as rm
// asks first), and a stale image that the user may not delete is told as such.
TEST_F(TamselGeneratorAsNobody, AWriteProtectedFileIsKeptAndTold)
{
    // Shared like /tmp: nobody may write there, but not delete the superuser's files.
    ASSERT_EQ(0, ::chmod(root.c_str(), 01777));
    wxString error;
    ASSERT_TRUE(WriteFileWhole(g.mFolder.File("x_NVM.hex"), "the superuser's\n", error)); // stale for a hard store
    ASSERT_EQ(0, ::chmod((root + "/x_NVM.hex").c_str(), 0666));
    const ChildRun run = RunInChild(
        [&] {
            wxString error;
            WriteFileWhole(g.mFolder.File("x_RAM.mem"), "the user's\n", error); // stale for a hard store too
            ::chmod((root + "/x_RAM.mem").c_str(), 0444);
            g.mRig.Assemble(kProgram);
            g.mGenerator.RunGeneration(true); // the user's own files
            ::chmod((root + "/Tamsel.log").c_str(), 0444);
            const std::string log = g.Read("Tamsel.log");
            g.mGenerator.RunGeneration(true);
            std::string lines;
            for (const wxString& line : g.mGenerator.mWriteErrors)
                lines += WxToLatin1(line) + "\n";
            lines += g.Read("Tamsel.log") == log ? "kept\n" : "replaced\n";
            return lines + (g.Exists("x_RAM.mem") ? "kept\n" : "deleted\n");
        },
        nobody);
    EXPECT_TRUE(WIFEXITED(run.mStatus) && WEXITSTATUS(run.mStatus) == 0) << run.mStatus;
    EXPECT_EQ("could not write Tamsel.log: Could not open for writing \"" + root + "/Tamsel.log\": Permission denied\n"
              "could not delete x_NVM.hex: Could not delete \"" + root + "/x_NVM.hex\": Operation not permitted\n"
              "could not delete x_RAM.mem: Could not delete \"" + root + "/x_RAM.mem\": it is write-protected\n"
              "kept\nkept\n",
              run.mText);
}

// A work folder of its own as nobody writes it: the folder's mode, nobody's files in it before
// the run, the run's one problem line ("@" the folder; "" for none), and whether it writes.
struct NobodysFolderCase
{
    const char* name;
    mode_t mode;
    std::vector<std::pair<std::string, mode_t>> files; // each gone after a run that writes, kept else
    const char* line;
    bool written = true;
};

// A work folder that the user may write into but not read (mode 0333) cannot be opened for
// its lock: the run writes every file all the same, unlocked, says that runs into the folder
// are not kept apart, lists its files as a whole run does, and deletes the images of earlier
// parameters by their names. A leftover temporary file of the user's own goes, even one that
// the user may write but not read. One that the user may read but not search (0444) takes no
// file: the run says so in its one line and neither writes nor deletes anything.
TEST_F(TamselGeneratorAsNobody, AWorkFolderOfItsOwnIsClearedAndWrittenAsItsModeLets)
{
    const char* const unlocked = "Generation: runs into the work folder are not kept apart: Could not open the folder "
                                 "\"@\": Permission denied";
    const NobodysFolderCase cases[] = {
        {"read but not searched, with an image of earlier parameters",
         0444,
         {{"x_RAM.mem", 0644}},
         "Generation: nothing was written: Could not search the folder \"@\": Permission denied",
         false},
        {"written into but not read", 0333, {}, unlocked},
        {"written into but not read, with images of earlier parameters",
         0333,
         {{"x_RAM.mem", 0644}, {"x_RAM_2556.mem", 0644}, {"x_NVM.hex", 0644}},
         unlocked},
        {"read and written, with a leftover that it may write but not read", 0755, {{".tamsel-Ab12Cd", 0200}}, ""},
    };
    ASSERT_EQ(0, ::chmod(root.c_str(), 0755));
    for (const NobodysFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = root + "/" + c.name;
        ASSERT_EQ(0, ::mkdir(work.c_str(), c.mode));
        ASSERT_EQ(0, ::chown(work.c_str(), nobody->pw_uid, nobody->pw_gid));
        for (const auto& [file, mode] : c.files) {
            const std::string path = work + "/" + file;
            ASSERT_EQ(0, ::close(::creat(path.c_str(), mode)));
            ASSERT_EQ(0, ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid));
        }
        g.mRig.mCommandLine["WorkDirectory"] = Latin1ToWx(work + "/");
        g.mRig.Assemble(kProgram);
        const ChildRun child = RunInChild(
            [this] {
                const GenerationOutcome run = g.mGenerator.RunGeneration(true);
                std::string lines = run ? "written\n" : "not written\n";
                for (const wxString& line : g.mGenerator.ProblemLines(run))
                    lines += WxToLatin1(line) + "\n";
                return lines + std::to_string(g.mGenerator.mWrittenFiles.size()) + " files listed\n";
            },
            nobody);
        EXPECT_TRUE(WIFEXITED(child.mStatus) && WEXITSTATUS(child.mStatus) == 0) << child.mStatus;
        std::string line = c.line;
        if (!line.empty())
            line.replace(line.find('@'), 1, work + "/").append("\n");
        EXPECT_EQ(std::string(c.written ? "written\n" : "not written\n") + line + (c.written ? "6" : "0") +
                      " files listed\n",
                  child.mText);
        EXPECT_EQ(c.written, g.Exists(std::string(c.name) + "/coreparameters_tgi.vhd"));
        EXPECT_EQ(c.written, g.Exists(std::string(c.name) + "/rtl/vhdl/core/acmtable.vhd"));
        for (const auto& [file, mode] : c.files) {
            struct stat info;
            EXPECT_EQ(c.written, ::lstat((work + "/" + file).c_str(), &info) != 0) << file;
        }
    }
}

} // namespace
