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
#include <pthread.h>
#include <unistd.h>

namespace {

// A temporary file's place for the handler. The state says what the handler may read. A
// slot is creating or renaming for one system call, with the stop signals held back on the
// thread that does it; a handler on another thread waits for that call to end.
enum SlotState { kFree, kCreating, kOpen, kRenaming };
struct TemporarySlot
{
    std::atomic<int> mState{kFree};
    char mPath[PATH_MAX];   // the temporary file
    char mTarget[PATH_MAX]; // its target as a message shows it
};
// Files that belong together are written to temporaries all at once; more than this many
// at a time are written all the same, only without the handler's cleanup (the next run's
// removal of leftovers takes them).
TemporarySlot gSlots[8];

// The last target that a temporary file was renamed over, in two buffers so that the
// handler always reads a whole one.
char gLastWritten[2][PATH_MAX];
std::atomic<int> gLastWrittenIndex{-1};

std::atomic<bool> gStopping{false};

// Holds the stop signals back on this thread while it lives.
class StopSignalsHeld
{
public:
    StopSignalsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&stops, signal);
        ::pthread_sigmask(SIG_BLOCK, &stops, &mPrevious);
    }
    ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &mPrevious, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t mPrevious;
};

// Waits, within a bound, until no slot is in the middle of a system call.
void WaitForSlotsToSettle()
{
    for (int tries = 0; tries < 1000; ++tries) {
        bool settled = true;
        for (const TemporarySlot& slot : gSlots) {
            const int state = slot.mState.load();
            settled = settled && state != kCreating && state != kRenaming;
        }
        if (settled)
            return;
        const timespec pause = {0, 1000000}; // 1 ms
        ::nanosleep(&pause, nullptr);
    }
}

// A handler that runs on another thread takes stock of the slots once they settle, while
// this thread goes on: a slot call begun after the handler started would make or rename a
// file behind its back. Such a call gives its slot back and waits here for the handler to end
// the process.
void StopHereIfStopping(TemporarySlot& slot, int previous)
{
    if (!gStopping.load())
        return;
    slot.mState.store(previous);
    for (;;)
        ::pause();
}

// The slot of the open temporary file; null when it has none.
TemporarySlot* SlotOf(const std::string& temp)
{
    for (TemporarySlot& slot : gSlots)
        if (slot.mState.load() == kOpen && temp == slot.mPath)
            return &slot;
    return nullptr;
}

void NoteLastWritten(const TemporarySlot& slot)
{
    const int next = gLastWrittenIndex.load() == 0 ? 1 : 0;
    std::memcpy(gLastWritten[next], slot.mTarget, sizeof slot.mTarget);
    gLastWrittenIndex.store(next);
}

// Copies text into the buffer, cut to fit, as a message shows it.
void CopyShown(char (&buffer)[PATH_MAX], const std::string& text)
{
    const std::string shown = TextUtils::OneLine(text);
    const size_t length = std::min(shown.size(), sizeof buffer - 1);
    std::memcpy(buffer, shown.data(), length);
    buffer[length] = '\0';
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

void OnStopSignal(int signal)
{
    if (gStopping.exchange(true))
        for (;;)
            ::pause(); // the first signal's handler ends the process
    static char line[2 * PATH_MAX + 100];
    size_t length = 0;
    WaitForSlotsToSettle();
    Append(line, sizeof line, length, "Stopped by ");
    Append(line, sizeof line, length, SignalName(signal));
    const char* open = nullptr;
    for (TemporarySlot& slot : gSlots)
        if (slot.mState.load() == kOpen) {
            ::unlink(slot.mPath);
            if (!open)
                open = slot.mTarget;
        }
    const int last = gLastWrittenIndex.load();
    if (open) {
        Append(line, sizeof line, length, " while writing \"");
        Append(line, sizeof line, length, open);
        Append(line, sizeof line, length, "\", which was left as it was.\n");
    } else if (last >= 0) {
        Append(line, sizeof line, length, " after writing \"");
        Append(line, sizeof line, length, gLastWritten[last]);
        Append(line, sizeof line, length, "\".\n");
    } else {
        Append(line, sizeof line, length, " before writing a file.\n");
    }
    for (size_t done = 0; done < length;) {
        const ssize_t n = ::write(STDERR_FILENO, line + done, length - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::_exit(128 + signal);
}

} // namespace

void InstallStopSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int CreateTemporaryFile(std::string& pattern, const std::string& target)
{
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const StopSignalsHeld held; // a file made is a file that a stop signal knows
    for (TemporarySlot& slot : gSlots) {
        int expected = kFree;
        if (!slot.mState.compare_exchange_strong(expected, kCreating))
            continue;
        StopHereIfStopping(slot, kFree);
        std::memcpy(slot.mPath, pattern.c_str(), pattern.size() + 1);
        CopyShown(slot.mTarget, target);
        const int fd = ::mkstemp(slot.mPath);
        if (fd < 0) {
            const int error = errno;
            slot.mState.store(kFree);
            errno = error;
            return -1;
        }
        pattern = slot.mPath;
        slot.mState.store(kOpen);
        return fd;
    }
    return ::mkstemp(&pattern[0]);
}

void ForgetTemporaryFile(const std::string& temp)
{
    if (TemporarySlot* slot = SlotOf(temp))
        slot->mState.store(kFree);
}

bool RenameTemporaryFile(const std::string& temp, const std::string& target)
{
    TemporarySlot* slot = SlotOf(temp);
    if (!slot)
        return std::rename(temp.c_str(), target.c_str()) == 0;
    const StopSignalsHeld held; // renamed is written: a stop signal says so
    slot->mState.store(kRenaming);
    StopHereIfStopping(*slot, kOpen);
    const bool renamed = std::rename(temp.c_str(), target.c_str()) == 0;
    const int error = errno;
    if (renamed)
        NoteLastWritten(*slot);
    slot->mState.store(renamed ? kFree : kOpen);
    errno = error;
    return renamed;
}
