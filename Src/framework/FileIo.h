#pragma once
// Whole-file reading and writing of single-byte text.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <wx/string.h>

// The message of a system call on path that failed: "Could not <what> "<path>": <errno's
// reason>", the path on one line.
wxString SystemError(const char* what, const std::string& path);

// Reads the file's bytes unchanged. False (and bytes empty) when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes);

// The names of the regular files in the folder ("" is the current one), unsorted; none when
// it cannot be read. With wanted, only the names (bytes) it takes are looked at.
std::vector<wxString> RegularFileNames(const wxString& folder,
                                       const std::function<bool(const char* name)>& wanted = {});

// Removes the regular files of the folder named as the writes below name their temporary
// files (".tamsel-" and the six letters and digits that mkstemp chose), left by a run that
// was stopped; a caller that may hold others' temporary files (another run's writing into
// the folder) must not call it.
void RemoveLeftoverTemporaryFiles(const wxString& folder);

// What deleting a file did.
enum class FileDeletion
{
    Deleted,
    Absent, // no file at the path (a folder there counts as none and stays)
    Failed  // see the error text
};
// Deletes the file at the path; never a folder.
FileDeletion DeleteRegularFile(const wxString& path, wxString& error);

// Writes the bytes to a temporary file in the target's folder and renames it over the
// target, so a reader never sees a half-written file. The folder must exist. A target that
// exists keeps its permission bits, and its group where the user may set it; one that an
// open for writing would refuse to this user is not replaced. A link (symbolic, or a second
// hard link) is replaced by a file of its own, and its target keeps its bytes. On failure
// the target is untouched, the temporary file is removed and error says what failed. A stop
// signal removes the temporary file (StopSignals.h).
bool WriteFileWhole(const wxString& path, const std::string& bytes, wxString& error);

// One file of WriteFilesWhole.
struct FileToWrite
{
    wxString mPath;
    const std::string& mBytes;
};

// Writes files that belong together, all or none: each to a temporary file in its target's
// folder first, then renames them over their targets in order. When a rename fails, the
// targets already replaced get their old bytes back (one that did not exist goes again).
// The folders must exist. On failure no temporary file is left and error says what failed.
bool WriteFilesWhole(std::initializer_list<FileToWrite> files, wxString& error);
