#pragma once
// Output files of a generation run: the writer interface that the generation steps write
// through (the generation driver records each file with its file-set flags and logs it), and
// the display-free writing itself.

#include <string>
#include <wx/string.h>

// File-set flags passed with every output file; a file whose flags have any of the bits
// kFileSetHdl, kFileSetOther, kFileSetSimulation is listed in the component file.
constexpr int kFileSetHdl = 2;
constexpr int kFileSetOther = 4;
constexpr int kFileSetSimulation = 8;
// Passed with a file whose text holds only part of what belongs in it (an image too small
// for the program): it is reported as such, never as done.
constexpr int kFileIncomplete = 0x20;

class OutputFileWriter
{
public:
    virtual ~OutputFileWriter() = default;
    // Writes text as the file name (which may hold folders) under the directory, or deletes
    // that file when the text is empty.
    virtual void WriteOutputFile(const wxString& directory, const wxString& name,
                                 const wxString& text, int flags) = 0;
    // Tells that a file of the run (the name as the pane shows it), or files that the name
    // describes, could not be written, or deleted, for the reason.
    virtual void TellFileFailure(const wxString& name, bool deleting, const wxString& reason) = 0;
};

// The path of name under directory; a directory without a trailing '/' gets one, an empty
// directory leaves the name as it is (the current folder).
wxString OutputFilePath(const wxString& directory, const wxString& name);

enum class OutputFileResult
{
    Written, // the text was written whole
    Deleted, // empty text: the file existed and was deleted
    Absent,  // empty text: there was no file
    Failed   // see the error text; the target is unchanged
};

// Writes the text's bytes whole at OutputFilePath with its %NAME% variables expanded (every
// missing folder created first), or deletes the file there when the text is empty. A folder
// at the path is never deleted.
OutputFileResult WriteOrDeleteOutputFile(const wxString& directory, const wxString& name,
                                         const wxString& text, wxString& error);
// The same for a text already in bytes (ISO-8859-1), which a long text need not leave.
OutputFileResult WriteOrDeleteOutputBytes(const wxString& directory, const wxString& name,
                                          const std::string& bytes, wxString& error);
