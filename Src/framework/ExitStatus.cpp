/*
 * Keeps the run's exit status in one file-local value; the last SetRunExitStatus call wins.
 */
#include "framework/ExitStatus.h"

namespace
{
// Until something sets a status, a run reports a start-up failure.
int gnRunExitStatus = kExitStartUpFailed;
} // namespace

void SetRunExitStatus(int status)
{
    gnRunExitStatus = status;
}

int RunExitStatus()
{
    return gnRunExitStatus;
}
