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
            return gone ? Outcome::Gone : Outcome::Failed;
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
            std::this_thread::sleep_for(kWaitTurn);
            if (wait.mGoesOn && !wait.mGoesOn()) {
                ::close(fd);
                return Outcome::GivenUp;
            }
        }
        // The folder that the path leads to, also through a link.
        if (NamesOpenFile(path + "/.", fd)) {
            miFd = fd;
            return Outcome::Locked;
        }
        // Removed or replaced while this waited: the folder there now, if any, is locked instead.
        ::close(fd);
        if (std::chrono::steady_clock::now() >= end)
            return Outcome::Busy;
    }
}

void FolderLock::Release()
{
    if (miFd < 0)
        return;
    ::close(miFd); // closing the only descriptor ends the lock
    miFd = -1;
}
