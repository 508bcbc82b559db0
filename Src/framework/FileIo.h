#pragma once
// Whole-file reading and writing of single-byte text.

#include <string>
#include <wx/string.h>

// Reads the file's bytes unchanged. False (and bytes empty) when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes);

// Writes the bytes to a temporary file in the target's folder and renames it over the
// target, so a reader never sees a half-written file. The folder must exist. On failure
// the target is untouched, the temporary file is removed and error says what failed.
bool WriteFileWhole(const wxString& path, const std::string& bytes, wxString& error);
