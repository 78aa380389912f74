#include "replace_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failure(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

// Writes text to a new temporary file beside path; its name in *temp.
std::string writeTemporary(const std::string& path, std::string_view text, std::string* temp) {
    std::string name = path + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return failure(path, errno);
    *temp = name;
    // mkstemp makes the file private; an output file gets the usual mode.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            close(fd);
            return failure(path, error);
        }
        done += size_t(n);
    }
    if (close(fd) != 0) return failure(path, errno);
    return "";
}

// A target that is there must be a file that a rename can replace; checked
// before the first rename so that one target is not replaced without the other.
std::string checkTarget(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return "cannot write " + path + ": not a file";
    return "";
}

}  // namespace

std::string replaceFiles(const std::vector<FileText>& files) {
    std::vector<std::string> temps;
    std::string error;
    for (const FileText& f : files)
        if (error.empty()) error = checkTarget(f.path);
    for (const FileText& f : files) {
        if (!error.empty()) break;
        std::string temp;
        error = writeTemporary(f.path, f.text, &temp);
        if (!temp.empty()) temps.push_back(temp);
        if (!error.empty()) break;
    }
    for (size_t i = 0; error.empty() && i < files.size(); ++i)
        if (std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) error = failure(files[i].path, errno);
    if (!error.empty())
        for (const std::string& temp : temps) unlink(temp.c_str());
    return error;
}
