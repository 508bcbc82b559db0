#include "framework/FileIo.h"
#include "framework/Latin1.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

wxString SystemError(const char* what, const std::string& path)
{
    return wxString::Format("Could not %s \"%s\": %s", what, Latin1ToWx(path),
                            Latin1ToWx(std::strerror(errno)));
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

} // namespace

bool WriteFileWhole(const wxString& path, const std::string& bytes, wxString& error)
{
    const std::string target = WxToLatin1(path);
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        error = SystemError("create a temporary file for", target);
        return false;
    }
    // mkstemp creates the file private to its owner; give it the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    if (!WriteAll(fd, bytes)) {
        error = SystemError("write", target);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = SystemError("write", target);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        error = SystemError("replace", target);
        ::unlink(temp.c_str());
        return false;
    }
    error.clear();
    return true;
}
