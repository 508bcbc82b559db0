#pragma once
// Every status the program ends with, and the run's status from start-up until main returns
// it. Display-free, so that the logic that decides how a run ends sets it without reaching the
// application object.

// Success: OK in an interactive run; a generator run that wrote every file from a valid
// configuration; a validator run on a valid configuration.
constexpr int kExitDone = 0;
// Cancel or a closed window; an invalid configuration; a file that could not be written.
constexpr int kExitFailed = 1;
// A host failure: the host (option "url") could not be reached, refused a call, or gave an
// answer that is not one; a "url" that is no http://host[:port]/ address counts as one, and so
// does an instance that is another component's. The README's exit statuses say what a run
// writes in each case.
constexpr int kExitHostFailure = 3;
// An unattended run without a display could not start its own.
constexpr int kExitNoDisplay = 4;
// The start-up body failed.
constexpr int kExitStartUpFailed = 253;
// The toolkit's own: it could not start (an interactive run without a display).
constexpr int kExitNoToolkit = 255;

// The status the run ends with, set by whatever decides it; the last one set holds.
void SetRunExitStatus(int status);
int RunExitStatus();
