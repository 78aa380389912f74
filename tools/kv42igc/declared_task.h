#pragma once
// The declared task of the flight for its replay: the site file and the
// lines that load it and set the task, which the replay script runs before
// the flight.
#include <string>
#include <vector>

struct DeclaredTaskFiles {
    bool ok = false;
    std::string ndbText;
    std::string scriptLines;            // "L" and the task lines
    std::string summary;                // "task of N points"
    std::vector<std::string> messages;  // what was assumed, or why there is no task
};

DeclaredTaskFiles declaredTaskFiles(const std::string& igcText, const std::string& ndbName);
