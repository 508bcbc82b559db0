#include "framework/FileIo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>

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

    std::string bytes = "kept";
    EXPECT_FALSE(ReadFileBytes(folder.File("absent.txt"), bytes));
    EXPECT_TRUE(bytes.empty());
}
