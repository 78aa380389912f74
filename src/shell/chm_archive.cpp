/*
 * A toolkit file-system handler for "kv42chm" locations. The part left of the '#' names the .chm
 * file, and the right part names the object inside it. OpenFile resolves the object with chmlib,
 * reads it whole into memory and returns it as a memory stream. Opened archives are cached by path
 * in archives_ and are closed only when the handler is destroyed. chmLocation builds the locations
 * that this handler opens.
 */
#include "shell/chm_archive.h"

#include <chm_lib.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kProtocol = "kv42chm";

struct ChmCloser {
    // Used as the unique_ptr deleter, so removing a map entry or destroying the map closes its
    // archive.
    void operator()(chmFile* file) const { chm_close(file); }
};
using ChmHandle = std::unique_ptr<chmFile, ChmCloser>;

class ChmFileSystemHandler : public wxFileSystemHandler {
public:
    bool CanOpen(const wxString& location) override { return GetProtocol(location) == kProtocol; }

    wxFSFile* OpenFile(wxFileSystem&, const wxString& location) override {
        const wxString archive = wxFileSystem::URLToFileName(GetLeftLocation(location)).GetFullPath();
        chmFile* chm = open(archive);
        // An archive that cannot be opened, or an object that does not resolve, gives nullptr,
        // which the file system treats as not found.
        if (!chm) return nullptr;
        wxString inner = GetRightLocation(location);
        // Object paths inside a .chm begin with '/'; a location without one gets it.
        if (!inner.StartsWith("/")) inner = "/" + inner;
        chmUnitInfo unit;
        if (chm_resolve_object(chm, inner.utf8_str().data(), &unit) != CHM_RESOLVE_SUCCESS) return nullptr;
        std::vector<unsigned char> bytes(size_t(unit.length));
        // A zero-length object skips the read and gives an empty file; a short read gives nullptr.
        if (unit.length && chm_retrieve_object(chm, &unit, bytes.data(), 0, LONGINT64(unit.length)) !=
                               LONGINT64(unit.length))
            return nullptr;
        wxMemoryOutputStream copy;
        copy.Write(bytes.data(), bytes.size());
        return new wxFSFile(new wxMemoryInputStream(copy), location, mimeType(inner),
                            GetAnchor(location), wxDateTime::Now());
    }

private:
    static wxString mimeType(const wxString& inner) {
        const wxString lower = inner.Lower();
        // The help contents (.hhc) and index (.hhk) are served as HTML too, so the HTML viewer can
        // read them.
        if (lower.EndsWith(".htm") || lower.EndsWith(".html") || lower.EndsWith(".hhc") || lower.EndsWith(".hhk"))
            return "text/html";
        return GetMimeTypeFromExt(inner);
    }

    // Archives stay open for the rest of the run.
    chmFile* open(const wxString& path) {
        const std::string key(path.utf8_str());
        auto found = archives_.find(key);
        if (found != archives_.end()) return found->second.get();
        ChmHandle handle(chm_open(key.c_str()));
        chmFile* raw = handle.get();
        // A failed open is not cached, so a later request tries the file again.
        if (raw) archives_.emplace(key, std::move(handle));
        return raw;
    }
    std::map<std::string, ChmHandle> archives_;
};

}  // namespace

void registerChmFileSystem() {
    static bool registered = false;
    if (registered) return;
    // The file system takes ownership of the handler; the flag keeps it from being added twice.
    wxFileSystem::AddHandler(new ChmFileSystemHandler);
    registered = true;
}

wxString chmLocation(const wxString& chmPath, const wxString& inner) {
    return wxFileSystem::FileNameToURL(wxFileName(chmPath)) + "#" + kProtocol + ":" + inner;
}
