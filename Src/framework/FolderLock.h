#pragma once
// An advisory lock on a folder (flock on the folder's own descriptor, so no file is added):
// the programs that take it before writing into the folder write there one at a time.

#include <chrono>
#include <functional>
#include <wx/string.h>

class FolderLock
{
public:
    enum class Outcome
    {
        Locked,
        Busy,  // another holder kept it past the bound
        Failed // the folder could not be opened or locked; see the error text
    };

    FolderLock() = default;
    ~FolderLock(); // releases it
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the folder ("" is the current one), waiting at most bound for
    // another holder to release it; a lock held before is released first. beforeWaiting is
    // called once, when another holder has it, before the wait.
    Outcome Lock(const wxString& folder, std::chrono::milliseconds bound, wxString& error,
                 const std::function<void()>& beforeWaiting = {});
    void Release();

private:
    int miFd = -1;
};
