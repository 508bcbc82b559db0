/*
 * Builds output paths and writes or deletes one output file. Empty bytes mean deletion; any other
 * bytes are written whole after their folders are made.
 */
#include "tamsel/OutputFiles.h"

#include "framework/EnvironmentVariables.h"
#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/PathHelpers.h"

wxString OutputFilePath(const wxString& directory, const wxString& name)
{
    // Example: "out" with "a.mem" gives "out/a.mem", and "out/" gives the same without doubling
    // the slash.
    if (directory.empty() || directory.EndsWith("/"))
        return directory + name;
    return directory + "/" + name;
}

OutputFileResult WriteOrDeleteOutputFile(const wxString& directory, const wxString& name,
                                         const wxString& text, wxString& error)
{
    return WriteOrDeleteOutputBytes(directory, name, WxToLatin1(text), error);
}

OutputFileResult WriteOrDeleteOutputBytes(const wxString& directory, const wxString& name,
                                          const std::string& bytes, wxString& error)
{
    if (bytes.empty()) {
        // Each deletion outcome maps to its result; a failed deletion falls through to Failed.
        switch (DeleteRegularFile(ExpandPercentVariables(OutputFilePath(directory, name)), error)) {
        case FileDeletion::Deleted:
            return OutputFileResult::Deleted;
        case FileDeletion::Absent:
            return OutputFileResult::Absent;
        case FileDeletion::Failed:
            break;
        }
        return OutputFileResult::Failed;
    }
    const wxString path = ExpandPercentVariables(OutputFilePath(directory, name));
    const int slash = path.Find('/', true);
    // slash > 0 skips a file right under the root ("/x"), whose folder exists. A folder that
    // cannot be made leaves the file unwritten.
    if (slash > 0 && !MakeDirectories(path.Left(static_cast<size_t>(slash)), error))
        return OutputFileResult::Failed;
    return WriteFileWhole(path, bytes, error) ? OutputFileResult::Written
                                                         : OutputFileResult::Failed;
}
