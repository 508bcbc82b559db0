#pragma once
// An advisory lock on a folder (flock on the folder's own descriptor, so no file is added):
// the programs that take it before writing into the folder write there one at a time. flock
// keeps apart the processes of one machine; on a network file system it may not keep apart
// those of two.

#include <chrono>
#include <functional>
#include <wx/string.h>

class FolderLock
{
public:
    enum class Outcome
    {
        Locked,
        Busy,    // another holder kept it past the bound
        GivenUp, // the wait was given up
        Gone,    // no folder stands at the path (removed, or replaced by something else), or another
                 // was put in its place at every try until the bound; see the error text
        Unsearchable, // the folder may not be searched (or looked up), so no file can go into it;
                      // see the error text: "Could not search the folder "PATH": Permission denied"
        Failed   // the folder could not be opened or locked, but may be searched (no read permission, a
                 // file system without locks); see the error text
    };

    // How a lock waits for another holder: at most mBound; mBegins is called once, when
    // another holder has it, before the wait; mGoesOn at every turn of the wait, false giving
    // the wait up.
    struct Wait
    {
        std::chrono::milliseconds mBound{0};
        std::function<void()> mBegins;
        std::function<bool()> mGoesOn;
    };

    FolderLock() = default;
    ~FolderLock(); // releases it
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the folder ("" is the current one), waiting as told for another
    // holder to release it; a lock held before is released first. Once locked, the folder
    // must still be the one at the path (device and inode): when another took its place
    // meanwhile, the lock is taken on that one a turn later, within the same bound. Only
    // another holder, and a folder removed or replaced meanwhile, are waited for; every
    // other failure ends the call at once.
    Outcome Lock(const wxString& folder, const Wait& wait, wxString& error);
    void Release();

private:
    int miFd = -1;
};
