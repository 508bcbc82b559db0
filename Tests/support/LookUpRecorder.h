#pragma once
// Runs of the built program watched by the look-up recorder (LookUpRecorder.c, preloaded): the
// look-ups of paths under one folder that a run made, and the faults it adds to them.

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

// One look-up of a path: the call ("stat", "fstatat", "open", "opendir", ...), its errno (0 when
// it succeeded) and the path, absolute.
struct LookUp
{
    std::string msCall;
    int miError = 0;
    std::string msPath;
};

class LookUpRecording
{
public:
    // Records the look-ups of paths under the folder (absolute).
    explicit LookUpRecording(const std::string& folder);

    // Every look-up of a path whose last component is the name fails with EIO.
    void FailWithIoError(const std::string& name);
    // Opening the folder's listing fails with EACCES, as for a folder that the user may search
    // but not read.
    void RefuseListing(const std::string& folder);

    // The options of a run that preloads the recorder.
    RunOptions Options() const;
    // The look-ups recorded so far, in order, and those of them that failed.
    std::vector<LookUp> LookUps() const;
    std::vector<LookUp> Failed() const;

private:
    TempFolder mLogFolder;
    std::vector<std::string> mVariables;
};
