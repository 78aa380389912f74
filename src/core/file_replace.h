#pragma once
// Writing an output file as a whole or not at all.
#include <string>
#include <string_view>

// The data go to a temporary file beside the target, are flushed to the
// disk, and replace the target only when every write succeeded; otherwise
// the target stays as it was, the temporary file is removed and error says
// why. A new file gets the usual permissions, a replaced one keeps its own.
bool replaceFile(const std::string& path, std::string_view data, std::string* error);
