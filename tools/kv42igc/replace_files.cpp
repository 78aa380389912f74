#include "replace_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failure(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

// A target that is there must be a file that a rename can replace; checked
// before the first rename so that one target is not replaced without the other.
std::string checkTarget(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return "cannot write " + path + ": not a file";
    return "";
}

}  // namespace

PendingFile::PendingFile(std::string target) : target_(std::move(target)) {
    error_ = checkTarget(target_);
    if (!error_.empty()) return;
    temporary_ = target_ + ".XXXXXX";
    fd_ = mkstemp(temporary_.data());
    if (fd_ < 0) {
        error_ = failure(target_, errno);
        temporary_.clear();
        return;
    }
    // mkstemp makes the file private; an output file gets the usual mode.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
}

PendingFile::~PendingFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void PendingFile::write(std::string_view text) {
    while (error_.empty() && !text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = failure(target_, n < 0 ? errno : EIO);
            break;
        }
        text.remove_prefix(size_t(n));
    }
}

std::string commitFiles(const std::vector<PendingFile*>& files) {
    for (PendingFile* f : files)
        if (!f->error_.empty()) return f->error_;
    for (PendingFile* f : files) {
        const int fd = f->fd_;
        f->fd_ = -1;
        if (close(fd) != 0) return f->error_ = failure(f->target_, errno);
    }
    for (PendingFile* f : files) {
        const std::string error = checkTarget(f->target_);
        if (!error.empty()) return error;
    }
    for (PendingFile* f : files) {
        if (std::rename(f->temporary_.c_str(), f->target_.c_str()) != 0) return failure(f->target_, errno);
        f->committed_ = true;
    }
    return "";
}
