#include "framework/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// How long a terminated child may take to end before it is killed.
constexpr auto kStopBound = std::chrono::seconds(5);

// Moves a descriptor above the standard three, which the server's side replaces.
int AboveStandardStreams(int fd)
{
    if (fd > STDERR_FILENO)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

// Closes every descriptor from first to last (both included); openLimit bounds the search
// where the kernel cannot close a range at once.
void CloseDescriptors(unsigned first, unsigned last, unsigned openLimit)
{
    if (first > last || close_range(first, last, 0) == 0)
        return;
    for (unsigned fd = first; fd <= last && fd < openLimit; ++fd)
        close(static_cast<int>(fd));
}

// The forked side: only calls that are safe between fork and exec.
[[noreturn]] void RunServer(const char* program, char* const* argv, int displayFd, pid_t parent, unsigned openLimit)
{
    PrepareChildProcess(parent);
    // Nothing of the caller's reaches the server (its files, its host's sockets, the
    // descriptor just opened) but the one that takes the display number.
    const unsigned displayDescriptor = static_cast<unsigned>(displayFd);
    CloseDescriptors(STDERR_FILENO + 1, displayDescriptor - 1, openLimit);
    CloseDescriptors(displayDescriptor + 1, ~0U, openLimit);
    fcntl(displayFd, F_SETFD, 0);
    execvp(program, argv);
    _exit(127);
}

// How far a descriptor number may go, for closing them one by one.
unsigned OpenLimit()
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 1u << 20)
        return 1u << 20;
    return static_cast<unsigned>(limit.rlim_cur);
}

enum class ReadEnd { Line, Closed, TimedOut };

// Reads the server's first line, "N\n", within the bound.
ReadEnd ReadDisplayLine(int fd, std::chrono::milliseconds bound, std::string& sLine)
{
    const auto deadline = Clock::now() + bound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return ReadEnd::TimedOut;
        pollfd ready = {fd, POLLIN, 0};
        const int n = poll(&ready, 1, static_cast<int>(left.count()));
        if (n < 0 && errno != EINTR)
            return ReadEnd::Closed;
        if (n <= 0)
            continue;
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return ReadEnd::Closed;
        sLine.append(buffer, static_cast<size_t>(got));
        const size_t end = sLine.find('\n');
        if (end != std::string::npos) {
            sLine.erase(end);
            return ReadEnd::Line;
        }
    }
}

bool IsDisplayNumber(const std::string& sText)
{
    return !sText.empty() && sText.size() < 10 &&
           sText.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

VirtualDisplay::VirtualDisplay(std::string program, std::chrono::milliseconds startBound)
    : msProgram(std::move(program)), mStartBound(startBound)
{
}

VirtualDisplay::~VirtualDisplay()
{
    Stop();
}

void VirtualDisplay::SetScreenSize(int width, int height)
{
    msScreen = std::to_string(width) + "x" + std::to_string(height) + "x24";
}

bool VirtualDisplay::Fail(const std::string& sWhy)
{
    msFailure = sWhy;
    return false;
}

bool VirtualDisplay::Start()
{
    if (mPid > 0)
        return true;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return Fail(std::string("no pipe for Xvfb: ") + std::strerror(errno));
    const int readFd = AboveStandardStreams(fds[0]);
    const int writeFd = AboveStandardStreams(fds[1]);
    // Xvfb picks a free display number itself and writes it to the descriptor. It lives as
    // long as its owner and must not reset whenever its last client leaves: a client that
    // connects during a reset (the toolkit, a window manager) is refused.
    std::vector<std::string> args = {msProgram, "-displayfd", std::to_string(writeFd), "-nolisten", "tcp",
                                     "-noreset", "-screen", "0", msScreen};
    std::vector<char*> argv;
    for (std::string& sArg : args)
        argv.push_back(&sArg[0]);
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const unsigned openLimit = OpenLimit();
    const pid_t pid = (readFd < 0 || writeFd < 0) ? -1 : fork();
    if (pid == 0)
        RunServer(msProgram.c_str(), argv.data(), writeFd, parent, openLimit);
    const int forkError = errno;
    close(writeFd);
    if (pid < 0) {
        close(readFd);
        return Fail(std::string("Xvfb could not be started: ") + std::strerror(forkError));
    }
    mPid = pid;

    std::string sLine;
    const ReadEnd end = ReadDisplayLine(readFd, mStartBound, sLine);
    close(readFd);
    if (end == ReadEnd::Line && IsDisplayNumber(sLine)) {
        msName = ":" + sLine;
        const char* previous = std::getenv("DISPLAY");
        mbHadDisplay = previous != nullptr;
        msPreviousDisplay = previous ? previous : "";
        setenv("DISPLAY", msName.c_str(), 1);
        return true;
    }
    const int status = Stop();
    if (end == ReadEnd::TimedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", mStartBound.count() / 1000.0);
        return Fail(std::string("Xvfb opened no display within ") + seconds + " s");
    }
    if (end == ReadEnd::Line)
        return Fail("Xvfb named no display");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return Fail("Xvfb could not be run (is the xvfb package installed?)");
    return Fail("Xvfb ended without opening a display");
}

void PrepareChildProcess(pid_t parent)
{
    // The child must not outlive the run, however the run ends; a run that ended before
    // this line took effect is not waited for.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    // The run's standard streams belong to its caller (a host reads the run's stderr).
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
}

int EndChildProcess(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    const auto deadline = Clock::now() + kStopBound;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return status;
}

int VirtualDisplay::Stop()
{
    if (mPid <= 0)
        return -1;
    const int status = EndChildProcess(mPid);
    mPid = -1;
    if (!msName.empty()) {
        if (mbHadDisplay)
            setenv("DISPLAY", msPreviousDisplay.c_str(), 1);
        else
            unsetenv("DISPLAY");
        msName.clear();
    }
    return status;
}
