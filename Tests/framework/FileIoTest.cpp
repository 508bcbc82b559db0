#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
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

namespace {

// The users of an access row: the one who writes, and another one.
struct RowUsers
{
    uid_t mMe;
    gid_t mMyGroup;
    uid_t mOther;
    gid_t mOtherGroup;
};

enum class StandingAt { Nothing, File, HardLink, SymbolicLink, DanglingLink };

struct AccessCase
{
    const char* mName;
    StandingAt mAt;
    bool mbOthers = false;      // the file, or the link's target, is the other user's
    mode_t mMode = 0644;        // the file's, or the link target's, mode
    bool mbOwnAcl = false;      // the file's own ACL lets the other user read and write it
    bool mbDefaultAcl = false;  // the folder's default ACL lets the other user read and write
    mode_t mUmask = 022;
    bool mbRefusedToAUser = false; // written only by the superuser
};

const AccessCase kAccessCases[] = {
    {"a private file", StandingAt::File, false, 0600},
    {"an executable", StandingAt::File, false, 0755},
    {"set-user-ID and set-group-ID bits", StandingAt::File, false, 06755},
    {"read-only (chmod 444)", StandingAt::File, false, 0444, false, false, 022, true},
    {"another user's private file", StandingAt::File, true, 0600, false, false, 022, true},
    {"another user's file that anyone may write", StandingAt::File, true, 0666},
    {"an ACL of its own", StandingAt::File, false, 0640, true},
    {"no ACL of its own, in a folder with a default ACL", StandingAt::File, false, 0600, false, true},
    {"a second hard link", StandingAt::HardLink, false, 0640},
    {"a symbolic link to a set-user-ID file of the user's", StandingAt::SymbolicLink, false, 04755},
    {"a symbolic link to another user's read-only file", StandingAt::SymbolicLink, true, 0644},
    {"a symbolic link to nothing", StandingAt::DanglingLink},
    {"a new file under umask 027", StandingAt::Nothing, false, 0644, false, false, 027},
    {"a new file in a folder with a default ACL", StandingAt::Nothing, false, 0644, false, true},
    {"a symbolic link in a folder with a default ACL", StandingAt::SymbolicLink, false, 0600, false, true},
};

// The file's own ACL as its extended attribute holds it; "" when it has none.
std::string AclOf(const std::string& path)
{
    char acl[1024];
    const ssize_t size = ::lgetxattr(path.c_str(), "system.posix_acl_access", acl, sizeof acl);
    return size > 0 ? std::string(acl, static_cast<size_t>(size)) : std::string();
}

bool Run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// Sets the row up in its folder, as the superuser (or, when not, as the user who writes).
void SetUpAccessRow(const AccessCase& c, const std::string& folder, const RowUsers& users)
{
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755)) << folder;
    const std::string out = folder + "/out", target = folder + "/target";
    const uid_t owner = c.mbOthers ? users.mOther : users.mMe;
    const gid_t group = c.mbOthers ? users.mOtherGroup : users.mMyGroup;
    const auto makeFile = [&](const std::string& path) {
        wxString error;
        ASSERT_TRUE(WriteFileWhole(Latin1ToWx(path), "old", error)) << error;
        ASSERT_EQ(0, ::chown(path.c_str(), owner, group));
        ASSERT_EQ(0, ::chmod(path.c_str(), c.mMode)); // after the owner, whose change clears set-ID bits
    };
    switch (c.mAt) {
    case StandingAt::Nothing:
        break;
    case StandingAt::File:
    case StandingAt::HardLink:
        makeFile(out);
        if (c.mAt == StandingAt::HardLink) {
            ASSERT_EQ(0, ::link(out.c_str(), (folder + "/second").c_str()));
        }
        break;
    case StandingAt::SymbolicLink:
    case StandingAt::DanglingLink:
        if (c.mAt == StandingAt::SymbolicLink)
            makeFile(target);
        ASSERT_EQ(0, ::symlink(c.mAt == StandingAt::SymbolicLink ? "target" : "nowhere", out.c_str()));
        ASSERT_EQ(0, ::lchown(out.c_str(), users.mMe, users.mMyGroup));
        break;
    }
    const std::string entry = "u:" + std::to_string(users.mOther) + ":rw";
    if (c.mbOwnAcl) {
        ASSERT_TRUE(Run("setfacl -m " + entry + " " + out)) << "setfacl (package acl) on a file system with ACLs";
    }
    if (c.mbDefaultAcl) {
        ASSERT_TRUE(Run("setfacl -d -m " + entry + " " + folder)) << "setfacl (package acl) on a file system with ACLs";
    }
    ASSERT_EQ(0, ::chown(folder.c_str(), users.mMe, users.mMyGroup));
}

// Appends "what got, expected" to the problems when the two differ; a mode in octal.
void Compare(std::ostringstream& problems, const char* what, unsigned long got, unsigned long expected)
{
    const bool mode = std::string(what).find("mode") != std::string::npos;
    if (got != expected)
        problems << what << " " << (mode ? std::oct : std::dec) << got << ", expected " << expected << std::dec
                 << "; ";
}

// Writes the row's file as the user this process runs as and says what is not as it should be:
// a regular file that the user may write keeps its access (the superuser keeps its owner);
// any other gets what `touch` gives a new file there; a link's target is not touched.
std::string WriteAccessRow(const AccessCase& c, const std::string& folder, const RowUsers& users, bool superuser)
{
    std::ostringstream problems;
    const std::string out = folder + "/out", target = folder + "/target", reference = folder + "/reference";
    const mode_t umask = ::umask(c.mUmask);
    struct stat before = {}, targetBefore = {};
    ::lstat(out.c_str(), &before);
    ::stat(target.c_str(), &targetBefore);
    const std::string aclBefore = AclOf(out);
    if (!Run("touch " + reference))
        problems << "touch failed; ";
    wxString error;
    const bool written = WriteFileWhole(Latin1ToWx(out), "new", error);
    ::umask(umask);

    std::string bytes;
    ReadFileBytes(Latin1ToWx(out), bytes);
    struct stat after = {}, made = {};
    ::lstat(out.c_str(), &after);
    ::stat(reference.c_str(), &made);
    if (c.mbRefusedToAUser && !superuser) {
        if (written || !error.StartsWith("Could not open for writing"))
            problems << "not refused: " << error << "; ";
        if (after.st_ino != before.st_ino)
            problems << "replaced; ";
        Compare(problems, "mode", after.st_mode & 07777, before.st_mode & 07777);
    } else {
        if (!written)
            problems << error << "; ";
        if (bytes != "new" || !S_ISREG(after.st_mode) || after.st_nlink != 1)
            problems << "not a file of its own with the new bytes; ";
        if (c.mAt == StandingAt::File || c.mAt == StandingAt::HardLink) {
            Compare(problems, "mode", after.st_mode & 07777, before.st_mode & 07777);
            Compare(problems, "owner", after.st_uid, superuser ? before.st_uid : users.mMe);
            Compare(problems, "group", after.st_gid,
                    superuser || before.st_gid == users.mMyGroup ? before.st_gid : users.mMyGroup);
            if (AclOf(out) != aclBefore)
                problems << "ACL not kept; ";
        } else {
            Compare(problems, "mode", after.st_mode & 07777, made.st_mode & 07777);
            Compare(problems, "owner", after.st_uid, made.st_uid);
            Compare(problems, "group", after.st_gid, made.st_gid);
            if (AclOf(out) != AclOf(reference))
                problems << "ACL not a new file's; ";
        }
    }
    std::string other;
    if (c.mAt == StandingAt::HardLink && (!ReadFileBytes(Latin1ToWx(folder + "/second"), other) || other != "old"))
        problems << "the second link's bytes changed; ";
    if (c.mAt == StandingAt::SymbolicLink) {
        struct stat targetAfter = {};
        ::stat(target.c_str(), &targetAfter);
        if (!ReadFileBytes(Latin1ToWx(target), other) || other != "old")
            problems << "the link's target changed; ";
        Compare(problems, "the link target's mode", targetAfter.st_mode & 07777, targetBefore.st_mode & 07777);
    }
    for (const wxString& name : RegularFileNames(Latin1ToWx(folder)))
        if (name.StartsWith(".tamsel-"))
            problems << "temporary file left; ";
    return problems.str();
}

} // namespace

// Each row as this user (the superuser, in the test runs; another user's rows need it), then, in
// a child process, as the unprivileged user "nobody".
TEST(FileIo, ARewrittenFileKeepsItsAccessAndALinkGivesWayToANewFile)
{
    const bool superuser = ::geteuid() == 0;
    TempFolder folder;
    ASSERT_EQ(0, ::chmod(WxToLatin1(folder.Path()).c_str(), 0755));
    const RowUsers self = {::geteuid(), ::getegid(), 65534, 65534};
    for (size_t i = 0; i < std::size(kAccessCases); ++i) {
        const AccessCase& c = kAccessCases[i];
        if (c.mbOthers && !superuser)
            continue;
        const std::string row = WxToLatin1(folder.Path()) + "/self" + std::to_string(i);
        SetUpAccessRow(c, row, self);
        EXPECT_EQ("", WriteAccessRow(c, row, self, superuser)) << c.mName;
    }

    std::string reason;
    const passwd* nobody = UnprivilegedUser(reason);
    if (!nobody)
        GTEST_SKIP() << reason;
    const RowUsers user = {nobody->pw_uid, nobody->pw_gid, 0, 0};
    for (size_t i = 0; i < std::size(kAccessCases); ++i)
        SetUpAccessRow(kAccessCases[i], WxToLatin1(folder.Path()) + "/user" + std::to_string(i), user);
    const ChildRun run = RunInChild(
        [&] {
            std::string report;
            for (size_t i = 0; i < std::size(kAccessCases); ++i) {
                const std::string row = WxToLatin1(folder.Path()) + "/user" + std::to_string(i);
                const std::string problems = WriteAccessRow(kAccessCases[i], row, user, false);
                if (!problems.empty())
                    report += std::string(kAccessCases[i].mName) + ": " + problems + "\n";
            }
            return report;
        },
        nobody);
    EXPECT_TRUE(WIFEXITED(run.mStatus) && WEXITSTATUS(run.mStatus) == 0) << run.mStatus;
    EXPECT_EQ("", run.mText);
}

// Only the names that the writes give their temporary files (".tamsel-" and six letters and
// digits), as regular files that no writer holds, are leftovers; every other name stays.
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
    // Another writer's, live: it holds the lock on its file as every writer does.
    ASSERT_TRUE(WriteFileWhole(folder.File(".tamsel-Live00"), "x", error)) << error;
    const int live = ::open(WxToLatin1(folder.File(".tamsel-Live00")).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(live, LOCK_EX));

    RemoveLeftoverTemporaryFiles(folder.Path());
    ::close(live);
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
    EXPECT_TRUE(exists(".tamsel-Live00"));
    RemoveLeftoverTemporaryFiles(folder.File("missing")); // nothing to do, nothing fails
}

// A removal of leftovers that runs all the while (another run's, which takes the work folder
// while a writer without its lock writes there) never takes a live temporary file: every write
// succeeds, also one whose file the removal found between its creation and its lock.
TEST(FileIo, ARemovalOfLeftoversNeverTakesALiveTemporaryFile)
{
    TempFolder folder;
    std::atomic<bool> writing{true};
    std::thread removal([&] {
        while (writing)
            RemoveLeftoverTemporaryFiles(folder.Path());
    });
    wxString error;
    bool written = true;
    for (int i = 0; i < 2000 && written; ++i)
        written = WriteFileWhole(folder.File("values.txt"), std::string(static_cast<size_t>(i), 'x'), error);
    writing = false;
    removal.join();
    EXPECT_TRUE(written) << error;
}

// A path is named in full: absolute, without "." or "..", its links followed; where a folder on the
// way may not be searched, absolute and normalised all the same (as "nobody", from the current folder).
TEST(FileIo, AResolvedPathIsAbsoluteWhereItsLinksCannotBeFollowed)
{
    TempFolder folder;
    const std::string root = WxToLatin1(folder.Path());
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("real")));
    ASSERT_EQ(0, ::symlink("real", (root + "/link").c_str()));
    EXPECT_EQ(std::filesystem::canonical(root).string() + "/real/f", ResolvedPath(root + "/./link/../link/f"));

    std::string reason;
    const passwd* nobody = UnprivilegedUser(reason);
    if (!nobody)
        GTEST_SKIP() << reason;
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("shut")));
    ASSERT_EQ(0, ::chmod(root.c_str(), 0755));
    ASSERT_EQ(0, ::chmod((root + "/shut").c_str(), 0700));
    const ChildRun run = RunInChild(
        [&] {
            if (::chdir(root.c_str()) != 0)
                return std::string("could not enter the folder");
            return ResolvedPath("./shut/../shut/f");
        },
        nobody);
    EXPECT_TRUE(WIFEXITED(run.mStatus) && WEXITSTATUS(run.mStatus) == 0) << run.mStatus;
    EXPECT_EQ(root + "/shut/f", run.mText);
}

namespace {

// What a search found, a name a line: "file NAME", then "failure NAME: REASON" ("@" the folder
// searched); "not listed" when the listing was refused.
std::string FoundText(const RegularFiles& found, const std::string& folder)
{
    std::vector<wxString> names = found.mNames;
    std::sort(names.begin(), names.end());
    std::string text;
    for (const wxString& name : names)
        text += "file " + WxToLatin1(name) + "\n";
    for (const LookUpFailure& failure : found.mFailures) {
        std::string reason = WxToLatin1(failure.msReason);
        for (size_t at = reason.find(folder); at != std::string::npos; at = reason.find(folder))
            reason.replace(at, folder.size(), "@");
        text += "failure " + WxToLatin1(failure.msName) + ": " + reason + "\n";
    }
    return text;
}

// A folder of the search test, as "nobody" meets it: its mode, and what each way of searching
// it finds (FoundText).
struct SearchedFolderCase
{
    const char* name;
    mode_t mode;
    const char* listed;
    const char* lookedUp;
};

} // namespace

// A folder is searched by its listing, or name by name where it may not be listed: a regular
// file and a link to one are found; a link to nothing, a loop, a folder, a link to a folder and
// a name longer than the file system takes are neither files nor failures; a link into a folder
// that the user may not search is its own failure, and the search goes on; a folder that the user
// may not search is one failure, not one a name.
TEST(FileIo, AFolderIsSearchedByItsListingOrNameByNameAsItsModeLets)
{
    std::string reason;
    const passwd* nobody = UnprivilegedUser(reason);
    if (!nobody)
        GTEST_SKIP() << reason;
    const char* const found = "file file\nfile link\nfailure shut: Could not look for \"@/shut\": Permission denied\n";
    const char* const unsearchable = "failure : Could not search the folder \"@\": Permission denied\n";
    const SearchedFolderCase cases[] = {
        {"read and searched", 0755, found, found},
        {"searched but not read", 0333, "not listed\n", found},
        {"read but not searched", 0644, unsearchable, unsearchable},
    };
    TempFolder folder;
    const std::string root = WxToLatin1(folder.Path());
    ASSERT_EQ(0, ::chmod(root.c_str(), 0755));
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("private"), 0700));
    const std::string longName(300, 'n');
    const std::vector<std::string> names = {"file", "link", "nowhere", "loop", "folder", "to folder",
                                            "shut", longName, "missing"};
    for (const SearchedFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = root + "/" + c.name;
        ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
        wxString error;
        ASSERT_TRUE(WriteFileWhole(Latin1ToWx(path + "/file"), "x", error)) << error;
        ASSERT_EQ(0, ::chmod((path + "/file").c_str(), 0644));
        ASSERT_EQ(0, ::mkdir((path + "/folder").c_str(), 0755));
        for (const auto& [link, target] : std::vector<std::pair<std::string, std::string>>{
                 {"link", "file"}, {"nowhere", "none"}, {"loop", "loop"}, {"to folder", "folder"},
                 {"shut", root + "/private/file"}})
            ASSERT_EQ(0, ::symlink(target.c_str(), (path + "/" + link).c_str()));
        ASSERT_EQ(0, ::chmod(path.c_str(), c.mode));
        const ChildRun run = RunInChild(
            [&] {
                RegularFiles listed;
                const bool whole = ListRegularFiles(Latin1ToWx(path), {}, listed);
                return (whole ? FoundText(listed, path) : "not listed\n") + "--\n" +
                       FoundText(LookUpRegularFiles(Latin1ToWx(path), names), path);
            },
            nobody);
        EXPECT_TRUE(WIFEXITED(run.mStatus) && WEXITSTATUS(run.mStatus) == 0) << run.mStatus;
        EXPECT_EQ(std::string(c.listed) + "--\n" + c.lookedUp, run.mText);
    }
    // Without a folder nothing is found, and that is no failure.
    EXPECT_EQ("", FoundText(LookUpRegularFiles(folder.File("missing"), names), root));
    RegularFiles unchanged;
    EXPECT_FALSE(ListRegularFiles(folder.File("missing"), {}, unchanged));
}

// What deleting a path does: where no file can stand, nothing is deleted and that is no failure;
// a path that cannot be looked up is a failure, never taken for an absent file.
TEST(FileIo, ADeletionTellsAPathItCannotLookUpFromAnAbsentFile)
{
    TempFolder folder;
    const std::string root = WxToLatin1(folder.Path());
    wxString error;
    ASSERT_TRUE(WriteFileWhole(folder.File("file"), "x", error)) << error;
    ASSERT_TRUE(WriteFileWhole(folder.File("plain"), "x", error)) << error;
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("folder")));
    ASSERT_EQ(0, ::symlink("loop", (root + "/loop").c_str()));
    ASSERT_EQ(0, ::symlink("none", (root + "/nowhere").c_str()));
    // Longer than a path may be, though each name in it fits.
    std::string tooLong = root;
    while (tooLong.size() <= PATH_MAX)
        tooLong += "/" + std::string(200, 'd');
    const struct
    {
        std::string path;
        FileDeletion deletion;
        std::string error;
    } cases[] = {
        {root + "/file", FileDeletion::Deleted, ""},
        {root + "/file", FileDeletion::Absent, ""},
        {root + "/folder", FileDeletion::Absent, ""},
        {root + "/loop", FileDeletion::Absent, ""},
        {root + "/nowhere", FileDeletion::Absent, ""},
        {root + "/plain/file", FileDeletion::Absent, ""},
        {tooLong + "/file", FileDeletion::Failed, "Could not look for \"" + tooLong + "/file\": File name too long"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_EQ(c.deletion, DeleteRegularFile(Latin1ToWx(c.path), error)) << c.path;
        EXPECT_EQ(c.error, WxToLatin1(error)) << c.path;
    }
    EXPECT_TRUE(wxFileName::DirExists(folder.File("folder")));
    struct stat info;
    EXPECT_EQ(0, ::lstat((root + "/loop").c_str(), &info));
}
