#pragma once
// The declared task of the flight for its replay: the site file and the
// replay script with the lines that load it and set the task put in front
// of the flight.
#include <string>
#include <vector>

struct DeclaredTaskFiles {
    bool ok = false;
    std::string ndbText;
    std::string scriptText;             // the whole replay script, task included
    std::string summary;                // "task of N points"
    std::vector<std::string> messages;  // what was assumed, or why there is no task
};

DeclaredTaskFiles declaredTaskFiles(const std::string& igcText, const std::string& ndbName,
                                    const std::string& replayScript);
