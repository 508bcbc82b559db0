#include "tamsel/OutputFiles.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tamsel/PathHelpers.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

wxString OutputFilePath(const wxString& directory, const wxString& name)
{
    if (directory.empty() || directory.EndsWith("/"))
        return directory + name;
    return directory + "/" + name;
}

OutputFileResult WriteOrDeleteOutputFile(const wxString& directory, const wxString& name,
                                         const wxString& text, wxString& error)
{
    if (text.empty()) {
        const wxString path = ExpandPercentVariables(OutputFilePath(directory, name));
        const std::string bytesPath = WxToLatin1(path);
        struct stat info;
        if (::stat(bytesPath.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
            return OutputFileResult::Absent;
        if (::unlink(bytesPath.c_str()) != 0) {
            error = wxString::Format("Could not delete \"%s\": %s", path,
                                     Latin1ToWx(std::strerror(errno)));
            return OutputFileResult::Failed;
        }
        return OutputFileResult::Deleted;
    }
    const wxString path = ExpandPathAndCreateFolders(OutputFilePath(directory, name));
    const int slash = path.Find('/', true);
    if (slash > 0) {
        // Made by the expansion already; a folder that could not be made is reported here.
        const wxString folder = path.Left(static_cast<size_t>(slash));
        if (!MakeDirectories(folder)) {
            error = wxString::Format("Could not create the folder \"%s\"", folder);
            return OutputFileResult::Failed;
        }
    }
    return WriteFileWhole(path, WxToLatin1(text), error) ? OutputFileResult::Written
                                                         : OutputFileResult::Failed;
}
