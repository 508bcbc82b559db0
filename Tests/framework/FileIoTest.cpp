#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/dir.h>
#include <wx/filename.h>

TEST(FileIo, WritesWholeAndReadsBackTheSameBytes)
{
    TempFolder folder;
    const std::string bytes("line\r\nwith\xAC and \0 nul", 22);
    wxString error;
    ASSERT_TRUE(WriteFileWhole(folder.File("out.txt"), bytes, error)) << error;
    std::string back;
    ASSERT_TRUE(ReadFileBytes(folder.File("out.txt"), back));
    EXPECT_EQ(bytes, back);

    ASSERT_TRUE(WriteFileWhole(folder.File("out.txt"), "short", error));
    ASSERT_TRUE(ReadFileBytes(folder.File("out.txt"), back));
    EXPECT_EQ("short", back);

    wxArrayString left;
    wxDir::GetAllFiles(folder.Path(), &left);
    EXPECT_EQ(1u, left.size()) << "no temporary file may be left behind";
}

TEST(FileIo, AFailedWriteReportsAndLeavesNothing)
{
    TempFolder folder;
    wxString error;
    EXPECT_FALSE(WriteFileWhole(folder.File("missing/out.txt"), "x", error));
    EXPECT_TRUE(error.Contains("missing/out.txt")) << error;
    // A path with a line feed and a C1 control is told on one line.
    EXPECT_FALSE(WriteFileWhole(folder.File(Latin1ToWx("mis\nsing\x85/out.txt")), "x", error));
    EXPECT_TRUE(error.Contains("mis?sing?/out.txt")) << error;

    std::string bytes = "kept";
    EXPECT_FALSE(ReadFileBytes(folder.File("absent.txt"), bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FileIo, FilesThatBelongTogetherAreWrittenAllOrNone)
{
    TempFolder folder;
    wxString error;
    const std::string one = "one", two = "two", three = "three";
    ASSERT_TRUE(WriteFilesWhole({{folder.File("a"), one}, {folder.File("b"), two}}, error))
        << error;
    std::string back;
    ASSERT_TRUE(ReadFileBytes(folder.File("b"), back));
    EXPECT_EQ("two", back);

    // The last target cannot be replaced: "a" gets its old bytes back, "c" did not exist
    // before and goes again, and no temporary file stays.
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("d")));
    ASSERT_TRUE(WriteFileWhole(folder.File("d/inside"), "x", error));
    EXPECT_FALSE(WriteFilesWhole(
        {{folder.File("a"), three}, {folder.File("c"), three}, {folder.File("d"), three}}, error));
    EXPECT_TRUE(error.Contains("Could not replace")) << error;
    ASSERT_TRUE(ReadFileBytes(folder.File("a"), back));
    EXPECT_EQ("one", back);
    EXPECT_FALSE(wxFileName::FileExists(folder.File("c")));
    wxArrayString left;
    wxDir::GetAllFiles(folder.Path(), &left, "", wxDIR_FILES);
    left.Sort();
    EXPECT_EQ((std::vector<wxString>{folder.File("a"), folder.File("b")}),
              std::vector<wxString>(left.begin(), left.end()));
}

TEST(FileIo, ATargetGivenBackKeepsItsOwnMode)
{
    TempFolder folder;
    wxString error;
    for (const mode_t mode : {0600, 0640, 0755}) {
        ASSERT_TRUE(WriteFileWhole(folder.File("a"), "old", error)) << error;
        ASSERT_EQ(0, ::chmod(WxToLatin1(folder.File("a")).c_str(), mode));
        ASSERT_TRUE(wxFileName::Mkdir(folder.File("d")) || wxFileName::DirExists(folder.File("d")));
        const std::string bytes = "new";
        EXPECT_FALSE(WriteFilesWhole({{folder.File("a"), bytes}, {folder.File("d"), bytes}}, error));
        struct stat info;
        ASSERT_EQ(0, ::stat(WxToLatin1(folder.File("a")).c_str(), &info));
        EXPECT_EQ(mode, info.st_mode & 07777) << std::oct << mode;
        std::string back;
        ASSERT_TRUE(ReadFileBytes(folder.File("a"), back));
        EXPECT_EQ("old", back);
    }
}

// Only the names that the writes give their temporary files (".tamsel-" and six of mkstemp's
// letters and digits), as regular files, are leftovers; every other name stays.
TEST(FileIo, LeftoverTemporaryFilesAreOnlyThoseOfTheWritesOwnForm)
{
    TempFolder folder;
    const std::vector<std::string> leftovers = {".tamsel-4LKwXy", ".tamsel-000000", ".tamsel-zzzzzz"};
    const std::vector<std::string> others = {
        ".tamsel-4LKwX", ".tamsel-4LKwXyz", ".tamsel-4LK-Xy", ".tamsel-4LKw\xE9y", ".tamsel-4LKwXy.bak",
        "x.tamsel-4LKwXy", ".Tamsel-4LKwXy", ".tamsel-", "u_RAM_03.mem.tmp-4LKwXy", "u_RAM_03.mem"};
    wxString error;
    for (const auto* names : {&leftovers, &others})
        for (const std::string& name : *names)
            ASSERT_TRUE(WriteFileWhole(folder.File(Latin1ToWx(name)), "x", error)) << error;
    ASSERT_TRUE(wxFileName::Mkdir(folder.File(".tamsel-abcdef")));                       // a folder
    ASSERT_EQ(0, ::symlink("u_RAM_03.mem", WxToLatin1(folder.File(".tamsel-abcdeg")).c_str())); // a link

    RemoveLeftoverTemporaryFiles(folder.Path());
    // By the name's bytes: the toolkit would convert a name above 127 by the locale.
    const auto exists = [&folder](const std::string& name) {
        struct stat info;
        return ::lstat((WxToLatin1(folder.Path()) + "/" + name).c_str(), &info) == 0;
    };
    for (const std::string& name : leftovers)
        EXPECT_FALSE(exists(name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(exists(name)) << name;
    EXPECT_TRUE(wxFileName::DirExists(folder.File(".tamsel-abcdef")));
    EXPECT_TRUE(exists(".tamsel-abcdeg"));
    RemoveLeftoverTemporaryFiles(folder.File("missing")); // nothing to do, nothing fails
}
