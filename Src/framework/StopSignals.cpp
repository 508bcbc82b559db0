#include "framework/StopSignals.h"
#include "framework/TextUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A temporary file's place for the handler. The state says what the handler may read.
enum SlotState { kFree, kCreating, kOpen };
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
    for (TemporarySlot& slot : gSlots) {
        int expected = kFree;
        if (!slot.mState.compare_exchange_strong(expected, kCreating))
            continue;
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

void ForgetTemporaryFile(const std::string& temp, bool renamed)
{
    for (TemporarySlot& slot : gSlots) {
        if (slot.mState.load() != kOpen || temp != slot.mPath)
            continue;
        if (renamed) {
            const int next = gLastWrittenIndex.load() == 0 ? 1 : 0;
            std::memcpy(gLastWritten[next], slot.mTarget, sizeof slot.mTarget);
            gLastWrittenIndex.store(next);
        }
        slot.mState.store(kFree);
        return;
    }
}
