#pragma once
// Loading a navigation database text file into the current site (the "L"
// command). The file is read into a separate buffer first: only a file
// without fatal errors replaces the site, so a failed load leaves the
// previous site as it was.

// Returns nullptr on success without any error; otherwise the error report
// (also after a successful load with non-fatal errors) or the reason the file
// could not be read. The text stays valid until the next load.
const char* LoadNDBfile(const char* fileName);

// Clears the delete flags of all points and rebuilds the site ("Q D").
void ReloadPointDatabase();
