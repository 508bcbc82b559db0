// The host actions in the real main frame: the "&Test" commands, the host start-up at
// step 7 (window title, the host's values read), and "Do: Gen Cxf" with and without a host.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/menu.h>

#include "app/CommandLine.h"
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/FolderLock.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"
#include "tamsel/HostActions.h"
#include "tamsel/HostActions_ui.h"
#include "tamsel/PathHelpers.h"
#include "tamsel/TamselGenerator_page.h"
#include "tamsel/TamselPage.h"
#include "tamsel/TamselProgramPage.h"
#include "tgi/TgiClientTestImpl.h"
#include "widgets/ExtEditCtrl.h"
#include "widgets/ExtHtmlWindow.h"
#include "tgi/ShuttleTgi.h"
#include "tgi/RawHttpResponder.h"
#include "tgi/TgiTestHost.h"

namespace
{
// The labels that the "&Test" menu must hold one after the other, from "--: Wrap Tms" on. The
// order test compares this exact run, so adding or moving a host command in the menu means
// changing this list too.
const char* const kHostCommands[] = {
    "--: Wrap Tms",   "Do: Initialise Tgi", "Do: Gui To Tgi",     "Do: Tgi To Gui",        "Do: Gen Cxf",
    "Do: Stringify",  "Do: Acm Testing",    "Log: Generate Vhdl", "Log: Generate Verilog", "Log: Gui To Strings",
};

// A test may change command-line options and may connect to a host. The fixture keeps the options
// it found and puts them back afterwards, and it drops any TGI client before and after each test,
// so one test's url or connection never reaches the next.
class HostFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Begins without a client, whatever an earlier test left behind.
        DeleteTgiClient();
        // Every option that SetOptions or a test sets, HDL included, must be in this list, or its
        // value would outlive the test.
        for (const char* pKey : {"url", "DesignName", "InstanceName", "UniqueName", "VLNV_N", "VLNV_Ver", "WorkDirectory", "HDL"})
            mSaved.emplace_back(pKey, CommandLine::Param(pKey));
    }
    void TearDown() override
    {
        // Only a test that called Start has a frame to close.
        if (gpTheFrame)
        {
            gpTheFrame->Destroy();
            // Destroy leaves the frame's deletion to idle time; processing idle here deletes it
            // now, before the options are restored and the client dropped.
            wxTheApp->ProcessIdle();
        }
        // Restores the values read in SetUp, including a url that a test set after start-up.
        for (const auto& saved : mSaved)
            CommandLine::SetParam(saved.first, saved.second);
        DeleteTgiClient();
    }
    // CreateMainFrame reads the command-line options, so SetOptions must come before Start.
    // Options changed after it, as the url is in several tests, are seen only by commands run
    // later.
    static TheFrame* Start()
    {
        CreateMainFrame();
        SetRunExitStatus(kExitDone);
        return gpTheFrame;
    }
    // An empty url means no host at start-up. The design and instance names match the test host's,
    // and an empty work directory is passed on as it is.
    static void SetOptions(const wxString& url, const wxString& uniqueName, const wxString& work = wxString())
    {
        CommandLine::SetParam("url", url);
        CommandLine::SetParam("DesignName", "MyDesign"); // the test host's design and instance
        CommandLine::SetParam("InstanceName", "MyInstance");
        CommandLine::SetParam("UniqueName", uniqueName);
        CommandLine::SetParam("VLNV_N", "Tamsel");
        CommandLine::SetParam("VLNV_Ver", "3.7");
        CommandLine::SetParam("WorkDirectory", work);
    }
    // Finds the item by its label under "&Test" and sends the menu event through the frame's
    // handler, as a click would. An unknown label fails the test, though the ASSERT ends only this
    // helper, not its caller.
    static void RunCommand(const wxString& label)
    {
        const int id = gpTheFrame->GetMenuBar()->FindMenuItem("&Test", label);
        ASSERT_NE(wxNOT_FOUND, id) << label;
        wxCommandEvent command(wxEVT_MENU, id);
        gpTheFrame->GetEventHandler()->ProcessEvent(command);
    }

    // Key and value of each option as found in SetUp, in the order of that list.
    std::vector<std::pair<wxString, wxString>> mSaved;
};

// The menu may hold other items before the host commands; the test finds where the first host
// command sits and compares the ten labels from there.
TEST_F(HostFrameTest, TheTestMenuHoldsTheHostCommandsInOrder)
{
    SetOptions("", "");
    Start();
    wxMenu* test = gpTheFrame->GetMenuBar()->GetMenu(gpTheFrame->GetMenuBar()->FindMenu("&Test"));
    ASSERT_NE(nullptr, test);
    std::vector<wxString> labels;
    for (wxMenuItem* item : test->GetMenuItems())
        labels.push_back(item->GetItemLabelText());
    const auto first = std::find(labels.begin(), labels.end(), kHostCommands[0]);
    ASSERT_NE(labels.end(), first);
    // Guards the slice below: with fewer than ten items from the first match on, first plus ten
    // would run past the end.
    ASSERT_LE(std::size(kHostCommands), static_cast<size_t>(labels.end() - first));
    EXPECT_EQ(std::vector<wxString>(std::begin(kHostCommands), std::end(kHostCommands)),
              std::vector<wxString>(first, first + std::size(kHostCommands)));
}

// The title names the core only when there is a host and the unique name has text between two
// underscores: "d_core_0_" gives "core_0", while "abc_" has one underscore and keeps the plain
// "Tamsel". Without a host the name is not used. The host's parameter ids are asked for exactly
// once, and only when there is a host.
TEST_F(HostFrameTest, UnderAHostTheTitleNamesTheCoreAndTheHostsValuesAreRead)
{
    struct Case
    {
        const char* pUniqueName;
        bool bHost;
        const char* pTitle;
    };
    const Case cases[] = {
        {"d_core_0_", true, "Configuring core_0 (Tamsel 3.7)"},
        {"abc_", true, "Tamsel"},
        {"d_core_0_", false, "Tamsel"},
    };
    for (const Case& c : cases)
    {
        // Each case gets a host of its own, so Operations holds only this case's calls. The frame
        // and client are closed at the end of each pass because TearDown runs once for the whole
        // loop.
        TgiTestHost host;
        SetOptions(c.bHost ? Latin1ToWx(host.Url()) : wxString(), c.pUniqueName);
        Start();
        EXPECT_EQ(c.pTitle, gpTheFrame->GetTitle()) << c.pUniqueName << " " << c.bHost;
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(c.bHost, std::count(operations.begin(), operations.end(), "getComponentModelParameterIDs") == 1)
            << c.pUniqueName;
        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
        DeleteTgiClient();
    }
}

// The page keeps APB_DWIDTH as an index: "32" reads as 2, and index 1 is written back as "16".
// EN_RAM "0" reads as false, and true goes back as "true". UNKNOWN, which no page knows, keeps its
// value and its place in the host's list.
TEST_F(HostFrameTest, TheCoreParameterPageTakesAndGivesTheHostsValues)
{
    TgiTestDesign design;
    design.mParameters = {{"APB_DWIDTH", "32"}, {"EN_RAM", "0"}, {"UNKNOWN", "x"}};
    TgiTestHost host(design);
    SetOptions(Latin1ToWx(host.Url()), "d_core_0_");
    Start();
    ASSERT_NE(nullptr, gTamselPage);
    EXPECT_EQ(2, gTamselPage->miAPB_DWIDTH);
    EXPECT_FALSE(gTamselPage->mbEN_RAM);
    // The control shows the host's value.
    EXPECT_EQ("32", gTamselPage->GetControlValue("APB_DWIDTH"));

    gTamselPage->miAPB_DWIDTH = 1;
    gTamselPage->mbEN_RAM = true;
    GuiToTgi();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"APB_DWIDTH", "16"}, {"EN_RAM", "true"}, {"UNKNOWN", "x"}};
    EXPECT_EQ(expected, host.Design().mParameters);
}

// TMSCODE is the design's first parameter, so the written program is read back at index 0.
TEST_F(HostFrameTest, TheProgramTravelsWithTheCoreParameters)
{
    TgiTestDesign design;
    design.mParameters = {{"TMSCODE", "START: NOP\nJUMP START"}, {"APB_DWIDTH", "16"}};
    TgiTestHost host(design);
    SetOptions(Latin1ToWx(host.Url()), "d_core_0_");
    Start();
    ASSERT_NE(nullptr, gTamselProgramPage);
    EXPECT_EQ("START: NOP\nJUMP START", gTamselProgramPage->mpEditor->mText);

    gTamselProgramPage->mpEditor->mText = "HALT\n";
    GuiToTgi();
    EXPECT_EQ("HALT\n", host.Design().mParameters[0].second);
}

// With no url and the ids freed, the offline host builds its table from the pages when the ids are
// first read. APB_DWIDTH is among them, and the program's TMSCODE comes last, its value the
// editor's text. At the end the ids are freed and the offline data set up again.
TEST_F(HostFrameTest, WithoutAHostTheOfflineTableStartsFromThePages)
{
    SetOptions("", "d_core_0_");
    gTestParameterIds.Free();
    Start();
    ShuttleTgi shuttle;
    shuttle.ReadFromTgi(); // the offline host fills its table from the pages on the first ids
    EXPECT_NE(wxNOT_FOUND, gTgiDataTable.mNames.Index("APB_DWIDTH"));
    EXPECT_EQ(gTgiDataTable.mNames.back(), "TMSCODE"); // the program page comes last
    EXPECT_EQ(gTamselProgramPage->mpEditor->mText, shuttle.GetValue("TMSCODE"));
    gTestParameterIds.Free();
    ShuttleTgi().InitialiseTgiData();
}

// Without a host, "Do: Gen Cxf" writes nothing and creates no client. Once a url is set, the same
// command connects and writes "d_core_0_Tamsel.cxf" (the unique name, then "Tamsel.cxf") into the
// work folder. It announces the file with exactly one nrvTGIExtaddFile call.
TEST_F(HostFrameTest, GenCxfWritesAndAnnouncesOnlyWithAHost)
{
    TempFolder folder;
    const wxString path = folder.File("d_core_0_Tamsel.cxf");
    SetOptions("", "d_core_0_", folder.Path());
    Start();
    RunCommand("Do: Gen Cxf");
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(nullptr, gpTgiClient);

    TgiTestHost host;
    CommandLine::SetParam("url", Latin1ToWx(host.Url()));
    RunCommand("Do: Gen Cxf");
    EXPECT_TRUE(wxFileExists(path));
    const std::vector<std::string> operations = host.Operations();
    EXPECT_EQ(1, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
}
// "Do: Gen Cxf" is refused as a run is: a work directory that names an empty variable, or a
// unique name given without a value, writes no component file and tells why as the file's
// failure. Were either taken, the file would land in the test's own folder.
TEST_F(HostFrameTest, GenCxfIsRefusedAsARunIs)
{
    // The variable is set to an empty value, so it exists but expands to nothing. It is unset at
    // the end so no later test sees it. Each refusal text quotes the work directory as given,
    // "%...%" and trailing slash included.
    TempFolder folder;
    ::setenv("TAMSEL_CXF_EMPTY", "", 1);
    const struct
    {
        wxString work;
        const char* pUniqueName;
        wxString refusal;
    } cases[] = {
        {"%TAMSEL_CXF_EMPTY%" + folder.Path() + "/", "d_core_0_",
         "-WorkDirectory \"%TAMSEL_CXF_EMPTY%" + folder.Path() + "/\" is refused: the variable TAMSEL_CXF_EMPTY is empty."},
        {folder.Path() + "/", "", "-UniqueName \"\" is refused: it has no value."},
    };
    // Each case starts its own frame with its own options and sets the host only after start-up.
    // It closes the frame and client at its end, since TearDown runs once.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.refusal);
        SetOptions("", c.pUniqueName, c.work);
        Start();
        auto* page = dynamic_cast<TamselGeneratorPage*>(TamselGenerator::Get()->Pane());
        ASSERT_NE(nullptr, page);
        TgiTestHost host;
        CommandLine::SetParam("url", Latin1ToWx(host.Url()));
        RunCommand("Do: Gen Cxf");
        // The work folder stays empty: neither a component file nor anything else is written into
        // it.
        EXPECT_TRUE(FolderContents(WxToLatin1(folder.Path())).empty());
        const wxString shown = page->mpProgressPane->ToText();
        // The refusal shows in the generator page's progress pane, after " failed: ".
        EXPECT_NE(wxNOT_FOUND, shown.Find(" failed: " + c.refusal)) << shown;
        const std::vector<std::string> operations = host.Operations();
        EXPECT_EQ(0, std::count(operations.begin(), operations.end(), "nrvTGIExtaddFile"));
        gpTheFrame->Destroy();
        wxTheApp->ProcessIdle();
        DeleteTgiClient();
    }
    ::unsetenv("TAMSEL_CXF_EMPTY");
}

// "Do: Gen Cxf" writes into the work folder as a run does: it waits for another run there,
// saying so, writes nothing past the wait, and lets the folder go after. Without a host it has
// nothing to write and does not wait.
TEST_F(HostFrameTest, GenCxfTakesItsTurnInTheWorkFolder)
{
    TempFolder folder;
    const wxString path = folder.File("d_core_0_Tamsel.cxf");
    SetOptions("", "d_core_0_", folder.Path() + "/");
    Start();
    auto* page = dynamic_cast<TamselGeneratorPage*>(TamselGenerator::Get()->Pane());
    ASSERT_NE(nullptr, page);
    // A wait of 1 s keeps the refused run short; the last line sets kWorkFolderWait back for later
    // tests.
    TamselGenerator::Get()->SetWorkFolderWait(std::chrono::seconds(1));
    wxString error;
    FolderLock other; // another run writing into the folder
    ASSERT_EQ(FolderLock::Outcome::Locked, other.Lock(folder.Path(), {}, error));
    RunCommand("Do: Gen Cxf");
    EXPECT_EQ(wxNOT_FOUND, page->mpProgressPane->ToText().Find("Waiting")) << "no host: nothing to wait for";

    TgiTestHost host;
    CommandLine::SetParam("url", Latin1ToWx(host.Url()));
    RunCommand("Do: Gen Cxf");
    const wxString shown = page->mpProgressPane->ToText();
    const int waiting = shown.Find("Waiting for another run that writes into the work folder \"" + folder.Path() +
                                   "/\" to end, at most 1 s...");
    EXPECT_NE(wxNOT_FOUND, waiting) << shown;
    // Comparing positions checks that the give-up line comes after the waiting line.
    EXPECT_GT(shown.Find("another run has been writing into the work folder \"" + folder.Path() +
                         "/\" for more than 1 s: nothing was written."),
              waiting)
        << shown;
    EXPECT_FALSE(wxFileExists(path));
    const std::vector<std::string> refused = host.Operations();
    EXPECT_EQ(0, std::count(refused.begin(), refused.end(), "nrvTGIExtaddFile"));

    // Once the other lock is let go, the command writes the file. Locking the folder again
    // afterwards succeeds only if the command released it.
    other.Release();
    RunCommand("Do: Gen Cxf");
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_EQ(FolderLock::Outcome::Locked, other.Lock(folder.Path(), {}, error))
        << "let go after";
    TamselGenerator::Get()->SetWorkFolderWait(kWorkFolderWait);
}

// The "Test" menu's writers read every source whole and write their file whole; a source that
// cannot be read, or a file that cannot be written, is told in a box under the command's name
// and nothing is written (a header of the real templates is not replaced by empty texts).
TEST_F(HostFrameTest, TheTestMenuWritersTellTheirFailureAndWriteNothing)
{
    const char* const kWrap = "--: Wrap Tms";
    const char* const kStringify = "Do: Stringify";
    const char* const kTemplates[] = {"Rtl/vlog/core/instructions.v", "Rtl/vhdl/core/instructions.vhd",
                                      "Rtl/vlog/core/acmtable.v", "Rtl/vhdl/core/acmtable.vhd"};
    struct Case
    {
        const char* pName;
        const char* pCommand;
        std::vector<std::string> files; // written before the command, each with a text of its own
        const char* pFolder;            // a folder made before the command, or none
        const char* pMessage;           // after "Could not ", before "\nNothing was written."; none: written
        bool bRelative = false;         // the templates reached from the current folder, as the program sets them
    };
    // In a message, "<root>" stands for the case's folder and is replaced before comparing. "Wrap
    // Tms onto a folder" makes a directory where the output file should go, so replacing it fails.
    const Case cases[] = {
        {"Wrap Tms writes the wrapped input", kWrap, {"Desktop/TamselWrapIn.txt"}, nullptr, nullptr},
        {"Wrap Tms without a Desktop folder", kWrap, {}, nullptr,
         "read \"<root>/Desktop/TamselWrapIn.txt\": No such file or directory"},
        {"Wrap Tms onto a folder", kWrap, {"Desktop/TamselWrapIn.txt"}, "Desktop/TamselWrapOut.txt",
         "replace \"<root>/Desktop/TamselWrapOut.txt\": Is a directory"},
        {"Stringify writes the header from the four templates", kStringify,
         {kTemplates[0], kTemplates[1], kTemplates[2], kTemplates[3], "Src/TemplateRtl.h"}, nullptr, nullptr},
        {"Stringify with a template missing", kStringify,
         {kTemplates[0], kTemplates[1], kTemplates[3], "Src/TemplateRtl.h"}, nullptr,
         "read \"<root>/Rtl/vlog/core/acmtable.v\": No such file or directory"},
        {"Stringify with a template missing, reached from the current folder", kStringify,
         {kTemplates[0], kTemplates[1], kTemplates[3], "Src/TemplateRtl.h"}, nullptr,
         "read \"<root>/Rtl/vlog/core/acmtable.v\": No such file or directory", true},
    };
    SetOptions("", "");
    Start();
    // These are the seven paths the writers use, with their names below the case's folder at the
    // same index in the list that follows. Index 1 is the wrap output and index 6 the stringified
    // header; these are read back after a run that succeeds. The paths are global, so they are
    // saved here and restored after the loop.
    wxString* const paths[] = {&gsWrapInputPath, &gsWrapOutputPath, &gsVlogInstructionsTemplatePath,
                               &gsVhdlInstructionsTemplatePath, &gsVlogAcmTableTemplatePath,
                               &gsVhdlAcmTableTemplatePath, &gsTemplateRtlPath};
    const char* const names[] = {"Desktop/TamselWrapIn.txt", "Desktop/TamselWrapOut.txt", kTemplates[0],
                                 kTemplates[1], kTemplates[2], kTemplates[3], "Src/TemplateRtl.h"};
    std::vector<wxString> saved;
    for (wxString* path : paths)
        saved.push_back(*path);
    // Each file's text names the file and holds quotes and a line end, so the escaping is
    // exercised.
    const auto text = [](const std::string& name) { return "text of " + name + "\n\"quoted\"\n"; };
    MessageBoxRecorder boxes;
    for (const Case& c : cases)
    {
        TempFolder folder;
        const std::string root = WxToLatin1(folder.Path());
        // This is the temporary folder as reached from the current one, used for the templates
        // when a case sets bRelative. The expected message still names the absolute path.
        const std::string fromHere =
            std::filesystem::path(root).lexically_relative(WxToLatin1(wxGetCwd())).string(); // "../../tmp/..."
        for (size_t i = 0; i < std::size(paths); ++i)
        {
            // Only the four templates take the relative form; the wrap files and the header stay
            // absolute.
            const bool bTemplate =
                paths[i] != &gsWrapInputPath && paths[i] != &gsWrapOutputPath && paths[i] != &gsTemplateRtlPath;
            *paths[i] = Latin1ToWx((c.bRelative && bTemplate ? fromHere : root) + "/" + names[i]);
        }
        for (const std::string& file : c.files)
        {
            const wxString path = Latin1ToWx(root + "/" + file);
            wxString error;
            ASSERT_TRUE(MakeDirectories(path.BeforeLast('/'), error)) << error;
            ASSERT_TRUE(WriteFileWhole(path, text(file), error)) << error;
        }
        if (c.pFolder)
        {
            ASSERT_TRUE(MakeDirectories(Latin1ToWx(root + "/" + c.pFolder)));
        }
        // The folder's contents before the command; a failing command must leave them exactly so.
        const std::map<std::string, std::string> before = FolderContents(root);
        boxes.Clear();
        RunCommand(c.pCommand);
        // A failing case expects exactly one box: the command's label, "Could not " and the cause,
        // then "Nothing was written.".
        if (c.pMessage)
        {
            wxString message = c.pCommand + wxString(": Could not ") + c.pMessage + "\nNothing was written.";
            message.Replace("<root>", folder.Path());
            EXPECT_EQ(std::vector<wxString>{message}, boxes.Boxes()) << c.pName;
            EXPECT_EQ(before, FolderContents(root)) << c.pName;
            continue;
        }
        EXPECT_EQ(std::vector<wxString>(), boxes.Boxes()) << c.pName;
        // A case that writes compares the output file with what StringifyText or
        // StringifyTemplates makes of the texts written before the command.
        const bool bWrap = wxString(c.pCommand) == kWrap;
        const wxString expected =
            bWrap ? StringifyText(text(names[0]))
                  : StringifyTemplates(text(kTemplates[0]), text(kTemplates[1]), text(kTemplates[2]), text(kTemplates[3]));
        std::string written;
        EXPECT_TRUE(ReadFileBytes(*paths[bWrap ? 1 : 6], written)) << c.pName;
        EXPECT_EQ(WxToLatin1(expected), written) << c.pName;
    }
    // Puts back the global paths, which other tests and the program read.
    for (size_t i = 0; i < std::size(paths); ++i)
        *paths[i] = saved[i];
}

// The url is a port where nothing listens, set after start-up so the frame still starts with its
// menu. "Do: Acm Testing" finds the host gone and records a failure. After that, two Gen Cxf runs
// and a VHDL generation write nothing into the work folder, and only one box is shown, ending with
// "The component file was not written.".
TEST_F(HostFrameTest, OnceTheHostHasFailedNeitherGenCxfNorGenerationWritesAnything)
{
    TempFolder folder;
    const wxString path = folder.File("d_core_0_Tamsel.cxf");
    SetOptions("", "d_core_0_", folder.Path());
    Start();
    CommandLine::SetParam("url", Latin1ToWx(ClosedPortUrl() + "/")); // the menu stays: no host at start-up
    std::vector<wxString> shown;
    {
        // The recorder lives only in this block; its boxes are copied out before it goes.
        const MessageBoxRecorder boxes;
        RunCommand("Do: Acm Testing"); // the host is found lost here
        ASSERT_FALSE(TgiHostFailure().empty());
        RunCommand("Do: Gen Cxf");
        RunCommand("Do: Gen Cxf");
        RunCommand("Log: Generate Vhdl");
        shown = boxes.Boxes();
    }
    EXPECT_EQ((std::map<std::string, std::string>()), FolderContents(WxToLatin1(folder.Path())));
    ASSERT_EQ(1u, shown.size()) << "told once";
    EXPECT_TRUE(shown[0].EndsWith("\nThe component file was not written.")) << shown[0];
}
} // namespace

namespace
{
// With HDL set to VHDL, the rows are shown in VHDL and the instance "lumisk_0" is listed.
// CFG_RTC_COUNTER0 at 300 does not fit a row of 8 bits, so row 64 holds 300 − 256 = 44, that is
// 0x2c. A note after the instance line says so.
TEST_F(HostFrameTest, AcmTestingShowsTheInstancesAndTheRowsInTheProgressPane)
{
    TgiTestDesign design;
    design.mParameters = {{"CFG_AV0", "1"}, {"CFG_RTC_COUNTER0", "300"}};
    design.mSubsystems = {{design.msComponentId, "lumisk_0", {"maker", "lib", "LUMISK", "1.0"}}};
    TgiTestHost host(design);
    SetOptions("", "d_core_0_");
    CommandLine::SetParam("HDL", "VHDL");
    Start();
    CommandLine::SetParam("url", Latin1ToWx(host.Url())); // the menu stays: no host at start-up
    RunCommand("Do: Acm Testing");
    auto* page = dynamic_cast<TamselGeneratorPage*>(TamselGenerator::Get()->Pane());
    ASSERT_NE(nullptr, page);
    const wxString shown = page->mpProgressPane->ToText();
    EXPECT_NE(wxNOT_FOUND, shown.Find("Subsystem Instance Name: lumisk_0")) << shown;
    // The rows are shown as text, their markup escaped.
    EXPECT_NE(wxNOT_FOUND, shown.Find("when others => ACMDATA <= (others => '-'); ACMDO <= '0';")) << shown;
    EXPECT_NE(wxNOT_FOUND, shown.Find("when 1 => ACMDATA <= conv_std_logic_vector(16#28#, 8);")) << shown;
    // A register value wider than its row: its low 8 bits, and a note after the instances.
    EXPECT_NE(wxNOT_FOUND, shown.Find("when 64 => ACMDATA <= conv_std_logic_vector(16#2c#, 8);")) << shown;
    const int note = shown.Find("ACM row 64: the value of CFG_RTC_COUNTER0, 300, does not fit in 8 bits; "
                                "the row holds its low 8 bits, 0x2C");
    // Positions are compared so that the note must come after the instance line.
    EXPECT_GT(note, shown.Find("Subsystem Instance Name: lumisk_0")) << shown;
}
} // namespace
