#pragma once
// A run's hold on its work folder, from its making to the end of the run: the folder is made
// as "mkdir -p" makes it, then locked (FolderLock) so that runs into it take turns, and only
// then, holding the lock, cleared of the temporary files that stopped runs left in it and in
// the folders below it that the run writes. The lock goes with the object.

#include "framework/FolderLock.h"

#include <chrono>
#include <vector>
#include <wx/string.h>

// How long a run waits for another run that writes into its work folder.
constexpr std::chrono::seconds kWorkFolderWait{60};

// The wait that the environment variable TAMSEL_WORK_FOLDER_WAIT sets (text, a whole number
// of seconds up to a day); kWorkFolderWait when it is unset or not such a number.
std::chrono::seconds WorkFolderWaitSetting(const char* text);

class WorkFolder
{
public:
    enum class State
    {
        NotTaken, // nothing was asked of the folder
        Held,     // made and locked: the run writes
        Unlocked, // made, but the lock could not be opened or taken (Reason): the run writes,
                  // and runs into the folder are not kept apart
        Unmade,   // could not be made (Reason): each file that goes there fails with it
        Busy,     // another run held it past the wait: the run writes nothing
        GivenUp,  // the wait was given up: the run writes nothing
        Gone,     // removed (or replaced by a file, or by folder after folder until the wait's end)
                  // before the lock was taken: the run writes nothing
        Unsearchable, // may not be searched (Reason), so no file can go there: the run writes nothing
    };

    WorkFolder() = default;
    // Makes the folder ("" is the current one, which is not made), locks it, waiting as told
    // for another run that holds it, and, once held, clears it and each of the folders below it
    // (relative to it) of leftover temporary files.
    static WorkFolder Take(const wxString& folder, const std::vector<wxString>& foldersBelow,
                           const FolderLock::Wait& wait);

    State GetState() const { return mState; }
    // Why the folder is Unlocked, Unmade or Unsearchable: the failed call's message.
    const wxString& Reason() const { return msReason; }
    // Whether the run goes on to write (to fail each file when the folder is Unmade).
    bool LetsTheRunWrite() const
    {
        return mState != State::Busy && mState != State::GivenUp && mState != State::Gone &&
               mState != State::Unsearchable;
    }

private:
    State mState = State::NotTaken;
    wxString msReason;
    FolderLock mLock;
};
