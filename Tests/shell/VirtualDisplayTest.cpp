// The run's own virtual display: a real Xvfb that names its display, inherits none of the
// caller's descriptors and ends with the object, and servers that fail in each way, each
// ending within its bound with nothing left running.
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/VirtualDisplay.h"
#include "support/TestSupport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
using std::chrono::milliseconds;

// DISPLAY as it was, put back at the end of the test.
class DisplayVariable
{
public:
    // Records whether DISPLAY was set, not only its value, because the destructor must unset a
    // variable that was missing rather than leave it set to an empty string.
    DisplayVariable()
    {
        const char* value = std::getenv("DISPLAY");
        mbSet = value != nullptr;
        msValue = value ? value : "";
    }
    // Runs when the test's scope ends, including after a failed ASSERT returns early, so a DISPLAY
    // that Start changed cannot carry over into later tests.
    ~DisplayVariable()
    {
        if (mbSet)
            setenv("DISPLAY", msValue.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    // A missing variable reads as "(unset)", so comparing two readings tells a missing DISPLAY
    // apart from an empty one.
    std::string Now() const
    {
        const char* value = std::getenv("DISPLAY");
        return value ? value : "(unset)";
    }

private:
    bool mbSet;
    std::string msValue;
};

// True when an X server accepts a connection on the display's local socket.
bool ServerAccepts(const std::string& sName)
{
    // Drops the leading ':' of the name to find the local socket; for example ":99" gives
    // "/tmp/.X11-unix/X99". The name must be non-empty.
    const std::string sSocket = "/tmp/.X11-unix/X" + sName.substr(1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path holds, so the zero-initialised last byte always
    // ends the path.
    sSocket.copy(address.sun_path, sizeof address.sun_path - 1);
    // The connect succeeds only while something listens on the socket, so a missing socket file
    // and a refused connection both give false.
    const bool bAccepted = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bAccepted;
}

bool IsRunning(pid_t pid)
{
    // Signal 0 tests for the process without sending anything. Any error other than ESRCH, such as
    // EPERM, still means a process with that pid exists. A pid of 0 or less is rejected because
    // kill would then address a process group.
    return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH);
}
} // namespace

TEST(VirtualDisplay, StartsAServerOnAFreeDisplayAndEndsIt)
{
    // Declared before the displays, so it is destroyed after them and restores DISPLAY only once
    // both servers have ended.
    DisplayVariable display;
    const std::string sBefore = display.Now();
    pid_t server = -1;
    std::string sName;
    {
        VirtualDisplay virtualDisplay;
        ASSERT_TRUE(virtualDisplay.Start()) << virtualDisplay.Failure();
        sName = virtualDisplay.Name();
        server = virtualDisplay.ServerPid();
        ASSERT_EQ(':', sName[0]);
        // Start points DISPLAY at the new server.
        EXPECT_EQ(sName, display.Now());
        EXPECT_TRUE(ServerAccepts(sName)) << sName;
        // A second display is another server on another number.
        VirtualDisplay second;
        ASSERT_TRUE(second.Start()) << second.Failure();
        EXPECT_NE(sName, second.Name());
        EXPECT_NE(server, second.ServerPid());
    }
    // With both objects gone, the first server's process and socket must be gone and DISPLAY must
    // be back to what it was before either Start.
    EXPECT_FALSE(IsRunning(server));
    EXPECT_FALSE(ServerAccepts(sName)) << sName;
    EXPECT_EQ(sBefore, display.Now());
}

// The (device, inode) of every open descriptor of a process, by number.
std::map<int, std::pair<dev_t, ino_t>> OpenFiles(const std::string& sProcess)
{
    // Descriptors are keyed by their number in the process. The (device, inode) pair names the
    // open file itself, so the same file can be matched across two processes even at different
    // numbers.
    std::map<int, std::pair<dev_t, ino_t>> files;
    const std::string sFolder = "/proc/" + sProcess + "/fd";
    DIR* folder = opendir(sFolder.c_str());
    // If the folder cannot be opened, the loop never runs and the result is an empty map.
    while (const dirent* entry = folder ? readdir(folder) : nullptr) {
        struct stat info = {};
        // Skips "." and "..". stat follows each /proc link to the open file. An entry that has
        // closed since readdir fails stat and is left out.
        if (entry->d_name[0] != '.' && stat((sFolder + "/" + entry->d_name).c_str(), &info) == 0)
            files[std::atoi(entry->d_name)] = {info.st_dev, info.st_ino};
    }
    if (folder)
        closedir(folder);
    return files;
}

TEST(VirtualDisplay, TheServerInheritsNoneOfTheCallersDescriptors)
{
    DisplayVariable display;
    TempFolder folder;
    // What a run holds open when it starts the server, none of it marked close-on-exec.
    const int file = open(WxToLatin1(folder.File("held")).c_str(), O_RDWR | O_CREAT, 0600);
    // The caller holds its own /dev/null, so a /dev/null above descriptor 2 in the server would be
    // an inherited copy.
    const int devNull = open("/dev/null", O_RDWR);
    int channel[2];
    ASSERT_EQ(0, pipe(channel));
    ASSERT_TRUE(file >= 0 && devNull >= 0);

    VirtualDisplay virtualDisplay;
    ASSERT_TRUE(virtualDisplay.Start()) << virtualDisplay.Failure();
    // "self" is the test process, read after Start with all four descriptors still open.
    const std::map<int, std::pair<dev_t, ino_t>> caller = OpenFiles("self");
    const std::map<int, std::pair<dev_t, ino_t>> server = OpenFiles(std::to_string(virtualDisplay.ServerPid()));
    struct stat nullInfo = {};
    ASSERT_EQ(0, stat("/dev/null", &nullInfo));
    const std::pair<dev_t, ino_t> null(nullInfo.st_dev, nullInfo.st_ino);
    // The server's standard input, output and error must each be /dev/null.
    for (int standard = 0; standard <= 2; ++standard) {
        ASSERT_EQ(1u, server.count(standard)) << standard;
        EXPECT_EQ(null, server.at(standard)) << standard;
    }
    for (const auto& serverFile : server) {
        if (serverFile.first <= 2)
            continue;
        // A descriptor above 2 must be neither /dev/null nor any file the caller holds. Comparing
        // by (device, inode) catches an inherited descriptor even when it sits at a different
        // number in the server.
        EXPECT_NE(null, serverFile.second) << "descriptor " << serverFile.first;
        for (const auto& callerFile : caller)
            EXPECT_NE(callerFile.second, serverFile.second)
                << "the server's descriptor " << serverFile.first << " is the caller's " << callerFile.first;
    }
    // Closed only here, so every descriptor stays open until both lists have been read.
    for (int fd : {file, devNull, channel[0], channel[1]})
        close(fd);
}

TEST(VirtualDisplay, AServerThatFailsIsReportedAndLeavesNothingRunning)
{
    TempFolder folder;
    const std::string sPidFile = WxToLatin1(folder.File("pid"));
    struct Case
    {
        const char* pTitle;
        const char* pScript; // the server's shell script, "" for a program that is not there
        const char* pFailure;
    };
    // Each case gives a way for the server to fail and the exact Failure() text that way must
    // produce.
    const Case cases[] = {
        {"not installed", "", "Xvfb could not be run (is the xvfb package installed?)"},
        {"ends at once", "exit 1", "Xvfb ended without opening a display"},
        {"never answers", "exec sleep 60", "Xvfb opened no display within 0.3 s"},
        // the second argument is the descriptor that takes the display number
        {"answers no number", "echo ':x' >&$2; exec sleep 60", "Xvfb named no display"},
    };
    // The time bound passed to the display; the "never answers" message reports it as 0.3 s.
    constexpr milliseconds kBound(300);
    for (const Case& c : cases)
    {
        DisplayVariable display;
        const std::string sBefore = display.Now();
        // No file is ever written at this path, so a case with an empty script runs a program that
        // does not exist.
        std::string sProgram = WxToLatin1(folder.File("missing-server"));
        if (*c.pScript)
        {
            sProgram = WxToLatin1(folder.File("server"));
            wxString error;
            ASSERT_TRUE(WriteFileWhole(Latin1ToWx(sProgram),
                                       "#!/bin/sh\necho $$ > " + sPidFile + "\n" + c.pScript + "\n", error));
            ASSERT_EQ(0, chmod(sProgram.c_str(), 0700));
        }
        // Removes the previous case's pid file, so a stale pid is not checked for a case that
        // writes none, such as "not installed".
        unlink(sPidFile.c_str());

        VirtualDisplay virtualDisplay(sProgram, kBound);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(virtualDisplay.Start()) << c.pTitle;
        // Allows two seconds beyond the bound for ending the server; a case that waited on "sleep
        // 60" would overrun this by far.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kBound + std::chrono::seconds(2)) << c.pTitle;
        EXPECT_EQ(c.pFailure, virtualDisplay.Failure()) << c.pTitle;
        EXPECT_EQ(sBefore, display.Now()) << c.pTitle;
        EXPECT_EQ(-1, virtualDisplay.ServerPid()) << c.pTitle;
        std::string sPid;
        // Only a case whose script ran has a pid file.
        if (ReadFileBytes(Latin1ToWx(sPidFile), sPid)) {
            EXPECT_FALSE(IsRunning(std::atoi(sPid.c_str()))) << c.pTitle;
        }
    }
}
