#pragma once
// Finding the files the demonstration reads beside the program: the
// demonstration scripts and their data in the source tree's data/, the
// compiled help files in the build tree's data/.
#include <string>

// The first existing "DIR/name" over the working directory, its data/, the
// data/ beside the program's bin/ directory and the source tree's data/;
// empty when none exists.
std::string findDataFile(const std::string& name);
