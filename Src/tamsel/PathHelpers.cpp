/*
 * Derives the program's base path and the folders built from it, creates folders level by level
 * with rollback, and works out file-name limits and safe name components. SetBasePath fills
 * gsBasePath, which the path getters read, so they return paths under "." until it has run.
 * ExpandPathAndCreateFolders and output writing go through MakeDirectories. AllFilenames is a pair
 * of lists that is cleared at most once.
 */
#include "tamsel/PathHelpers.h"
#include "framework/CharFuncs.h"
#include "framework/EnvironmentVariables.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/log.h>

wxString gsBasePath(".");
AllFilenames gAllFilenames;

namespace {

// The text before the last '/', "" when there is none.
wxString BeforeLastSlash(const wxString& path)
{
    const int slash = path.Find('/', true);
    // Example: "/opt/t/bin/x" gives "/opt/t/bin". A name right under the root ("/x") also gives
    // "".
    return slash == wxNOT_FOUND ? wxString() : path.Left(static_cast<size_t>(slash));
}

bool IsFolder(const wxString& path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return ::stat(WxToLatin1(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The running program's own file, "" when the system does not tell it.
wxString OwnProgramFile()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink writes no terminator, so the length is passed along. A length that fills the whole
    // buffer may be cut short and is refused.
    return length > 0 && size_t(length) < sizeof path ? Latin1ToWx(path, size_t(length)) : wxString();
}

} // namespace

wxString GetHomeDir()
{
    wxString home;
    if (GetEnvironmentValue("HOME", home) && !home.empty())
        return home;
    // The password entry is consulted only when HOME is unset or empty.
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? Latin1ToWx(user->pw_dir) : wxString();
}

void SetBasePath(const wxString& programPath)
{
    wxString path = programPath;
    // With no '/' the path of the running file is used instead. When that is unknown too, the base
    // path becomes "".
    if (!path.Contains("/"))
        path = OwnProgramFile();
    gsBasePath = BeforeLastSlash(path);
    wxLogTrace("Tamsel", "BasePath is now: [%s]", gsBasePath); // shown with WXTRACE=Tamsel
}

wxString GetBasePath()
{
    return gsBasePath;
}

wxString GetHelpDir()
{
    return gsBasePath + "/";
}

wxString GetHelpIndexPath()
{
    return gsBasePath + "/";
}

wxString GetSourceDir()
{
    // Example: base "/opt/t/bin" gives "/opt/t/Src".
    return BeforeLastSlash(gsBasePath) + "/Src";
}

wxString GetImageCaptureDir()
{
    return gsBasePath + "/ImageCapture";
}

wxString GetImageCaptureFile(const wxString& name)
{
    return GetImageCaptureDir() + "/" + name + ".png";
}

void AssignFilePath(wxString& target, const wxString& path)
{
    target = path;
}

void AssignSrcFilePath(wxString& target, const wxString& name)
{
    target = gsBasePath + "/" + name;
}

wxString CopyPath(const wxString& path)
{
    return path;
}

wxString ExpandPathAndCreateFolders(const wxString& path)
{
    const wxString expanded = ExpandPercentVariables(path);
    const wxString folder = BeforeLastSlash(expanded);
    // Errors from creating the folders are ignored; the expanded path is returned either way.
    if (!folder.empty())
        MakeDirectories(folder);
    return expanded;
}

namespace {

// Why the entry at path, which mkdir found there, is no folder.
wxString NoFolderReason(const std::string& path)
{
    struct stat info;
    // stat finds something there that is not a folder, so the reason is the ENOTDIR text.
    if (::stat(path.c_str(), &info) == 0)
        return Latin1ToWx(std::strerror(ENOTDIR));
    // stat fails with ENOENT for a link whose target is missing, while lstat still finds the link
    // itself.
    if (errno == ENOENT && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return "it is a symbolic link to nothing";
    return Latin1ToWx(std::strerror(errno));
}

} // namespace

bool MakeDirectories(const wxString& folder, wxString& error, const std::function<void(const std::string&)>& beforeMaking)
{
    if (folder.empty()) {
        error = "No folder is named";
        return false;
    }
    // An existing folder returns at once, without walking its levels.
    if (IsFolder(folder))
        return true;
    // Every level from the outermost down; only the root itself is never created.
    std::vector<std::string> made;
    // The search starts at index 1 so that an absolute path's leading '/' never yields an empty
    // root level. Example: "/a/b" tries "/a" and then "/a/b"; "a/b" tries "a" and then "a/b".
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string level = WxToLatin1(slash == wxString::npos ? folder : folder.Left(slash));
        if (!IsFolder(Latin1ToWx(level))) {
            if (beforeMaking)
                beforeMaking(level);
            // mkdir's mode 0777 is narrowed by the process umask.
            const int failure = ::mkdir(level.c_str(), 0777) == 0 ? 0 : errno;
            if (failure == 0) {
                made.push_back(level);
            } else if (failure == EEXIST && IsFolder(Latin1ToWx(level))) {
                // Made meanwhile by another (a run into the same or a sibling folder), as
                // "mkdir -p" takes it; it is not one of the levels this call removes again.
            } else {
                // EEXIST with no folder there means that a file or a dangling link blocks the
                // level; NoFolderReason tells which.
                const wxString reason = failure == EEXIST ? NoFolderReason(level) : Latin1ToWx(std::strerror(failure));
                error = "Could not create the folder \"" + Latin1ToWx(TextUtils::OneLine(level)) + "\": " + reason;
                // Only the levels this call made are removed, innermost first, because rmdir
                // removes only empty folders.
                for (auto it = made.rbegin(); it != made.rend(); ++it)
                    ::rmdir(it->c_str());
                return false;
            }
        }
        // The pass with no further '/' has taken the whole folder, which ends the walk.
        if (slash == wxString::npos)
            break;
    }
    return true;
}

bool MakeDirectories(const wxString& folder)
{
    wxString ignored;
    return MakeDirectories(folder, ignored);
}

long FileNameLimit(const wxString& folder)
{
    const wxString expanded = ExpandPercentVariables(folder);
    wxString existing = expanded;
    // Each turn drops the last level (a trailing '/' first), so the walk ends within the
    // path's length.
    while (!existing.empty() && !IsFolder(existing))
        existing = BeforeLastSlash(existing);
    // When no level exists, the limit is asked of the root for an absolute path and of the current
    // folder otherwise.
    if (existing.empty())
        existing = expanded.StartsWith("/") ? "/" : ".";
    const long limit = ::pathconf(WxToLatin1(existing).c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on error or when no limit applies; both fall back to 255.
    return limit > 0 ? limit : kDefaultFileNameLimit;
}

wxString SafeFileNameComponent(const wxString& name)
{
    wxString safe = name;
    bool bDotsOnly = true;
    for (auto it = safe.begin(); it != safe.end(); ++it) {
        const wxUniChar::value_type c = (*it).GetValue();
        if (c == '/' || c == '\\' || CharFuncs::IsControl(c))
            *it = '_';
        // The test reads each character before any '_' replaces it. An empty name counts as dots
        // alone, but Replace then has nothing to change. Example: "..." gives "___" and "a/b"
        // gives "a_b".
        bDotsOnly = bDotsOnly && c == '.';
    }
    if (bDotsOnly)
        safe.Replace(".", "_");
    return safe;
}

wxString GetConfigFilePath()
{
    wxString appData;
    // An unset or empty APPDATA falls back to a file in the current folder.
    if (!GetEnvironmentValue("APPDATA", appData) || appData.empty())
        return "./KuvoConfig.txt";
    return ExpandPathAndCreateFolders("%APPDATA%/Norvale/KuvoConfigurator/KuvoConfig.txt");
}

void AllFilenames::Clear()
{
    // Any later call leaves the lists as they are.
    if (mbCleared)
        return;
    mbCleared = true;
    mFirst.clear();
    mSecond.clear();
}

void AllFilenames::Add(const wxString& a, const wxString& b)
{
    mFirst.Add(b);
    mSecond.Add(a);
}
