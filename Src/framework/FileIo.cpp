#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

std::vector<wxString> RegularFileNames(const wxString& folder)
{
    std::vector<wxString> names;
    const std::string path = folder.empty() ? std::string(".") : WxToLatin1(folder);
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        if (::stat((path + "/" + entry->d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(Latin1ToWx(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

FileDeletion DeleteRegularFile(const wxString& path, wxString& error)
{
    const std::string bytesPath = WxToLatin1(path);
    struct stat info;
    if (::stat(bytesPath.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return FileDeletion::Absent;
    if (::unlink(bytesPath.c_str()) == 0)
        return FileDeletion::Deleted;
    const wxString reason = Latin1ToWx(std::strerror(errno));
    error = wxString::Format("Could not delete \"%s\": %s", Latin1ToWx(TextUtils::OneLine(bytesPath)), reason);
    return FileDeletion::Failed;
}

namespace {

wxString SystemError(const char* what, const std::string& path)
{
    const wxString reason = Latin1ToWx(std::strerror(errno));
    return wxString::Format("Could not %s \"%s\": %s", what, Latin1ToWx(TextUtils::OneLine(path)), reason);
}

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

// The permissions a new file gets.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A short name of the program's own beside target, so that a target whose name is near the
// file system's limit still gets a temporary file.
std::string TemporaryPattern(const std::string& target)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + ".tamsel-XXXXXX";
}

// Writes the bytes to a new temporary file beside target, with the mode; its name goes to
// temp. On failure nothing is left behind.
bool WriteTemporary(const std::string& target, const std::string& bytes, mode_t mode,
                    std::string& temp, wxString& error)
{
    temp = TemporaryPattern(target);
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        error = SystemError("create a temporary file for", target);
        return false;
    }
    // mkstemp creates the file private to its owner.
    ::fchmod(fd, mode);

    const bool written = WriteAll(fd, bytes);
    if (!written || ::close(fd) != 0) {
        error = SystemError("write", target);
        if (!written)
            ::close(fd);
        ::unlink(temp.c_str());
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
    mode_t mOldMode = 0;
};

// Gives a replaced target its old bytes back, or removes it when it did not exist.
bool Restore(const PendingFile& file)
{
    if (!file.mbExisted)
        return ::unlink(file.mTarget.c_str()) == 0;
    std::string temp;
    wxString ignored;
    if (!WriteTemporary(file.mTarget, file.mOld, file.mOldMode, temp, ignored))
        return false;
    if (std::rename(temp.c_str(), file.mTarget.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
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
            ::unlink(pending[i].mTemp.c_str());
    };
    for (const FileToWrite& file : files) {
        PendingFile next;
        next.mTarget = WxToLatin1(file.mPath);
        if (!WriteTemporary(next.mTarget, file.mBytes, NewFileMode(), next.mTemp, error)) {
            removeTemps(0);
            return false;
        }
        pending.push_back(std::move(next));
    }
    // What the targets hold, to give back should a later rename fail; the last target's
    // rename is the last step, so it needs nothing kept.
    for (size_t i = 0; i + 1 < pending.size(); ++i) {
        PendingFile& file = pending[i];
        struct stat info;
        file.mbExisted = ::stat(file.mTarget.c_str(), &info) == 0;
        if (file.mbExisted)
            file.mOldMode = info.st_mode & 07777;
        if (file.mbExisted && !ReadFileBytes(Latin1ToWx(file.mTarget), file.mOld)) {
            error = SystemError("keep the old contents of", file.mTarget);
            removeTemps(0);
            return false;
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (std::rename(pending[i].mTemp.c_str(), pending[i].mTarget.c_str()) == 0)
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
