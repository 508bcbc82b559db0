#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/StopSignals.h"
#include "framework/TextUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The folder's path as the system takes it; "" is the current folder.
std::string FolderBytes(const wxString& folder)
{
    return folder.empty() ? std::string(".") : WxToLatin1(folder);
}

// Whether a look-up's error says that no file stands at the path: nothing there, a folder on
// the way that is none, or a loop of symbolic links.
bool SaysNoFile(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

// The path of the name in the folder as a message shows it.
std::string PathInFolder(const std::string& folder, const char* name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// Whether the folder open at fd may be searched (its "." looked up in it). When it may not,
// found holds that failure alone, under no name: every name in it would fail the same way.
bool IsSearchable(int fd, const std::string& folder, RegularFiles& found)
{
    struct stat info;
    if (::fstatat(fd, ".", &info, 0) == 0)
        return true;
    found = RegularFiles();
    found.mFailures.push_back({wxString(), SystemError("search the folder", folder)});
    return false;
}

// Looks the name up in the folder open at fd (a link followed) and adds it to found as a
// regular file, or as a name that could not be looked up; false when the folder itself
// could not be searched any more (IsSearchable), which ends the search.
bool LookUpInFolder(int fd, const std::string& folder, const char* name, RegularFiles& found)
{
    struct stat info;
    if (::fstatat(fd, name, &info, 0) == 0) {
        if (S_ISREG(info.st_mode))
            found.mNames.push_back(Latin1ToWx(name));
        return true;
    }
    // Relative to its folder a name never meets the path's limit: ENAMETOOLONG is a name
    // longer than the file system takes, which no file has.
    if (SaysNoFile(errno) || errno == ENAMETOOLONG)
        return true;
    const wxString reason = SystemError("look for", PathInFolder(folder, name));
    if (!IsSearchable(fd, folder, found))
        return false;
    found.mFailures.push_back({Latin1ToWx(name), reason});
    return true;
}

} // namespace

bool NamesOpenFile(const std::string& path, int fd)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

wxString SystemError(const char* what, const std::string& path)
{
    return wxString::Format("Could not %s \"%s\": %s", what, Latin1ToWx(TextUtils::OneLine(path)),
                            Latin1ToWx(std::strerror(errno)));
}

std::string ResolvedPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return std::filesystem::path(path).lexically_normal().string();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : resolved.string();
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

bool ListRegularFiles(const wxString& folder, const std::function<bool(const char* name)>& wanted,
                      RegularFiles& found)
{
    const std::string path = FolderBytes(folder);
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    RegularFiles listed;
    bool searching = IsSearchable(::dirfd(dir), path, listed), whole = true;
    while (searching) {
        errno = 0; // readdir tells a failure from the listing's end only by it
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            whole = errno == 0;
            break;
        }
        if (wanted && !wanted(entry->d_name))
            continue;
        if (entry->d_type == DT_REG)
            listed.mNames.push_back(Latin1ToWx(entry->d_name));
        else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            searching = LookUpInFolder(::dirfd(dir), path, entry->d_name, listed);
    }
    ::closedir(dir);
    if (whole)
        found = std::move(listed);
    return whole;
}

RegularFiles LookUpRegularFiles(const wxString& folder, const std::vector<std::string>& names)
{
    RegularFiles found;
    const std::string path = FolderBytes(folder);
    // O_PATH asks no read permission, and each name is then looked up relative to the
    // folder, however long the folder's path.
    const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (!SaysNoFile(errno))
            found.mFailures.push_back({wxString(), SystemError("open the folder", path)});
        return found;
    }
    if (IsSearchable(fd, path, found))
        for (const std::string& name : names)
            if (!LookUpInFolder(fd, path, name.c_str(), found))
                break;
    ::close(fd);
    return found;
}

std::vector<wxString> RegularFileNames(const wxString& folder,
                                       const std::function<bool(const char* name)>& wanted)
{
    RegularFiles found;
    ListRegularFiles(folder, wanted, found);
    return found.mNames;
}

void RemoveLeftoverTemporaryFiles(const wxString& folder)
{
    const std::string path = FolderBytes(folder);
    for (const wxString& name : RegularFileNames(folder, IsTemporaryFileName)) {
        // Never through a link: only a file of the program's own is its temporary file, and
        // only one that no writer holds is left over. Either access lets it be locked: a file
        // that the user may write but not read (a write-only target's) is opened for writing.
        const std::string file = path + "/" + WxToLatin1(name);
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(file.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == EACCES)
            fd = ::open(file.c_str(), O_WRONLY | flags);
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            NamesOpenFile(file, fd))
            ::unlink(file.c_str());
        ::close(fd);
    }
}

FileDeletion DeleteRegularFile(const wxString& path, wxString& error)
{
    const std::string bytesPath = WxToLatin1(path);
    struct stat info;
    if (::stat(bytesPath.c_str(), &info) != 0) {
        if (SaysNoFile(errno))
            return FileDeletion::Absent;
        error = SystemError("look for", bytesPath);
        return FileDeletion::Failed;
    }
    if (S_ISDIR(info.st_mode))
        return FileDeletion::Absent;
    // As rm asks before it removes a write-protected file, a file that the user made
    // read-only stays (a link goes: its target is not the file at the path).
    if (::lstat(bytesPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(bytesPath.c_str(), W_OK) != 0 &&
        errno == EACCES) {
        error = wxString::Format("Could not delete \"%s\": it is write-protected",
                                 Latin1ToWx(TextUtils::OneLine(bytesPath)));
        return FileDeletion::Failed;
    }
    if (::unlink(bytesPath.c_str()) == 0)
        return FileDeletion::Deleted;
    error = SystemError("delete", bytesPath);
    return FileDeletion::Failed;
}

namespace {

const char kAccessAcl[] = "system.posix_acl_access";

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

// What stands at a target before it is written.
struct Standing
{
    enum Kind { kNothing, kFile, kLink, kOther } mKind = kNothing;
    struct stat mInfo = {};
    bool mbAcl = false; // a regular file's own ACL, as its extended attribute holds it
    std::string mAcl;
};

Standing LookAt(const std::string& path)
{
    Standing standing;
    if (::lstat(path.c_str(), &standing.mInfo) != 0)
        return standing;
    standing.mKind = S_ISREG(standing.mInfo.st_mode)   ? Standing::kFile
                     : S_ISLNK(standing.mInfo.st_mode) ? Standing::kLink
                                                       : Standing::kOther;
    if (standing.mKind == Standing::kFile)
        for (int tries = 0; tries < 3 && !standing.mbAcl; ++tries) {
            const ssize_t size = ::lgetxattr(path.c_str(), kAccessAcl, nullptr, 0);
            if (size < 0)
                break; // none, or a file system without ACLs
            standing.mAcl.resize(static_cast<size_t>(size));
            const ssize_t got = ::lgetxattr(path.c_str(), kAccessAcl, standing.mAcl.data(), standing.mAcl.size());
            standing.mbAcl = got == size; // else it changed meanwhile: again
        }
    return standing;
}

// Gives a file written in place of a regular one that file's owner (where the user may set
// it: the superuser), group (one of the user's), ACL and mode, set-ID bits included (where
// the user may set them). After the bytes, which clear those bits when a user writes them;
// the owner before the mode, whose change clears them too.
void KeepAccess(int fd, const Standing& kept)
{
    if (::fchown(fd, kept.mInfo.st_uid, kept.mInfo.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), kept.mInfo.st_gid) != 0) {
        // A group the user is no member of: the file keeps the user's own.
    }
    // A file made in a folder with a default ACL has one of its own already.
    if (kept.mbAcl ? ::fsetxattr(fd, kAccessAcl, kept.mAcl.data(), kept.mAcl.size(), 0) != 0
                   : ::fremovexattr(fd, kAccessAcl) != 0) {
        // No ACLs on this file system: the mode says it all.
    }
    ::fchmod(fd, kept.mInfo.st_mode & 07777);
}

// A temporary file beside a target, removed with the object unless it was renamed. A writer
// holds a lock (flock) on its file from the start, which tells the removal of leftovers that
// the file is live (RemoveLeftoverTemporaryFiles).
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(TemporaryFile&& other) noexcept
        : mPath(std::move(other.mPath)), mHeld(std::exchange(other.mHeld, -1)),
          mbPresent(std::exchange(other.mbPresent, false))
    {
    }
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile()
    {
        if (mbPresent) {
            ::unlink(mPath.c_str());
            ForgetTemporaryFile(mPath);
        }
        if (mHeld >= 0)
            ::close(mHeld);
    }

    const std::string& Path() const { return mPath; }
    void Renamed() { mbPresent = false; }

    // Writes the bytes to a new temporary file beside target, which the file is to become; a
    // stop signal's line names told as the file being written ("" for none). A file that
    // replaces a regular one gets its access (kept); any other gets what a new file gets
    // there, as open's O_CREAT gives it.
    bool Write(const std::string& target, const std::string& told, const std::string& bytes, const Standing* kept,
               wxString& error)
    {
        const int fd = CreateHeld(target, told, kept ? 0600 : 0666);
        if (fd < 0) {
            error = SystemError("create a temporary file for", target);
            return false;
        }
        const bool written = WriteAll(fd, bytes);
        if (written && kept)
            KeepAccess(fd, *kept);
        // The lock stays on a second descriptor: the close tells a write that failed late
        // (a network file system reports it there).
        mHeld = written ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        if (::close(fd) != 0 || !written || mHeld < 0) {
            error = SystemError("write", target);
            return false;
        }
        return true;
    }

    // A symbolic link holding text, beside target.
    bool Link(const std::string& target, const std::string& text)
    {
        mbPresent = CreateTemporaryLink(target, text, mPath);
        return mbPresent;
    }

private:

    // Creates the file and locks it. A removal of leftovers that takes the file first (it
    // holds the lock, or has removed the file already) removes it: then another one.
    int CreateHeld(const std::string& target, const std::string& told, mode_t mode)
    {
        for (int tries = 0; tries < 100; ++tries) {
            const int fd = CreateTemporaryFile(target, told, mode, mPath);
            if (fd < 0)
                return -1;
            // A file system that keeps no locks (ENOLCK, EOPNOTSUPP) gets the file unheld.
            const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (!taken && NamesOpenFile(mPath, fd)) {
                mbPresent = true;
                return fd;
            }
            ForgetTemporaryFile(mPath); // the removal's, not this writer's, to remove
            ::close(fd);
        }
        errno = EAGAIN;
        return -1;
    }

    std::string mPath;
    int mHeld = -1;
    bool mbPresent = false;
};

// A file of WriteFilesWhole on its way: its temporary file, and what gives its target back.
struct PendingFile
{
    std::string mTarget;
    Standing mStanding;
    TemporaryFile mTemp;
    TemporaryFile mRestore; // a copy of the file, or the link, that stood at the target
};

// Makes the temporary file or link that holds what stands at the target, to rename over it
// should a later rename fail; none where nothing stands.
bool KeepStanding(PendingFile& file, wxString& error)
{
    switch (file.mStanding.mKind) {
    case Standing::kNothing:
        return true;
    case Standing::kFile: {
        std::string old;
        if (ReadFileBytes(Latin1ToWx(file.mTarget), old))
            return file.mRestore.Write(file.mTarget, "", old, &file.mStanding, error);
        break;
    }
    case Standing::kLink: {
        std::string text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(file.mTarget.c_str(), text.data(), text.size());
        if (length >= static_cast<ssize_t>(text.size()))
            errno = ENAMETOOLONG;
        else if (length >= 0 && file.mRestore.Link(file.mTarget, text.substr(0, static_cast<size_t>(length))))
            return true;
        break;
    }
    case Standing::kOther:
        errno = S_ISDIR(file.mStanding.mInfo.st_mode) ? EISDIR : ENOTSUP;
        break;
    }
    error = SystemError("keep the old contents of", file.mTarget);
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
    pending.reserve(files.size());
    for (const FileToWrite& file : files) {
        PendingFile& next = pending.emplace_back();
        next.mTarget = WxToLatin1(file.mPath);
        next.mStanding = LookAt(next.mTarget);
        const bool regular = next.mStanding.mKind == Standing::kFile;
        // What an ordinary open for writing would refuse is not replaced either; a link is
        // replaced by a file of its own, whatever its target.
        if (regular && ::access(next.mTarget.c_str(), W_OK) != 0) {
            error = SystemError("open for writing", next.mTarget);
            return false;
        }
        if (!next.mTemp.Write(next.mTarget, next.mTarget, file.mBytes, regular ? &next.mStanding : nullptr, error))
            return false;
    }
    // What stands at the targets, to give back should a later rename fail; the last target's
    // rename is the last step, so it needs nothing kept.
    for (size_t i = 0; i + 1 < pending.size(); ++i)
        if (!KeepStanding(pending[i], error))
            return false;

    std::vector<TemporaryRename> renames;
    for (const PendingFile& file : pending)
        renames.push_back({file.mTemp.Path(), file.mTarget, file.mRestore.Path()});
    std::vector<size_t> unrestored;
    const size_t failed = RenameTemporaryFiles(renames, unrestored);
    for (size_t i = 0; i < failed; ++i)
        pending[i].mTemp.Renamed();
    if (failed == pending.size()) {
        error.clear();
        return true;
    }
    error = SystemError("replace", pending[failed].mTarget);
    for (size_t i = 0; i < failed; ++i) {
        if (std::find(unrestored.begin(), unrestored.end(), i) == unrestored.end())
            pending[i].mRestore.Renamed(); // back at its target
        else
            error += wxString::Format("; \"%s\" could not be given its old contents back",
                                      Latin1ToWx(TextUtils::OneLine(pending[i].mTarget)));
    }
    return false;
}
