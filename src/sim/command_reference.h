#pragma once
// "--commands": prints the command reference and ends the program.
void printCommandReference(const char* value);
