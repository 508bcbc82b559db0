/*
 * Turns a work folder into a state the run acts on: WorkFolderWaitSetting reads the wait from
 * text, and Take makes the folder, locks it with that wait and records the outcome. Only a locked
 * folder goes on to be cleared of leftover temporary files.
 */
#include "tamsel/WorkFolder.h"

#include "framework/FileIo.h"
#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "tamsel/OutputFiles.h"
#include "tamsel/PathHelpers.h"

namespace {
// One day in seconds, the longest wait a setting may give.
constexpr int kLongestWorkFolderWait = 24 * 60 * 60;
} // namespace

std::chrono::seconds WorkFolderWaitSetting(const char* text)
{
    int seconds = 0;
    // A null text, a non-number, a negative or anything over a day gives the default: "90" gives
    // 90 seconds, "86401" gives kWorkFolderWait.
    if (text && ReadWholeNumber(Latin1ToWx(text), seconds) && seconds >= 0 && seconds <= kLongestWorkFolderWait)
        return std::chrono::seconds(seconds);
    return kWorkFolderWait;
}

WorkFolder WorkFolder::Take(const wxString& folder, const std::vector<wxString>& foldersBelow,
                            const FolderLock::Wait& wait)
{
    WorkFolder taken;
    // A failed make returns before any lock is tried, with its message as the reason.
    if (!folder.empty() && !MakeDirectories(folder, taken.msReason)) {
        taken.mState = State::Unmade;
        return taken;
    }
    wxString error;
    // Every outcome but Locked returns here, so only a held folder is cleared.
    switch (taken.mLock.Lock(folder, wait, error)) {
    case FolderLock::Outcome::Locked:
        taken.mState = State::Held;
        break;
    case FolderLock::Outcome::Failed:
        taken.mState = State::Unlocked;
        taken.msReason = error;
        return taken;
    case FolderLock::Outcome::Busy:
        taken.mState = State::Busy;
        return taken;
    case FolderLock::Outcome::GivenUp:
        taken.mState = State::GivenUp;
        return taken;
    case FolderLock::Outcome::Gone:
        taken.mState = State::Gone;
        return taken;
    case FolderLock::Outcome::Unsearchable:
        taken.mState = State::Unsearchable;
        taken.msReason = error;
        return taken;
    }
    // Holding the folder, the run clears what stopped runs left in it; a live writer's
    // temporary file is locked by its writer and stays.
    RemoveLeftoverTemporaryFiles(folder);
    for (const wxString& below : foldersBelow)
        RemoveLeftoverTemporaryFiles(OutputFilePath(folder, below));
    return taken;
}
