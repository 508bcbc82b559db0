#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/StopSignals.h"
#include "framework/TextUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kTemporaryPrefix[] = ".tamsel-";
const size_t kTemporaryLetters = 6; // mkstemp's "XXXXXX"

// The folder's path as the system takes it; "" is the current folder.
std::string FolderBytes(const wxString& folder)
{
    return folder.empty() ? std::string(".") : WxToLatin1(folder);
}

// Whether the name is one that the writes below give their temporary files: ".tamsel-" and
// the six letters and digits that mkstemp chose.
bool IsTemporaryFileName(const char* name)
{
    const size_t prefix = sizeof kTemporaryPrefix - 1;
    if (std::strncmp(name, kTemporaryPrefix, prefix) != 0 || std::strlen(name) != prefix + kTemporaryLetters)
        return false;
    for (const char* c = name + prefix; *c; ++c)
        if (!(('a' <= *c && *c <= 'z') || ('A' <= *c && *c <= 'Z') || ('0' <= *c && *c <= '9')))
            return false;
    return true;
}

} // namespace

wxString SystemError(const char* what, const std::string& path)
{
    return wxString::Format("Could not %s \"%s\": %s", what, Latin1ToWx(TextUtils::OneLine(path)),
                            Latin1ToWx(std::strerror(errno)));
}

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    bytes.clear();
    FILE* file = std::fopen(WxToLatin1(path).c_str(), "rb");
    if (!file)
        return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}

std::vector<wxString> RegularFileNames(const wxString& folder,
                                       const std::function<bool(const char* name)>& wanted)
{
    std::vector<wxString> names;
    const std::string path = FolderBytes(folder);
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (wanted && !wanted(entry->d_name))
            continue;
        struct stat info;
        if (::stat((path + "/" + entry->d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(Latin1ToWx(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

void RemoveLeftoverTemporaryFiles(const wxString& folder)
{
    const std::string path = FolderBytes(folder);
    for (const wxString& name : RegularFileNames(folder, IsTemporaryFileName)) {
        // Never through a link: only a file of the program's own is its temporary file.
        const std::string file = path + "/" + WxToLatin1(name);
        struct stat info;
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(file.c_str());
    }
}

FileDeletion DeleteRegularFile(const wxString& path, wxString& error)
{
    const std::string bytesPath = WxToLatin1(path);
    struct stat info;
    if (::stat(bytesPath.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return FileDeletion::Absent;
    if (::unlink(bytesPath.c_str()) == 0)
        return FileDeletion::Deleted;
    error = SystemError("delete", bytesPath);
    return FileDeletion::Failed;
}

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Who may do what with a file: the mode and group that a written file gets.
struct FileAccess
{
    mode_t mMode = 0;
    bool mbKeepGroup = false; // a file that existed: its group too, where the user may set it
    gid_t mGroup = 0;
};

// The permissions a new file gets.
FileAccess NewFileAccess()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    FileAccess access;
    access.mMode = 0666 & ~mask;
    return access;
}

// A short name of the program's own beside target, so that a target whose name is near the
// file system's limit still gets a temporary file.
std::string TemporaryPattern(const std::string& target)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + kTemporaryPrefix + std::string(kTemporaryLetters, 'X');
}

void RemoveTemporary(const std::string& temp)
{
    ::unlink(temp.c_str());
    ForgetTemporaryFile(temp);
}

// Writes the bytes to a new temporary file beside target, with the access; its name goes to
// temp. On failure nothing is left behind.
bool WriteTemporary(const std::string& target, const std::string& bytes, const FileAccess& access,
                    std::string& temp, wxString& error)
{
    temp = TemporaryPattern(target);
    const int fd = CreateTemporaryFile(temp, target);
    if (fd < 0) {
        error = SystemError("create a temporary file for", target);
        return false;
    }
    if (access.mbKeepGroup && ::fchown(fd, static_cast<uid_t>(-1), access.mGroup) != 0) {
        // A group the user is no member of: the file keeps the user's own.
    }
    // mkstemp creates the file private to its owner. The mode goes after the group, whose
    // change may clear the set-group-ID bit.
    ::fchmod(fd, access.mMode);

    const bool written = WriteAll(fd, bytes);
    if (!written || ::close(fd) != 0) {
        error = SystemError("write", target);
        if (!written)
            ::close(fd);
        RemoveTemporary(temp);
        return false;
    }
    return true;
}

// A file of WriteFilesWhole on its way: its temporary file and what its target held.
struct PendingFile
{
    std::string mTarget;
    std::string mTemp;
    bool mbExisted = false;
    std::string mOld;
    FileAccess mOldAccess;
};

// Gives a replaced target its old bytes back, or removes it when it did not exist.
bool Restore(const PendingFile& file)
{
    if (!file.mbExisted)
        return ::unlink(file.mTarget.c_str()) == 0;
    std::string temp;
    wxString ignored;
    if (!WriteTemporary(file.mTarget, file.mOld, file.mOldAccess, temp, ignored))
        return false;
    if (RenameTemporaryFile(temp, file.mTarget))
        return true;
    RemoveTemporary(temp);
    return false;
}

} // namespace

bool WriteFileWhole(const wxString& path, const std::string& bytes, wxString& error)
{
    return WriteFilesWhole({{path, bytes}}, error);
}

bool WriteFilesWhole(std::initializer_list<FileToWrite> files, wxString& error)
{
    std::vector<PendingFile> pending;
    const auto removeTemps = [&pending](size_t from) {
        for (size_t i = from; i < pending.size(); ++i)
            RemoveTemporary(pending[i].mTemp);
    };
    for (const FileToWrite& file : files) {
        PendingFile next;
        next.mTarget = WxToLatin1(file.mPath);
        struct stat info;
        next.mbExisted = ::stat(next.mTarget.c_str(), &info) == 0;
        next.mOldAccess = NewFileAccess();
        if (next.mbExisted && S_ISREG(info.st_mode)) {
            // What an ordinary open for writing would refuse is not replaced either.
            if (::access(next.mTarget.c_str(), W_OK) != 0) {
                error = SystemError("open for writing", next.mTarget);
                removeTemps(0);
                return false;
            }
            next.mOldAccess.mMode = info.st_mode & 07777;
            next.mOldAccess.mbKeepGroup = true;
            next.mOldAccess.mGroup = info.st_gid;
        }
        if (!WriteTemporary(next.mTarget, file.mBytes, next.mOldAccess, next.mTemp, error)) {
            removeTemps(0);
            return false;
        }
        pending.push_back(std::move(next));
    }
    // What the targets hold, to give back should a later rename fail; the last target's
    // rename is the last step, so it needs nothing kept.
    for (size_t i = 0; i + 1 < pending.size(); ++i) {
        PendingFile& file = pending[i];
        if (file.mbExisted && !ReadFileBytes(Latin1ToWx(file.mTarget), file.mOld)) {
            error = SystemError("keep the old contents of", file.mTarget);
            removeTemps(0);
            return false;
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (RenameTemporaryFile(pending[i].mTemp, pending[i].mTarget))
            continue;
        error = SystemError("replace", pending[i].mTarget);
        removeTemps(i);
        for (size_t j = 0; j < i; ++j)
            if (!Restore(pending[j]))
                error += wxString::Format("; \"%s\" could not be given its old contents back",
                                          Latin1ToWx(TextUtils::OneLine(pending[j].mTarget)));
        return false;
    }
    error.clear();
    return true;
}
