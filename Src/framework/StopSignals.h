#pragma once
// What a stop signal (SIGINT, SIGTERM, SIGHUP) does to a run: it removes the temporary files
// that the run has open, tells in one stderr line where the run stopped, and ends the process
// with 128 + the signal's number. The handler only reads buffers filled beforehand, so it
// stays safe inside a signal.

#include <string>

// Installs the handler for the three signals; a signal that the run was started ignoring
// (nohup) stays ignored.
void InstallStopSignalHandlers();

// Creates a temporary file from the mkstemp pattern (its name goes into pattern) that is to
// be renamed over target, and keeps its name where a stop signal finds it. The descriptor,
// or -1 with errno set.
int CreateTemporaryFile(std::string& pattern, const std::string& target);
// The temporary file is gone: a stop signal no longer removes it.
void ForgetTemporaryFile(const std::string& temp);
// Renames the temporary file over its target, which a stop signal then names as the last file
// written; false, with errno set, when it could not (the file is still kept for the signal).
bool RenameTemporaryFile(const std::string& temp, const std::string& target);
