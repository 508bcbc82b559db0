#pragma once
// What a stop signal (SIGINT, SIGTERM, SIGHUP) does to a run: it removes the temporary files
// that the run has open, tells in one stderr line where the run stopped, and ends the process
// by that signal, as if it had not been caught (a shell sees 130, 143 or 129 and stops a loop
// it runs). Temporary files are made and renamed in sections that a stop waits for, never in
// the middle of one, so that the line tells what was done; the handler itself never waits
// without a bound, and only reads buffers filled beforehand. The run ends by the first stop
// signal that came, also when more came during a section: a later one changes nothing.

#include <string>
#include <sys/types.h>
#include <vector>

// Installs the handler for the three signals; a signal that the run was started ignoring
// (nohup) stays ignored.
void InstallStopSignalHandlers();

// Whether the name (without its folder) is one that the temporary files and links below get:
// ".tamsel-" and six letters and digits.
bool IsTemporaryFileName(const char* name);

// Creates a temporary file in the folder of beside, opened for reading and writing
// (close-on-exec), under a new name of the form above (short, so that a file whose name is near
// the file system's limit still gets one); its path goes into path. mode is what a new file
// asks for, as open's O_CREAT takes it: the umask or the folder's default ACL apply. A stop
// signal removes the file and names target (the file it is to become, as a message shows it)
// as the file being written; with target "", as none. The descriptor, or -1 with errno set.
int CreateTemporaryFile(const std::string& beside, const std::string& target, mode_t mode, std::string& path);
// Makes a symbolic link holding text in the folder of beside, under a new name as above (its
// path goes into path), which a stop signal removes (naming none); false with errno set.
bool CreateTemporaryLink(const std::string& beside, const std::string& text, std::string& path);
// The temporary file is gone: a stop signal no longer removes it.
void ForgetTemporaryFile(const std::string& temp);

// A temporary file to rename over its target, with what gives the target back should a later
// rename of the same call fail: mRestore, a temporary file or link holding what stood there,
// or "" when nothing stood there (the target is then removed again).
struct TemporaryRename
{
    std::string mTemp;
    std::string mTarget;
    std::string mRestore;
};
// Renames the temporary files over their targets in order, all or none, in one section: a stop
// signal finds every target old or every one new. When a rename fails, the targets already
// renamed get back what stood there (each restore used is renamed away), and the index of the
// failed rename comes back with errno set; renames.size() when every one was renamed, the last
// target then being named by a stop signal as the last file written. The indexes of the
// targets that could not be given back go into unrestored.
size_t RenameTemporaryFiles(const std::vector<TemporaryRename>& renames, std::vector<size_t>& unrestored);

// For tests: called in the renames' section just before each rename, with its target.
void SetRenameObserver(void (*observer)(const std::string& target));
