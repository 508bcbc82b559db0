/*
 * Tests of OutputFilePath and WriteOrDeleteOutputFile: joining the directory and name, writing
 * whole files with missing folders made and the old file replaced, deleting on empty text,
 * reporting failures without touching the target, and expanding %NAME% environment variables in
 * the directory.
 */
#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/OutputFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/utils.h>

namespace {

std::string Bytes(const wxString& path)
{
    std::string bytes;
    // An unreadable file fails the test and reads as empty.
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

} // namespace

TEST(OutputFiles, PathUnderTheDirectory)
{
    struct Case { const char* directory, *name, *path; };
    // A slash is added only between a non-empty directory and the name; a name may carry its own
    // subfolders.
    const Case cases[] = {
        {"", "URAM.mem", "URAM.mem"},
        {"work", "URAM.mem", "work/URAM.mem"},
        {"work/", "URAM.mem", "work/URAM.mem"},
        {"/tmp/out/", "rtl/vlog/core/acmtable.v", "/tmp/out/rtl/vlog/core/acmtable.v"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputFilePath(c.directory, c.name), c.path) << c.directory << " " << c.name;
}

TEST(OutputFiles, WritesWholeCreatingFoldersAndReplacing)
{
    TempFolder folder;
    wxString error;
    const wxString directory = folder.File("work/deeper");
    // Neither "work/deeper" nor "rtl/core" exists yet; the write makes them all.
    EXPECT_EQ(WriteOrDeleteOutputFile(directory, "rtl/core/a.mem", "101\n", error),
              OutputFileResult::Written) << error;
    EXPECT_EQ(Bytes(folder.File("work/deeper/rtl/core/a.mem")), "101\n");

    // A character above 127 is one byte in the file.
    const wxString accented = wxString::FromUTF8("\xC3\xA9\n");
    EXPECT_EQ(WriteOrDeleteOutputFile(directory + "/", "rtl/core/a.mem", accented, error),
              OutputFileResult::Written) << error;
    EXPECT_EQ(Bytes(folder.File("work/deeper/rtl/core/a.mem")), "\xE9\n");
    // The second write replaced the first, and the folder holds only the target.
    EXPECT_EQ(RegularFileNames(folder.File("work/deeper/rtl/core")),
              std::vector<wxString>{"a.mem"})
        << "no temporary file left behind";
}

TEST(OutputFiles, EmptyTextDeletesTheFileOnly)
{
    TempFolder folder;
    const wxString dir = folder.Path();
    wxString error;
    ASSERT_EQ(WriteOrDeleteOutputFile(dir, "a.hex", ":00\n", error), OutputFileResult::Written);
    EXPECT_EQ(WriteOrDeleteOutputFile(dir, "a.hex", "", error), OutputFileResult::Deleted);
    EXPECT_FALSE(wxFileExists(folder.File("a.hex")));
    // Deleting a file that is not there reports Absent, not a failure.
    EXPECT_EQ(WriteOrDeleteOutputFile(dir, "a.hex", "", error), OutputFileResult::Absent);

    ASSERT_TRUE(wxMkdir(folder.File("a.c")));
    // A folder under the target name is not removed by an empty text.
    EXPECT_EQ(WriteOrDeleteOutputFile(dir, "a.c", "", error), OutputFileResult::Absent);
    EXPECT_TRUE(wxDirExists(folder.File("a.c")));
}

TEST(OutputFiles, FailuresAreReportedAndLeaveTheTarget)
{
    TempFolder folder;
    const wxString dir = folder.Path();
    wxString error;
    // A file where a folder of the path should be.
    ASSERT_EQ(WriteOrDeleteOutputFile(dir, "blocker", "x", error), OutputFileResult::Written);
    // "blocker" is a file, so its folder cannot be made; the error names it.
    EXPECT_EQ(WriteOrDeleteOutputFile(dir, "blocker/a.mem", "1\n", error),
              OutputFileResult::Failed);
    EXPECT_TRUE(error.Contains("blocker")) << error;

    // A folder at the target's path cannot be replaced by a file.
    error.clear();
    ASSERT_TRUE(wxMkdir(folder.File("taken")));
    EXPECT_EQ(WriteOrDeleteOutputFile(dir, "taken", "1\n", error), OutputFileResult::Failed);
    EXPECT_TRUE(error.Contains("taken")) << error;
    EXPECT_TRUE(wxDirExists(folder.File("taken")));

    // A read-only folder: the file there stays as it was (root may write anyway).
    if (::geteuid() != 0) {
        error.clear();
        const wxString ro = folder.File("ro");
        ASSERT_EQ(WriteOrDeleteOutputFile(ro, "a.c", "old\n", error), OutputFileResult::Written);
        ::chmod(ro.utf8_str(), 0555);
        EXPECT_EQ(WriteOrDeleteOutputFile(ro, "a.c", "new\n", error), OutputFileResult::Failed);
        EXPECT_FALSE(error.empty());
        // Deleting in the read-only folder fails as writing does.
        EXPECT_EQ(WriteOrDeleteOutputFile(ro, "a.c", "", error), OutputFileResult::Failed);
        ::chmod(folder.File("ro").utf8_str(), 0755);
        EXPECT_EQ(Bytes(folder.File("ro/a.c")), "old\n");
    }
}

// The work directory may name environment variables as %NAME%: the file lands where they
// point, and goes from there; a variable that is not set stays as written.
TEST(OutputFiles, PercentVariablesOfThePathAreExpanded)
{
    TempFolder folder;
    ASSERT_TRUE(wxSetEnv("TAMSEL_TEST_OUT", folder.Path()));
    // The variable is surely unset, so its %NAME% stays as literal folder text.
    wxUnsetEnv("TAMSEL_TEST_UNSET");
    struct Case { wxString directory, name, path; };
    const Case cases[] = {
        {"%TAMSEL_TEST_OUT%/work", "rtl/vlog/core/a.v", folder.File("work/rtl/vlog/core/a.v")},
        {"%TAMSEL_TEST_OUT%", "U_Mem.c", folder.File("U_Mem.c")},
        {folder.File("%TAMSEL_TEST_UNSET%"), "b.v", folder.File("%TAMSEL_TEST_UNSET%/b.v")},
    };
    for (const Case& c : cases) {
        wxString error;
        EXPECT_EQ(WriteOrDeleteOutputFile(c.directory, c.name, "1\n", error), OutputFileResult::Written)
            << c.directory << " " << error;
        EXPECT_TRUE(wxFileExists(c.path)) << c.path;
        EXPECT_EQ(WriteOrDeleteOutputFile(c.directory, c.name, "", error), OutputFileResult::Deleted)
            << c.directory << " " << error;
        EXPECT_FALSE(wxFileExists(c.path)) << c.path;
    }
    // The variable is cleared so that later tests do not see it.
    wxUnsetEnv("TAMSEL_TEST_OUT");
}
