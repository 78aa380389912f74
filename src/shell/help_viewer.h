#pragma once
// The demonstration's help: a compiled help file (CHM) per language, shown
// with the toolkit's HTML help viewer. The CHM archive is read through a
// file-system handler, so that topics, contents and index come straight
// from the compiled file.
#include <wx/string.h>

#include <memory>

class wxHtmlHelpController;
class wxWindow;

class HelpViewer {
public:
    explicit HelpViewer(wxWindow* parent);
    ~HelpViewer();
    // Opens a compiled help file; false when it cannot be read.
    bool open(const wxString& chmPath);
    // Whether the file's index or contents have an entry with the keyword.
    bool hasKeyword(const wxString& keyword) const;
    // Shows the topic of the keyword; false when there is none.
    bool showKeyword(const wxString& keyword);
    // Opens the viewer on its search with an empty keyword.
    void showSearch();
    wxHtmlHelpController* controller() const { return controller_.get(); }

private:
    std::unique_ptr<wxHtmlHelpController> controller_;
    bool opened_ = false;
};
