/*
 * Writes the data to a unique temporary file beside the target, syncs it and renames it over the
 * target, so the target is either untouched or wholly new; on failure the temporary file is
 * unlinked and error carries the strerror text of the failing step.
 */
#include "core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

mode_t permissionsFor(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    // The umask can only be read by setting it, so it is set and put straight back; a mask of 022
    // gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view data, std::string* error) {
    std::string pattern = path + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    int fd = mkstemp(name.data());
    if (fd < 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = fchmod(fd, permissionsFor(path)) == 0 && writeAll(fd, data) && fsync(fd) == 0;
    // Saved at once because close may overwrite errno; a close error replaces it only if every
    // step before had succeeded.
    int savedErrno = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(name.data(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(name.data());
        *error = "cannot write " + path + ": " + std::strerror(savedErrno);
    }
    return ok;
}
