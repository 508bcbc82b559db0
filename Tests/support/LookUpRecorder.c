// Preloaded into the built program (LD_PRELOAD) by the tests that watch how a run looks up
// paths in its work folder (LookUpRecorder.h). Each look-up of a path under the folder that
// TAMSEL_LOOKUP_FOLDER names (stat, lstat, fstatat, statx, access, faccessat, open and openat
// without O_CREAT, opendir, fopen for reading) is appended to the file TAMSEL_LOOKUP_LOG as a
// line "CALL ERRNO PATH", ERRNO 0 when it succeeded and the path absolute (an *at call's folder
// read from /proc/self/fd). Two faults it can add: every look-up of a path whose last
// component is TAMSEL_LOOKUP_EIO fails with EIO, and opendir of the folder TAMSEL_LOOKUP_UNLISTED
// fails with EACCES, as for a folder that the user may search but not read.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// The function of that name in the libraries after this one.
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

enum { kPathRoom = 2 * PATH_MAX + 2 }; // a folder near PATH_MAX and a name beyond it

// The variable's value without a trailing '/', or null when it is unset or empty.
static const char* Setting(const char* name, char* room, size_t size)
{
    const char* value = getenv(name);
    if (!value || !*value)
        return NULL;
    snprintf(room, size, "%s", value);
    const size_t length = strlen(room);
    if (length > 1 && room[length - 1] == '/')
        room[length - 1] = '\0';
    return room;
}

// The path as an absolute one; false when its folder cannot be told.
static int Absolute(int dirfd, const char* path, char* out)
{
    if (path[0] == '/') {
        snprintf(out, kPathRoom, "%s", path);
        return 1;
    }
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length < 0)
            return 0;
        base[length] = '\0';
    }
    snprintf(out, kPathRoom, "%s/%s", base, path);
    return 1;
}

static int IsUnder(const char* path, const char* folder)
{
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// Whether the path is the folder itself, with or without a trailing '/'.
static int IsFolder(const char* path, const char* folder)
{
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && (path[length] == '\0' || strcmp(path + length, "/") == 0);
}

static int IsFaulty(const char* path)
{
    const char* name = getenv("TAMSEL_LOOKUP_EIO");
    const char* last = strrchr(path, '/');
    return name && *name && strcmp(last ? last + 1 : path, name) == 0;
}

static void Record(const char* call, int error, const char* path)
{
    char room[kPathRoom];
    const char* folder = Setting("TAMSEL_LOOKUP_FOLDER", room, sizeof room);
    const char* log = getenv("TAMSEL_LOOKUP_LOG");
    if (!folder || !log || !IsUnder(path, folder))
        return;
    const int fd = REAL(open)(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    char line[kPathRoom + 64];
    const int length = snprintf(line, sizeof line, "%s %d %s\n", call, error, path);
    if (length > 0 && write(fd, line, (size_t)length) < 0) {
        // Nothing to tell it to: the test finds the line missing.
    }
    close(fd);
}

// Runs a look-up of path (relative to dirfd) as the real call does it, or fails it with EIO
// when it is the faulty name, and records it; errno stays as the call left it.
#define LOOK_UP(call, dirfd, path, type, failed, realCall)                                                 \
    do {                                                                                                   \
        char absolute[kPathRoom];                                                                          \
        const int known = (path) && Absolute((dirfd), (path), absolute);                                   \
        type result;                                                                                       \
        if (known && IsFaulty(absolute)) {                                                                 \
            result = (failed);                                                                             \
            errno = EIO;                                                                                   \
        } else {                                                                                           \
            result = (realCall);                                                                           \
        }                                                                                                  \
        const int left = errno;                                                                            \
        if (known)                                                                                         \
            Record((call), result == (failed) ? left : 0, absolute);                                       \
        errno = left;                                                                                      \
        return result;                                                                                     \
    } while (0)

int stat(const char* path, struct stat* info)
{
    LOOK_UP("stat", AT_FDCWD, path, int, -1, REAL(stat)(path, info));
}

int stat64(const char* path, struct stat64* info)
{
    LOOK_UP("stat", AT_FDCWD, path, int, -1, REAL(stat64)(path, info));
}

int lstat(const char* path, struct stat* info)
{
    LOOK_UP("lstat", AT_FDCWD, path, int, -1, REAL(lstat)(path, info));
}

int lstat64(const char* path, struct stat64* info)
{
    LOOK_UP("lstat", AT_FDCWD, path, int, -1, REAL(lstat64)(path, info));
}

int fstatat(int dirfd, const char* path, struct stat* info, int flags)
{
    LOOK_UP("fstatat", dirfd, path, int, -1, REAL(fstatat)(dirfd, path, info, flags));
}

int fstatat64(int dirfd, const char* path, struct stat64* info, int flags)
{
    LOOK_UP("fstatat", dirfd, path, int, -1, REAL(fstatat64)(dirfd, path, info, flags));
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* info)
{
    LOOK_UP("statx", dirfd, path, int, -1, REAL(statx)(dirfd, path, flags, mask, info));
}

int access(const char* path, int mode)
{
    LOOK_UP("access", AT_FDCWD, path, int, -1, REAL(access)(path, mode));
}

int faccessat(int dirfd, const char* path, int mode, int flags)
{
    LOOK_UP("faccessat", dirfd, path, int, -1, REAL(faccessat)(dirfd, path, mode, flags));
}

// A creating open makes a file rather than look one up: it is neither recorded nor failed.
static int IsCreation(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// The mode that a creating open takes as its third argument; 0 for any other open.
#define CREATION_MODE(flags, mode)                                                                         \
    mode_t mode = 0;                                                                                       \
    if (IsCreation(flags)) {                                                                               \
        va_list arguments;                                                                                 \
        va_start(arguments, flags);                                                                        \
        mode = (mode_t)va_arg(arguments, int);                                                             \
        va_end(arguments);                                                                                 \
    }

// Every open goes through its real *at form, which does the same.
static int Open(const char* call, int dirfd, const char* path, int flags, mode_t mode, __typeof__(&openat) real)
{
    if (IsCreation(flags))
        return real(dirfd, path, flags, mode);
    LOOK_UP(call, dirfd, path, int, -1, real(dirfd, path, flags, mode));
}

int open(const char* path, int flags, ...)
{
    CREATION_MODE(flags, mode);
    return Open("open", AT_FDCWD, path, flags, mode, REAL(openat));
}

int open64(const char* path, int flags, ...)
{
    CREATION_MODE(flags, mode);
    return Open("open", AT_FDCWD, path, flags, mode, REAL(openat64));
}

int openat(int dirfd, const char* path, int flags, ...)
{
    CREATION_MODE(flags, mode);
    return Open("openat", dirfd, path, flags, mode, REAL(openat));
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    CREATION_MODE(flags, mode);
    return Open("openat", dirfd, path, flags, mode, REAL(openat64));
}

static DIR* OpenListing(const char* path)
{
    char room[kPathRoom], absolute[kPathRoom];
    const char* unlisted = Setting("TAMSEL_LOOKUP_UNLISTED", room, sizeof room);
    if (unlisted && Absolute(AT_FDCWD, path, absolute) && IsFolder(absolute, unlisted)) {
        errno = EACCES;
        return NULL;
    }
    return REAL(opendir)(path);
}

DIR* opendir(const char* path)
{
    LOOK_UP("opendir", AT_FDCWD, path, DIR*, NULL, OpenListing(path));
}

// fopen for writing creates: only a read is a look-up.
static int IsReading(const char* mode)
{
    return mode[0] == 'r' && !strchr(mode, '+');
}

FILE* fopen(const char* path, const char* mode)
{
    if (!IsReading(mode))
        return REAL(fopen)(path, mode);
    LOOK_UP("fopen", AT_FDCWD, path, FILE*, NULL, REAL(fopen)(path, mode));
}

FILE* fopen64(const char* path, const char* mode)
{
    if (!IsReading(mode))
        return REAL(fopen64)(path, mode);
    LOOK_UP("fopen", AT_FDCWD, path, FILE*, NULL, REAL(fopen64)(path, mode));
}
