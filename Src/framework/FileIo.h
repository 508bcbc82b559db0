#pragma once
// Whole-file reading and writing of single-byte text.

#include <initializer_list>
#include <string>
#include <vector>
#include <wx/string.h>

// Reads the file's bytes unchanged. False (and bytes empty) when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes);

// The names of the regular files in the folder ("" is the current one), unsorted; none when
// it cannot be read.
std::vector<wxString> RegularFileNames(const wxString& folder);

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
// target, so a reader never sees a half-written file. The folder must exist. On failure
// the target is untouched, the temporary file is removed and error says what failed.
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
