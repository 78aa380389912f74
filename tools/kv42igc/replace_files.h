#pragma once
// Writes output files so that a failure loses nothing: each file is written
// under a temporary name beside its target, every write is checked, and
// only when all are complete are they renamed over their targets. On
// failure the targets keep their previous contents and no temporary file is
// left behind.
#include <string>
#include <string_view>
#include <vector>

class PendingFile {
public:
    explicit PendingFile(std::string target);
    ~PendingFile();  // removes the temporary file unless committed
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Appends; after the first failure nothing more is written.
    void write(std::string_view text);
    // "cannot write NAME: reason" after a failure, else empty.
    const std::string& error() const { return error_; }

private:
    friend std::string commitFiles(const std::vector<PendingFile*>& files);
    std::string target_, temporary_, error_;
    int fd_ = -1;
    bool committed_ = false;
};

// Closes the files and renames them over their targets, all or none (as far
// as a rename in one folder can fail). Empty on success, else what failed.
std::string commitFiles(const std::vector<PendingFile*>& files);
