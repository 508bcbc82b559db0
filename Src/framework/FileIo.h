#pragma once
// Whole-file reading and writing of single-byte text.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <wx/string.h>

// Whether the path names the file or folder open at fd (its device and inode): it was neither
// removed nor replaced since it was opened. A symbolic link at the path is not followed ("P/."
// names the folder that P leads to).
bool NamesOpenFile(const std::string& path, int fd);

// The message of a system call on path that failed: "Could not <what> "<path>": <errno's
// reason>", the path on one line.
wxString SystemError(const char* what, const std::string& path);

// Where the path leads: absolute and without "." or "..", the symbolic links of its part that
// stands followed (the last one's too); where the links cannot be followed (a folder on the way
// that the user may not search), the absolute path only normalised.
std::string ResolvedPath(const std::string& path);

// Reads the file's bytes unchanged. False (and bytes empty) when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes);

// A name that could not be looked up, and why (SystemError's text).
struct LookUpFailure
{
    wxString msName; // "" for the folder itself, which could not be opened or searched
    wxString msReason;
};

// What a search of a folder found: the names of its regular files (a symbolic link that leads
// to one counts as one), unsorted, and the names that could not be looked up. A name at which
// no file can stand is neither: no such file, a folder on the way that is none, a loop of
// links, or (looked up on its own) a name longer than the folder's file system takes.
// When the folder itself cannot be searched, the search ends there and the folder is its one
// failure, not each of its names.
struct RegularFiles
{
    std::vector<wxString> mNames;
    std::vector<LookUpFailure> mFailures;
};

// The regular files of the folder ("" is the current one) whose names (bytes) wanted takes,
// read from the folder's listing: only an entry that the listing does not tell as a regular
// file is looked up. False, found unchanged, when the folder cannot be listed (no such
// folder, one the user may not read, or a listing that failed part-way).
bool ListRegularFiles(const wxString& folder, const std::function<bool(const char* name)>& wanted,
                      RegularFiles& found);
// The regular files of the folder among the names (bytes), each looked up on its own in the
// folder, for a folder that may be searched but not listed. Nothing is found where there is no
// folder.
RegularFiles LookUpRegularFiles(const wxString& folder, const std::vector<std::string>& names);

// The names of the regular files in the folder ("" is the current one), unsorted; none when
// it cannot be read (ListRegularFiles, failures passed over).
std::vector<wxString> RegularFileNames(const wxString& folder,
                                       const std::function<bool(const char* name)>& wanted = {});

// Removes the regular files of the folder named as the writes below name their temporary
// files (IsTemporaryFileName: ".tamsel-" and six letters and digits), left by a run that was
// stopped. A writer holds a lock (flock) on its temporary file until it renames or removes it,
// and such a file stays: so does one that this user can open neither for reading nor for
// writing.
void RemoveLeftoverTemporaryFiles(const wxString& folder);

// What deleting a file did.
enum class FileDeletion
{
    Deleted,
    Absent, // no file at the path: nothing there, a folder on the way that is none, or a loop
            // of links (a folder there counts as none and stays)
    Failed  // see the error text; among the causes, a path that could not be looked up
};
// Deletes the file at the path; never a folder, nor a regular file that the user may not write
// (as rm asks first: "it is write-protected").
FileDeletion DeleteRegularFile(const wxString& path, wxString& error);

// Writes the bytes to a temporary file in the target's folder and renames it over the
// target, so a reader never sees a half-written file. The folder must exist. A regular file at
// the path that an open for writing would refuse to this user is not replaced; one that is
// replaced keeps its owner (where the user may set it: the superuser), group (where the user may set
// it), mode (set-ID bits included, where the user may set them) and ACL. A link (symbolic, or a
// second hard link) is replaced by a file of its own, and its target is not touched; a new
// file, and one in place of a symbolic link, gets what a new file gets there (the umask, or the
// folder's default ACL). On failure the target is untouched, the temporary file is removed and
// error says what failed. A stop signal removes the temporary file (StopSignals.h).
bool WriteFileWhole(const wxString& path, const std::string& bytes, wxString& error);

// One file of WriteFilesWhole.
struct FileToWrite
{
    wxString mPath;
    const std::string& mBytes;
};

// Writes files that belong together, all or none: each to a temporary file in its target's
// folder first, then renames them over their targets in order. When a rename fails, the
// targets already replaced get back what stood there (a file its old bytes and access, a
// symbolic link the same link; one that did not exist goes again); a stop signal finds them
// all old or all new. The folders must exist. On failure no temporary file is left and error
// says what failed.
bool WriteFilesWhole(std::initializer_list<FileToWrite> files, wxString& error);
