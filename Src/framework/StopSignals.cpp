#include "framework/StopSignals.h"
#include "framework/TextUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// How long the handler's line may wait for stderr (a full pipe, a stalled terminal).
const int kLineWaitMs = 2000;

// A temporary file's place for the handler: busy while a section makes its file, open while
// the file exists under its temporary name.
enum SlotState { kFree, kBusy, kOpen };
struct TemporarySlot
{
    std::atomic<int> mState{kFree};
    char mPath[PATH_MAX];   // the temporary file
    char mTarget[PATH_MAX]; // the file it is to become, as a message shows it; "" for none
};
// Files that belong together are written to temporaries all at once; more than this many
// at a time are written all the same, only without the handler's cleanup (the next run's
// removal of leftovers takes them).
TemporarySlot gSlots[8];

// The last target that a temporary file was renamed over, as a message shows it.
char gLastWritten[PATH_MAX];
bool gbWritten = false;

// The sections in which temporary files are made and renamed: how many threads are in one,
// and the bit that a stop sets once none is, after which none begins.
const int kStopping = 1 << 30;
std::atomic<int> gSections{0};
// The thread that began a section last: a stop signal that another thread takes goes on to it.
std::atomic<pthread_t> gSectionThread;
// The signal that began the stop, which the run ends by.
std::atomic<int> gStopSignal{0};

void (*gRenameObserver)(const std::string& target) = nullptr;

// Holds the stop signals back on this thread while it lives.
class StopSignalsHeld
{
public:
    StopSignalsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (const int signal : kStopSignals)
            sigaddset(&stops, signal);
        ::pthread_sigmask(SIG_BLOCK, &stops, &mPrevious);
    }
    ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &mPrevious, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t mPrevious;
};

// A section that makes or renames temporary files. A stop signal that comes meanwhile waits on
// this thread until the section ends: a stop signal's handler on another thread passes its
// signal on to this one. Once a stop is under way no section begins; the thread waits for the
// stop to end the process, which it does within its own bounds.
class FileSection
{
public:
    FileSection()
    {
        gSectionThread.store(::pthread_self());
        int sections = gSections.load();
        do {
            while (sections & kStopping)
                ::pause(); // the stop signals are held: only the end of the process ends this
        } while (!gSections.compare_exchange_weak(sections, sections + 1));
    }
    ~FileSection() { gSections.fetch_sub(1); }
    FileSection(const FileSection&) = delete;
    FileSection& operator=(const FileSection&) = delete;

private:
    StopSignalsHeld mHeld; // released after the count, so that a signal waiting here finds none
};

// The slot of the open temporary file; null when it has none.
TemporarySlot* SlotOf(const std::string& temp)
{
    for (TemporarySlot& slot : gSlots)
        if (slot.mState.load() == kOpen && temp == slot.mPath)
            return &slot;
    return nullptr;
}

// A free slot, taken for this section; null when none is free.
TemporarySlot* TakeSlot()
{
    for (TemporarySlot& slot : gSlots) {
        int expected = kFree;
        if (slot.mState.compare_exchange_strong(expected, kBusy))
            return &slot;
    }
    return nullptr;
}

// Copies text into the buffer, cut to fit, as a message shows it.
void CopyShown(char (&buffer)[PATH_MAX], const std::string& text)
{
    const std::string shown = TextUtils::OneLine(text);
    const size_t length = std::min(shown.size(), sizeof buffer - 1);
    std::memcpy(buffer, shown.data(), length);
    buffer[length] = '\0';
}

// Makes a file (or link) under a new name from the pattern with make, which gives false with
// errno EEXIST when the name is taken; the slot, taken in the section, keeps it for a stop.
template <typename Make>
bool MakeTemporary(std::string& pattern, const std::string& target, Make make)
{
    const size_t letters = 6; // the pattern's last six 'X's
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const FileSection section;
    TemporarySlot* slot = TakeSlot();
    for (int tries = 0; tries < 100; ++tries) {
        unsigned char random[letters];
        if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
            timespec now;
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            for (size_t i = 0; i < letters; ++i)
                random[i] = static_cast<unsigned char>((now.tv_nsec >> (5 * i)) + tries * 7 + ::getpid());
        }
        for (size_t i = 0; i < letters; ++i)
            pattern[pattern.size() - letters + i] = kLetters[random[i] % (sizeof kLetters - 1)];
        if (make(pattern.c_str())) {
            if (slot) {
                std::memcpy(slot->mPath, pattern.c_str(), pattern.size() + 1);
                CopyShown(slot->mTarget, target);
                slot->mState.store(kOpen);
            }
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    if (slot)
        slot->mState.store(kFree);
    errno = error;
    return false;
}

// Appends text to the line, cut at its end; for the handler.
void Append(char* line, size_t size, size_t& length, const char* text)
{
    while (*text && length + 1 < size)
        line[length++] = *text++;
    line[length] = '\0';
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return "SIGHUP";
    }
}

long MillisecondsNow()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Writes the line on stderr, waiting for room at most kLineWaitMs: a reader that takes
// nothing loses the line, never the end of the run.
void WriteLineBounded(const char* line, size_t length)
{
    const long end = MillisecondsNow() + kLineWaitMs;
    for (size_t done = 0; done < length;) {
        const long left = end - MillisecondsNow();
        pollfd ready = {STDERR_FILENO, POLLOUT, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) != 1 || !(ready.revents & POLLOUT))
            return;
        // A pipe with room takes this much without waiting.
        const ssize_t n = ::write(STDERR_FILENO, line + done, std::min<size_t>(length - done, PIPE_BUF));
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

// Ends the process by the signal, as if it had not been caught.
[[noreturn]] void EndBySignal(int signal)
{
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal); // held back in the handler until the mask below lets it through
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    ::_exit(128 + signal); // not reached
}

// The stop itself, once no section runs and none can begin: every slot is free or open.
[[noreturn]] void Stop()
{
    const int signal = gStopSignal.load();
    static char line[2 * PATH_MAX + 100];
    size_t length = 0;
    Append(line, sizeof line, length, "Stopped by ");
    Append(line, sizeof line, length, SignalName(signal));
    const char* open = nullptr;
    for (TemporarySlot& slot : gSlots)
        if (slot.mState.load() == kOpen) {
            ::unlink(slot.mPath);
            if (!open && slot.mTarget[0])
                open = slot.mTarget;
        }
    if (open) {
        Append(line, sizeof line, length, " while writing \"");
        Append(line, sizeof line, length, open);
        Append(line, sizeof line, length, "\", which was left as it was.\n");
    } else if (gbWritten) {
        Append(line, sizeof line, length, " after writing \"");
        Append(line, sizeof line, length, gLastWritten);
        Append(line, sizeof line, length, "\".\n");
    } else {
        Append(line, sizeof line, length, " before writing a file.\n");
    }
    WriteLineBounded(line, length);
    EndBySignal(signal);
}

// Runs with the three stop signals (and SIGPIPE, should stderr's reader be gone) held back on
// its thread.
void OnStopSignal(int signal)
{
    const int savedErrno = errno;
    int none = 0;
    gStopSignal.compare_exchange_strong(none, signal);
    int sections = gSections.load();
    while (!(sections & kStopping)) {
        if (sections == 0) {
            if (gSections.compare_exchange_weak(sections, kStopping))
                Stop();
            continue;
        }
        // A section runs (a rename on a slow file system, say): its thread takes the signal
        // as it ends, and stops then.
        ::pthread_kill(gSectionThread.load(), signal);
        break;
    }
    // Otherwise another thread's stop is under way and ends the process.
    errno = savedErrno;
}

void NoteLastWritten(const char* target)
{
    std::memcpy(gLastWritten, target, sizeof gLastWritten);
    gbWritten = true;
}

} // namespace

void InstallStopSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals)
        sigaddset(&action.sa_mask, signal);
    sigaddset(&action.sa_mask, SIGPIPE);
    for (const int signal : kStopSignals) {
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int CreateTemporaryFile(std::string& pattern, const std::string& target, mode_t mode)
{
    int fd = -1;
    MakeTemporary(pattern, target, [&fd, mode](const char* path) {
        fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd >= 0;
    });
    return fd;
}

bool CreateTemporaryLink(std::string& pattern, const std::string& text)
{
    return MakeTemporary(pattern, "", [&text](const char* path) { return ::symlink(text.c_str(), path) == 0; });
}

void ForgetTemporaryFile(const std::string& temp)
{
    if (TemporarySlot* slot = SlotOf(temp))
        slot->mState.store(kFree);
}

size_t RenameTemporaryFiles(const std::vector<TemporaryRename>& renames, std::vector<size_t>& unrestored)
{
    const FileSection section;
    size_t failed = renames.size();
    for (size_t i = 0; i < renames.size(); ++i) {
        if (gRenameObserver)
            gRenameObserver(renames[i].mTarget);
        if (std::rename(renames[i].mTemp.c_str(), renames[i].mTarget.c_str()) != 0) {
            failed = i;
            break;
        }
    }
    const int error = errno;
    for (size_t i = 0; i < failed && failed < renames.size(); ++i) {
        const TemporaryRename& rename = renames[i];
        const bool restored = rename.mRestore.empty()
                                  ? ::unlink(rename.mTarget.c_str()) == 0
                                  : std::rename(rename.mRestore.c_str(), rename.mTarget.c_str()) == 0;
        if (restored)
            ForgetTemporaryFile(rename.mRestore);
        else
            unrestored.push_back(i);
    }
    for (size_t i = 0; i < failed; ++i) {
        TemporarySlot* slot = SlotOf(renames[i].mTemp);
        if (slot && failed == renames.size() && i + 1 == renames.size())
            NoteLastWritten(slot->mTarget);
        if (slot)
            slot->mState.store(kFree);
    }
    errno = error;
    return failed;
}

void SetRenameObserver(void (*observer)(const std::string& target))
{
    gRenameObserver = observer;
}
