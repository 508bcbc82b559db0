// Saving and loading the registered pages' values in the real main frame: sections in
// registration order, the hooks each page is given, the path, history and title after a
// file was used, and files that cannot be written or read.
#include "app/TheApp.h"
#include "app/TheFrame.h"
#include "framework/BasePage.h"
#include "framework/ExitStatus.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/ModuleStep.h"
#include "framework/Shuttle.h"
#include "framework/ValuesFile_ui.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/ffile.h>

namespace {

// A page with two values that records what the values file hands it.
class RecordingPage : public BasePage
{
public:
    // Registering in the constructor puts the page into the list that SaveValues and LoadValues
    // walk; the name and tag set here form its section header "[RecordingPage v1]", and the load
    // test shows that a header with another tag is not this page's.
    RecordingPage()
    {
        mPageName = "RecordingPage";
        mPageTag = "v1";
        RegisterPage(this);
    }
    // Section replays this same exchange into a ShuttleStrings to build the lines the save test
    // expects, so the defaults 3 and the empty text never appear in the file, only the members.
    void ShuttleExchange(Shuttle& shuttle) override
    {
        shuttle.TransferInt("COUNT", miCount, 3);
        shuttle.TransferString("TITLE", mTitle, "");
    }
    // The save test expects this line right after the shuttled rows of the page's section.
    void WriteValues(wxFFile& file) override { WriteIntValue(file, "EXTRA", 7); }
    // Records each name=value pair the loader delivers, in order, and whether gbGuiReady was set
    // at that moment; the load test expects it cleared during delivery and set again afterwards.
    void SetValueByName(GuiBuilder&, const wxString& name, const wxString& value) override
    {
        mReceived.Add(name + "=" + value);
        mbGuiReadyDuringLoad = gbGuiReady;
    }
    // Counts finished loads: the tests expect one per file read, even when no line reached the
    // page, and none when the file could not be read.
    void ValuesLoaded() override { ++miLoaded; }

    int miCount = 12;
    // Holds '=', a space and double quotes, so the saved line reads TITLE=a=b "q" and the loader
    // must split at the first '='.
    wxString mTitle = "a=b \"q\"";
    wxArrayString mReceived;
    int miLoaded = 0;
    // Starts true, so only a delivery made while gbGuiReady is false can make it false.
    bool mbGuiReadyDuringLoad = true;
};

// Builds the text one page takes in a saved file: a blank line, "[name tag]", then one name=value
// line per shuttled value, as Latin-1 bytes. For the recording page this is "\n[RecordingPage
// v1]\nCOUNT=12\nTITLE=a=b "q"\n"; an empty tag leaves a trailing space, as in "[CommandLinePage
// ]".
std::string Section(BasePage& page)
{
    ShuttleStrings rows;
    page.ShuttleExchange(rows);
    std::string text = "\n[" + WxToLatin1(page.mPageName) + " " + WxToLatin1(page.mPageTag) + "]\n";
    for (size_t i = 0; i < rows.mNames.size(); ++i)
        text += WxToLatin1(rows.mNames[i] + "=" + rows.mValues[i]) + "\n";
    return text;
}

using Lines = std::vector<wxString>;

Lines List(const wxArrayString& array)
{
    return Lines(array.begin(), array.end());
}

std::string Read(const wxString& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

bool Write(const wxString& path, const std::string& bytes)
{
    wxString error;
    return WriteFileWhole(path, bytes, error);
}

class ValuesFileUi : public ::testing::Test
{
protected:
    // The exit status says start-up failed until the main frame exists. Path and history are set
    // to known values, removing entry 0 until none is left, so ExpectUnused and ExpectUsed can
    // tell whether a save or load touched them.
    void SetUp() override
    {
        SetRunExitStatus(kExitStartUpFailed);
        ASSERT_TRUE(CreateMainFrame());
        SetRunExitStatus(kExitDone);
        mpPage = new RecordingPage;
        mpPage->Create(gpTheFrame, wxID_ANY);
        mpPage->Hide();
        gsValuesPath = "before.txt";
        while (gValuesFileHistory.GetCount() > 0)
            gValuesFileHistory.RemoveFileFromHistory(0);
    }
    // Destroy only schedules the frame's deletion; processing idle events carries it out, so the
    // next test's CreateMainFrame starts without the old frame and its child page.
    void TearDown() override
    {
        if (gpTheFrame) {
            gpTheFrame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Path, history and title stay as they were.
    void ExpectUnused()
    {
        EXPECT_EQ("before.txt", gsValuesPath);
        EXPECT_EQ(0u, gValuesFileHistory.GetCount());
        EXPECT_EQ("Tamsel", gpTheFrame->GetTitle());
    }
    // A used file becomes the current path and the only history entry, and the title shows just
    // its file name after the program name.
    void ExpectUsed(const wxString& path, const wxString& name)
    {
        EXPECT_EQ(path, gsValuesPath);
        ASSERT_EQ(1u, gValuesFileHistory.GetCount());
        EXPECT_EQ(path, gValuesFileHistory.GetHistoryFile(0));
        EXPECT_EQ("Tamsel - " + name, gpTheFrame->GetTitle());
    }

    TempFolder mFolder;
    RecordingPage* mpPage = nullptr;
};

// Only step 4 sets the default path; each other step leaves the cleared path empty.
TEST(ValuesFileStepHook, SetsTheDefaultPathAtStepFourOnly)
{
    gsValuesPath.clear();
    for (int step : {0, 1, 2, 3, 5, 6, 7}) {
        ValuesFileStep(nullptr, step);
        EXPECT_EQ("", gsValuesPath) << step;
    }
    ValuesFileStep(nullptr, 4);
    EXPECT_EQ("../Src/TamselParams.txt", gsValuesPath);
}

// The expected text follows the registry's order, with the extra line right after the recording
// page's section; sawProgram makes sure the program's own page is registered too, and the literal
// finds check the format without relying on Section.
TEST_F(ValuesFileUi, SavingWritesEveryRegisteredPageInOrder)
{
    const wxString path = mFolder.File("values.txt");
    ASSERT_TRUE(SaveValues(path));
    std::string expected;
    bool sawProgram = false;
    for (int i = 0; i < gnPages; ++i) {
        expected += Section(*gPages[i]);
        if (gPages[i] == mpPage)
            expected += "EXTRA=7\n";
        sawProgram = sawProgram || gPages[i]->mPageName == "TamselProgramPage";
    }
    EXPECT_TRUE(sawProgram);
    EXPECT_EQ(expected, Read(path));
    EXPECT_NE(std::string::npos, Read(path).find("\n[CommandLinePage ]\n"));
    EXPECT_NE(std::string::npos,
              Read(path).find("\n[RecordingPage v1]\nCOUNT=12\nTITLE=a=b \"q\"\nEXTRA=7\n"));
    ExpectUsed(path, "values.txt");

    // Saving again replaces the file.
    mpPage->miCount = 5;
    // A second save with a changed count replaces the file rather than adding to it.
    ASSERT_TRUE(SaveValues(path));
    EXPECT_NE(std::string::npos, Read(path).find("COUNT=5\n"));
    EXPECT_EQ(std::string::npos, Read(path).find("COUNT=12\n"));
}

TEST_F(ValuesFileUi, AFileThatCannotBeWrittenChangesNothingAndIsTold)
{
    // The folder "missing" does not exist, so not even the temporary file can be made: nothing is
    // written, path, history and title keep their values, and one box names the path and the
    // system error.
    const wxString path = mFolder.File("missing/values.txt");
    const MessageBoxRecorder boxes;
    EXPECT_FALSE(SaveValues(path));
    EXPECT_FALSE(wxFileExists(path));
    ExpectUnused();
    EXPECT_EQ(std::vector<wxString>{"Save Values: Could not create a temporary file for \"" + path +
                                    "\": No such file or directory\nNothing was written."},
              boxes.Boxes());
}

TEST_F(ValuesFileUi, LoadingHandsEachLineToItsPage)
{
    const wxString path = mFolder.File("in.txt");
    // Lines before any section, in an unknown section or under a header with another tag reach no
    // page, nor does HALT, which has no '='. A second section for the same page still delivers its
    // lines, the quotes around x=y are removed, and ValuesLoaded runs once per file.
    ASSERT_TRUE(Write(path, "K=before any section\n"
                            "[Unknown ]\nK=1\n"
                            "\n[RecordingPage v1]\nCOUNT=4\nTITLE=\"x=y\"\nHALT\n"
                            "[RecordingPage ]\nK=no tag\n"
                            "[RecordingPage v1]\nEXTRA=7\n"));
    ASSERT_TRUE(LoadValues(path));
    EXPECT_EQ((Lines{"COUNT=4", "TITLE=x=y", "EXTRA=7"}), List(mpPage->mReceived));
    EXPECT_FALSE(mpPage->mbGuiReadyDuringLoad);
    EXPECT_TRUE(gbGuiReady);
    EXPECT_EQ(1, mpPage->miLoaded);
    ExpectUsed(path, "in.txt");
}

TEST_F(ValuesFileUi, ASavedFileLoadsBackIntoTheSamePages)
{
    const wxString path = mFolder.File("round.txt");
    ASSERT_TRUE(SaveValues(path));
    ASSERT_TRUE(LoadValues(path));
    // The quotes written around nothing are dropped by the loader, so a=b "q" comes back as a=b q.
    EXPECT_EQ((Lines{"COUNT=12", "TITLE=a=b q", "EXTRA=7"}), List(mpPage->mReceived));
}

TEST_F(ValuesFileUi, CarriageReturnsKeepEveryLineFromThePages)
{
    const wxString path = mFolder.File("crlf.txt");
    // With CR LF line ends no line reaches the page, yet the load succeeds and ValuesLoaded still
    // runs once.
    ASSERT_TRUE(Write(path, "\r\n[RecordingPage v1]\r\nCOUNT=4\r\n"));
    ASSERT_TRUE(LoadValues(path));
    EXPECT_TRUE(mpPage->mReceived.empty());
    EXPECT_EQ(1, mpPage->miLoaded);
}

TEST_F(ValuesFileUi, AFileThatCannotBeReadChangesNothing)
{
    EXPECT_FALSE(LoadValues(mFolder.File("absent.txt")));
    EXPECT_EQ(0, mpPage->miLoaded);
    ExpectUnused();
}

TEST_F(ValuesFileUi, TheHistoryLoadsItsFilesByIndex)
{
    const wxString path = mFolder.File("history.txt");
    ASSERT_TRUE(Write(path, "[RecordingPage v1]\nCOUNT=9\n"));
    gValuesFileHistory.AddFileToHistory(path);
    // With one history entry, -1, 1 and 9 lie outside it and load nothing.
    for (int index : {-1, 1, 9})
        LoadValuesFromHistory(index);
    EXPECT_EQ(0, mpPage->miLoaded);
    LoadValuesFromHistory(0);
    EXPECT_EQ((Lines{"COUNT=9"}), List(mpPage->mReceived));
    EXPECT_EQ(path, gsValuesPath);
}

// The file dialog's names are the toolkit's: a folder named in UTF-8 shows its characters,
// and any name, in UTF-8 or not, comes back from the dialog as the bytes it was given.
TEST(ValuesFileDialogPaths, NamesReachTheToolkitAndComeBackAsTheirBytes)
{
    // Latin1ToWx keeps each byte as one character; PathToToolkit must give the string those bytes
    // decode to as UTF-8.
    EXPECT_EQ(wxString::FromUTF8("/tmp/d\xC3\xA9j\xC3\xA0/values.txt"),
              PathToToolkit(Latin1ToWx("/tmp/d\xC3\xA9j\xC3\xA0/values.txt")));
    // Valid UTF-8, bytes that are not UTF-8 and plain ASCII each come back byte for byte after the
    // trip to the toolkit and back.
    for (const char* path : {"/tmp/d\xC3\xA9j\xC3\xA0/values.txt", "/tmp/\xE9t\xE9/values.txt", "values.txt"})
        EXPECT_EQ(Latin1ToWx(path), PathFromToolkit(PathToToolkit(Latin1ToWx(path)))) << path;
}

} // namespace
