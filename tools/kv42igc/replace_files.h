#pragma once
// Writes output files so that a failure loses nothing: each text goes to a
// temporary file beside its target, every write is checked, and only when
// all are complete are they renamed over the targets. On failure the targets
// keep their previous contents and no temporary file is left behind.
#include <string>
#include <string_view>
#include <vector>

struct FileText {
    std::string path;
    std::string_view text;
};

// Empty on success, else what failed ("cannot write NAME: reason").
std::string replaceFiles(const std::vector<FileText>& files);
