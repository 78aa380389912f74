/*
 * Looks up a named data file in a fixed list of directories and returns the first match as a
 * normalised absolute path, or an empty string when no directory has it.
 */
#include "shell/data_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path programDataDirectory() {
    std::error_code error;
    // Reads the running executable's path; on failure an empty path comes back, which findDataFile
    // skips. Otherwise /opt/kv/bin/kv42 gives /opt/kv/data.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path().parent_path() / "data";
}

}  // namespace

std::string findDataFile(const std::string& name) {
    const fs::path directories[] = {".", "data", programDataDirectory(),
                                    fs::path(KV42_SOURCE_DIR) / "data"};
    for (const fs::path& dir : directories) {
        if (dir.empty()) continue;
        std::error_code error;
        fs::path candidate = dir / name;
        if (fs::is_regular_file(candidate, error)) return fs::absolute(candidate, error).lexically_normal().string();
    }
    return {};
}
