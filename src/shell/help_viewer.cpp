/*
 * Wraps a wxHtmlHelpController that reads a compiled help file through the CHM file-system
 * handler. open records in opened_ whether the book loaded, and hasKeyword, showKeyword and
 * showSearch do nothing while it is false.
 */
#include "shell/help_viewer.h"

#include <wx/html/helpctrl.h>
#include <wx/log.h>

#include "shell/chm_archive.h"

namespace {

// Every compiled help file carries its project file under this name.
constexpr const char* kProjectFile = "/book.hhp";

bool listHas(const wxHtmlHelpDataItems& items, const wxString& keyword) {
    // A linear scan with exact, case-sensitive name comparison.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == keyword) return true;
    return false;
}

}  // namespace

HelpViewer::HelpViewer(wxWindow* parent)
    : controller_(std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, parent)) {}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::open(const wxString& chmPath) {
    registerChmFileSystem();
    // wxLogNull silences toolkit log messages for as long as this object exists.
    wxLogNull quiet;  // a missing file shows "help not found" when asked for
    // The false asks AddBook not to show a wait message while it loads.
    opened_ = controller_->AddBook(chmLocation(chmPath, kProjectFile), false);
    return opened_;
}

bool HelpViewer::hasKeyword(const wxString& keyword) const {
    if (!opened_) return false;
    wxHtmlHelpData* data = controller_->GetHelpData();
    return listHas(data->GetIndexArray(), keyword) || listHas(data->GetContentsArray(), keyword);
}

bool HelpViewer::showKeyword(const wxString& keyword) {
    // Checked first, so an unknown keyword just returns false without a search being run in the
    // viewer.
    if (!hasKeyword(keyword)) return false;
    return controller_->KeywordSearch(keyword, wxHELP_SEARCH_INDEX);
}

void HelpViewer::showSearch() {
    if (!opened_) return;
    // If the search cannot be shown, the viewer opens on its contents instead.
    if (!controller_->KeywordSearch(wxEmptyString, wxHELP_SEARCH_ALL)) controller_->DisplayContents();
}
