#pragma once
// Files named by users and scripts. Only regular files are read or written:
// opening a FIFO blocks until another program opens its other end, a device
// such as /dev/zero never ends, and a directory opens but reads nothing.
// Whole files (dumps, pictures) are written beside their target and renamed
// over it once complete, so a failed write leaves the old file as it was.
#include <sys/types.h>

#include <cstdio>
#include <string>

// Opens a regular file without ever blocking: mode "r"/"rb" reads, "w"/"wb"
// creates or truncates, "a"/"ab" appends. On failure returns nullptr and
// sets why to the reason ("not a regular file", or the system's text).
// A file for writing is truncated only after it has been found regular.
FILE* openRegularFile(const char* name, const char* mode, std::string* why = nullptr);

// Identity of a file on disk (device and inode), so that two names of one
// file compare equal.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
    bool operator==(const FileIdentity& o) const {
        return valid && o.valid && device == o.device && inode == o.inode;
    }
};
FileIdentity identityOf(const char* name);  // invalid when the file does not exist
FileIdentity identityOf(FILE* file);

// A whole file written through a temporary file in the target's folder.
// Every write goes to the temporary; commit() flushes, checks and renames it
// over the target; without a successful commit the target is untouched and
// the temporary is removed.
class ReplacingFile {
public:
    explicit ReplacingFile(const char* target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to; nullptr when the temporary could not be made
    // (error() says why).
    FILE* stream() const { return file_; }
    // Returns true when every write reached the disk and the target was
    // replaced; otherwise false with error() set.
    bool commit();
    const std::string& error() const { return error_; }

private:
    void abandon();
    std::string target_;
    std::string temporary_;
    FILE* file_ = nullptr;
    std::string error_;
};
