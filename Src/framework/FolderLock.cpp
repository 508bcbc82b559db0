#include "framework/FolderLock.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The turn of a wait: the holder is asked again, and the waiter's mGoesOn called, this often.
constexpr std::chrono::milliseconds kWaitTurn{50};

// One turn of a wait; false when the waiter gives the wait up.
bool TakeTurn(const FolderLock::Wait& wait)
{
    std::this_thread::sleep_for(kWaitTurn);
    return !wait.mGoesOn || wait.mGoesOn();
}

// Why no file can go into the folder at the path: it may not be searched ("P/." is looked up
// in it, as a file in it would be), or cannot be looked up for another reason than that
// nothing stands there. "" when it may be searched, or when no folder stands there.
wxString SearchFailure(const std::string& path)
{
    struct stat info;
    if (::lstat((path + "/.").c_str(), &info) == 0 || errno == ENOENT || errno == ENOTDIR)
        return wxString();
    return SystemError("search the folder", path);
}

} // namespace

FolderLock::~FolderLock()
{
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept : miFd(other.miFd)
{
    other.miFd = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        Release();
        miFd = other.miFd;
        other.miFd = -1;
    }
    return *this;
}

FolderLock::Outcome FolderLock::Lock(const wxString& folder, const Wait& wait, wxString& error)
{
    Release();
    const std::string path = folder.empty() ? std::string(".") : WxToLatin1(folder);
    // Polled, so that the wait has its bound without a timer or a signal, and the waiter
    // its turns.
    const auto end = std::chrono::steady_clock::now() + wait.mBound;
    bool told = false;
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            const bool gone = errno == ENOENT || errno == ENOTDIR;
            error = SystemError("open the folder", path);
            if (gone)
                return Outcome::Gone;
            // A folder that may not be read may still be searched and written: only the lock
            // is lost. One that may not be searched takes no file at all.
            const wxString unsearchable = SearchFailure(path);
            if (unsearchable.empty())
                return Outcome::Failed;
            error = unsearchable;
            return Outcome::Unsearchable;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int reason = errno;
            if (reason != EWOULDBLOCK && reason != EINTR) {
                error = SystemError("lock the folder", path);
                ::close(fd);
                return Outcome::Failed;
            }
            if (!told && reason == EWOULDBLOCK && wait.mBegins) {
                told = true;
                wait.mBegins();
            }
            if (std::chrono::steady_clock::now() >= end) {
                ::close(fd);
                return Outcome::Busy;
            }
            if (!TakeTurn(wait)) {
                ::close(fd);
                return Outcome::GivenUp;
            }
        }
        // The folder that the path leads to, also through a link.
        if (NamesOpenFile(path + "/.", fd)) {
            miFd = fd;
            return Outcome::Locked;
        }
        ::close(fd);
        error = SearchFailure(path);
        if (!error.empty())
            return Outcome::Unsearchable;
        // Removed or replaced while this waited: the folder there now, if any, is locked
        // instead, a turn later. A folder replaced again and again until the bound has gone
        // from under the run as one removed has.
        if (std::chrono::steady_clock::now() >= end) {
            error = "the folder was replaced while the lock was taken";
            return Outcome::Gone;
        }
        if (!TakeTurn(wait))
            return Outcome::GivenUp;
    }
}

void FolderLock::Release()
{
    if (miFd < 0)
        return;
    ::close(miFd); // closing the only descriptor ends the lock
    miFd = -1;
}
