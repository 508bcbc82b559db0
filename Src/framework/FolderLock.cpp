#include "framework/FolderLock.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

FolderLock::~FolderLock()
{
    Release();
}

FolderLock::Outcome FolderLock::Lock(const wxString& folder, std::chrono::milliseconds bound, wxString& error,
                                     const std::function<void()>& beforeWaiting)
{
    Release();
    const std::string path = folder.empty() ? std::string(".") : WxToLatin1(folder);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("open the folder", path);
        return Outcome::Failed;
    }
    // Polled, so that the wait has its bound without a timer or a signal.
    const auto end = std::chrono::steady_clock::now() + bound;
    bool told = false;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = SystemError("lock the folder", path);
            ::close(fd);
            return Outcome::Failed;
        }
        if (!told && errno == EWOULDBLOCK && beforeWaiting) {
            told = true;
            beforeWaiting();
        }
        if (std::chrono::steady_clock::now() >= end) {
            ::close(fd);
            return Outcome::Busy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    miFd = fd;
    return Outcome::Locked;
}

void FolderLock::Release()
{
    if (miFd < 0)
        return;
    ::close(miFd); // closing the only descriptor ends the lock
    miFd = -1;
}
