/*
 * Opens and replaces user-named files while refusing anything but regular files. openRegularFile
 * opens non-blocking, checks the type with fstat on the open descriptor, restores blocking mode
 * and only then truncates. ReplacingFile writes to a temporary beside the resolved target, and
 * commit syncs it and renames it over the target. abandon, also run by the destructor, deletes any
 * temporary that is left.
 */
#include "core/regular_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

void setWhy(std::string* why, const char* text) {
    if (why) *why = text;
}

// Only the first mode character counts: 'w' and 'a' create, and any other character opens
// read-only. O_TRUNC is left out, so nothing is truncated before the type check.
int openFlags(char kind) {
    switch (kind) {
    case 'w': return O_WRONLY | O_CREAT;
    case 'a': return O_WRONLY | O_CREAT | O_APPEND;
    default: return O_RDONLY;
    }
}

// The permissions a newly created file gets: 0666 less the process's mask.
mode_t newFileMode() {
    // The mask can only be read by setting it, so it is set to 0 and put straight back; a mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FILE* openRegularFile(const char* name, const char* mode, std::string* why) {
    if (!name || !*name || !mode) {
        setWhy(why, std::strerror(ENOENT));
        errno = ENOENT;
        return nullptr;
    }
    const char kind = mode[0];
    // Non-blocking, so that a FIFO without a writer (or reader) cannot hang
    // the open; the flag is cleared again once the file is known regular.
    const int fd = ::open(name, openFlags(kind) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        const int error = errno == ENXIO ? EINVAL : errno;  // a FIFO nobody reads
        setWhy(why, error == EINVAL ? "not a regular file" : std::strerror(error));
        errno = error;
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        setWhy(why, "not a regular file");
        errno = EINVAL;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (kind == 'w' && ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        setWhy(why, std::strerror(error));
        errno = error;
        return nullptr;
    }
    FILE* file = fdopen(fd, mode);
    if (!file) {
        const int error = errno;
        ::close(fd);
        setWhy(why, std::strerror(error));
        errno = error;
    }
    return file;
}

FileIdentity identityOf(const char* name) {
    struct stat info;
    if (!name || stat(name, &info) != 0) return FileIdentity{};
    return FileIdentity{info.st_dev, info.st_ino, true};
}

FileIdentity identityOf(FILE* file) {
    struct stat info;
    if (!file || fstat(fileno(file), &info) != 0) return FileIdentity{};
    return FileIdentity{info.st_dev, info.st_ino, true};
}

ReplacingFile::ReplacingFile(const char* target) {
    if (!target || !*target) {
        error_ = std::strerror(ENOENT);
        return;
    }
    target_ = target;
    struct stat info;
    mode_t mode = newFileMode();
    if (stat(target, &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            error_ = "not a regular file";
            return;
        }
        mode = info.st_mode & 07777;
        // A symbolic link stays a link: the file it names is replaced.
        char resolved[PATH_MAX];
        if (realpath(target, resolved)) target_ = resolved;
    }
    temporary_ = target_ + ".XXXXXX";
    const int fd = mkstemp(temporary_.data());
    if (fd < 0) {
        error_ = std::strerror(errno);
        temporary_.clear();
        return;
    }
    // mkstemp creates the file with mode 0600; this gives it the intended permissions instead.
    fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        error_ = std::strerror(errno);
        ::close(fd);
        abandon();
    }
}

ReplacingFile::~ReplacingFile() { abandon(); }

// Clearing file_ and temporary_ makes repeated calls harmless, so the destructor's call after a
// failed commit does nothing.
void ReplacingFile::abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool ReplacingFile::commit() {
    if (!file_) {
        // A second commit, after success or failure, returns false; an earlier error is kept in
        // preference to this text.
        if (error_.empty()) error_ = "already written";
        return false;
    }
    bool ok = true;
    int error = 0;
    // Cleared so that a failure which leaves errno alone yields 0, which is reported as EIO below.
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) || fsync(fileno(file_)) != 0) {
        ok = false;
        error = errno;
    }
    // Closed even after a failed flush, to free the descriptor; its error counts only if nothing
    // failed before.
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    file_ = nullptr;
    if (ok && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        error_ = std::strerror(error ? error : EIO);
        abandon();
        return false;
    }
    // Forgetting the name stops abandon from unlinking it, since after the rename it names the
    // target.
    temporary_.clear();
    return true;
}
