#pragma once
// Lets the toolkit's file system read files inside a compiled help file:
// "FILE.CHM#kv42chm:/topic.htm".
#include <wx/string.h>

// Registers the handler once.
void registerChmFileSystem();
// The location of a file inside a compiled help file.
wxString chmLocation(const wxString& chmPath, const wxString& inner);
