/*
 * Provides the helpers every test binary shares: a temporary folder removed with its object, a
 * function run in a forked child that reports text back through a pipe within a bound, a polling
 * wait, a message box recorder, toolkit assertions turned into failures, and golden-file checks.
 * RecordBox and MessageBoxRecorder share one file-scope list, which each recorder clears when it
 * installs RecordBox; its destructor restores the handler found before.
 */
#include "support/TestSupport.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <wx/debug.h>
#include <wx/init.h>

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X's in place, so the pattern must be a writable array, not a
    // literal.
    char pattern[] = "/tmp/tamsel-test-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made)
        ADD_FAILURE() << "could not create a temporary folder";
    // On failure the path falls back to "/tmp", which the destructor recognises and never removes.
    mPath = made ? made : "/tmp";
}

TempFolder::~TempFolder()
{
    // Removed by its bytes: tests leave ISO-8859-1 names inside, which the toolkit's file
    // functions cannot convert in the C locale.
    std::error_code ignored;
    if (mPath != "/tmp")
        std::filesystem::remove_all(std::string(mPath.ToAscii()), ignored);
}

ChildRun RunInChild(const std::function<std::string()>& body, const passwd* user, std::chrono::seconds bound)
{
    ChildRun run;
    int report[2];
    if (::pipe(report) != 0) {
        ADD_FAILURE() << "no pipe for the child's report";
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "the child could not be started";
        ::close(report[0]);
        ::close(report[1]);
        return run;
    }
    if (child == 0) {
        ::close(report[0]);
        // The group is set before the user id, and supplementary groups are dropped, because once
        // setuid gives up the superuser the process can no longer change its groups.
        if (user && (::setgid(user->pw_gid) != 0 || ::setgroups(0, nullptr) != 0 || ::setuid(user->pw_uid) != 0))
            ::_exit(2);
        const std::string text = body();
        // One write carries the whole text; a short or failed write ends the child with 3, which
        // the parent can tell from a full report.
        const bool sent = ::write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(report[1]);
    char buffer[4096];
    // One fixed deadline, so each poll waits only for what is left: with a 60 s bound and 59.5 s
    // gone, poll gets 500 ms.
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready = {report[0], POLLIN, 0};
        // A timeout or failed poll ends the reading; when the child closes its end, poll reports
        // ready and the read below returns 0.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1)
            break;
        const ssize_t got = ::read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        run.mText.append(buffer, static_cast<size_t>(got));
    }
    ::close(report[0]);
    // Judged by the clock, not by how the loop ended: reaching the deadline counts as outlasting.
    const bool outlasted = std::chrono::steady_clock::now() >= end;
    if (outlasted)
        ::kill(child, SIGKILL);
    int status = 0;
    // Retried when a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw wait status, to be read with WIFEXITED and its kin.
    run.mStatus = outlasted ? -1 : status;
    return run;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound, std::chrono::milliseconds turn)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    // The condition is asked before any sleep, so one that already holds returns at once; false
    // comes only after a failed check at or past the deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(turn);
    }
    return true;
}

const passwd* UnprivilegedUser(std::string& reason)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody) {
        reason = "switching to an unprivileged user needs the superuser and a user \"nobody\"";
        return nullptr;
    }
    return nobody;
}

namespace {

std::vector<wxString> gRecordedBoxes;

int RecordBox(const wxString& message, const wxString& caption, int flags)
{
    gRecordedBoxes.push_back(caption + ": " + message);
    // Answers as the flags' default, so no box waits for a user.
    return DefaultMessageBoxAnswer(flags);
}

} // namespace

// SetMessageBoxHandler returns the handler it replaces, which the destructor puts back.
MessageBoxRecorder::MessageBoxRecorder() : mPrevious(SetMessageBoxHandler(RecordBox))
{
    gRecordedBoxes.clear();
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHandler(mPrevious);
}

const std::vector<wxString>& MessageBoxRecorder::Boxes() const
{
    return gRecordedBoxes;
}

void MessageBoxRecorder::Clear()
{
    gRecordedBoxes.clear();
}

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

} // namespace

void InstallFailingAssertHandler()
{
    wxSetAssertHandler(FailOnAssert);
}

int RunDisplayFreeTests()
{
    // The base library stays started for as long as this object lives, which covers every test.
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "the toolkit's base library did not start\n");
        return 1;
    }
    InstallFailingAssertHandler();
    return RUN_ALL_TESTS();
}

wxString SourceDir() { return TAMSEL_SOURCE_DIR; }
wxString BinaryDir() { return TAMSEL_BINARY_DIR; }

std::vector<std::string> GoldenCaseNames(const std::string& sFolder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sFolder))
        if (entry.path().extension() == ".tms")
            names.push_back(entry.path().stem().string());
    // Sorted because directory order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadTestBytes(const std::string& sPath)
{
    std::string bytes;
    ReadFileBytes(Latin1ToWx(sPath), bytes);
    return bytes;
}

void ExpectGolden(const std::string& sFolder, const std::string& sName, const std::string& sActual,
                  const std::string& sOutputFolder)
{
    const std::string sExpected = sFolder + "/" + sName + ".expected";
    // Without an expected file nothing is compared: the actual output is written to the output
    // folder for review and the case fails.
    if (!std::filesystem::exists(sExpected)) {
        const std::string sWritten = sOutputFolder + "/" + sName + ".expected";
        wxString error;
        WriteFileWhole(Latin1ToWx(sWritten), sActual, error);
        ADD_FAILURE() << "no expected output; review " << sWritten << " and move it to " << sExpected;
        return;
    }
    EXPECT_EQ(sActual, ReadTestBytes(sExpected));
}

std::map<std::string, std::string> FolderContents(const std::string& sFolder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    std::error_code error;
    // The error_code forms keep a missing folder from throwing; iteration stops at the first
    // error, so such a folder gives an empty map.
    for (fs::recursive_directory_iterator it(sFolder, error), end; !error && it != end; it.increment(error))
    {
        const std::string sName = fs::relative(it->path(), sFolder).string();
        if (it->is_directory())
            contents[sName] = "<folder>";
        else
            contents[sName] = std::to_string(static_cast<unsigned>(it->status().permissions())) + ":" +
                              ReadTestBytes(it->path().string());
    }
    return contents;
}
