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

// A temporary file's name: this, then kTemporaryLetters of kTemporaryLetterSet.
const char kTemporaryPrefix[] = ".tamsel-";
const size_t kTemporaryLetters = 6;
const char kTemporaryLetterSet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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
// The first stop signal that came, which the run ends by.
std::atomic<int> gStopSignal{0};

void (*gRenameObserver)(const std::string& target) = nullptr;

void StopAfterSections();

// A section that makes or renames temporary files. A stop signal that comes meanwhile, on any
// thread, is only recorded by its handler; the section that ends last then stops the run, by
// the first signal that came. Once a stop is under way no section begins; the thread waits for
// the stop to end the process, which it does within its own bounds.
class FileSection
{
public:
    FileSection()
    {
        int sections = gSections.load();
        do {
            while (sections & kStopping)
                ::pause(); // only the end of the process ends this
        } while (!gSections.compare_exchange_weak(sections, sections + 1));
    }
    ~FileSection()
    {
        // A handler records its signal before it looks for a section, and a section is counted
        // out before it looks for a signal: one of the two sees the other.
        if (gSections.fetch_sub(1) == 1 && gStopSignal.load() != 0)
            StopAfterSections();
    }
    FileSection(const FileSection&) = delete;
    FileSection& operator=(const FileSection&) = delete;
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

// Makes a file (or link) under a new temporary name in the folder of beside with make, which
// gives false with errno EEXIST when the name is taken; the slot, taken in the section, keeps it
// for a stop.
template <typename Make>
bool MakeTemporary(const std::string& beside, std::string& path, const std::string& target, Make make)
{
    const size_t slash = beside.rfind('/');
    path = (slash == std::string::npos ? std::string() : beside.substr(0, slash + 1)) + kTemporaryPrefix +
           std::string(kTemporaryLetters, 'X');
    if (path.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    const size_t letters = kTemporaryLetters;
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
            path[path.size() - letters + i] = kTemporaryLetterSet[random[i] % (sizeof kTemporaryLetterSet - 1)];
        if (make(path.c_str())) {
            if (slot) {
                std::memcpy(slot->mPath, path.c_str(), path.size() + 1);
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
    ::raise(signal); // held back (StopMask) until the mask below lets it through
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

// The three stop signals, and SIGPIPE, should stderr's reader be gone: held back while a stop
// runs.
sigset_t StopMask()
{
    sigset_t mask;
    sigemptyset(&mask);
    for (const int signal : kStopSignals)
        sigaddset(&mask, signal);
    sigaddset(&mask, SIGPIPE);
    return mask;
}

// Runs with StopMask held back on its thread.
void OnStopSignal(int signal)
{
    const int savedErrno = errno;
    int none = 0;
    gStopSignal.compare_exchange_strong(none, signal);
    // A section that runs (a rename on a slow file system, say) stops the run as it ends; a
    // stop under way on another thread ends the process.
    int sections = 0;
    if (gSections.compare_exchange_strong(sections, kStopping))
        Stop();
    errno = savedErrno;
}

// The stop of a signal recorded during the sections, once the last has ended, unless a section
// began meanwhile (which stops the run as it ends) or a handler's stop is under way.
void StopAfterSections()
{
    const sigset_t mask = StopMask();
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &mask, &previous);
    int sections = 0;
    if (gSections.compare_exchange_strong(sections, kStopping))
        Stop();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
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
    action.sa_mask = StopMask();
    // A handler that only records its signal returns into the section's system calls.
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals) {
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

bool IsTemporaryFileName(const char* name)
{
    const size_t prefix = sizeof kTemporaryPrefix - 1;
    if (std::strncmp(name, kTemporaryPrefix, prefix) != 0 || std::strlen(name) != prefix + kTemporaryLetters)
        return false;
    for (const char* c = name + prefix; *c; ++c)
        if (!std::strchr(kTemporaryLetterSet, *c))
            return false;
    return true;
}

int CreateTemporaryFile(const std::string& beside, const std::string& target, mode_t mode, std::string& path)
{
    int fd = -1;
    MakeTemporary(beside, path, target, [&fd, mode](const char* name) {
        fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd >= 0;
    });
    return fd;
}

bool CreateTemporaryLink(const std::string& beside, const std::string& text, std::string& path)
{
    return MakeTemporary(beside, path, "",
                         [&text](const char* name) { return ::symlink(text.c_str(), name) == 0; });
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
