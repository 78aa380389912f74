// Choosing the current site (siteNumber): the site's image becomes current
// and the name index is rebuilt from it.
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "navdata/pointdb.h"

namespace {

const MLPair kPreparingSiteText = {"One Moment...\nPreparing site.", "Einen Moment...\nNeue Seite wird\nvorbereitet."};

}  // namespace

void pointdb_siteNumberChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    showMessage(&kPreparingSiteText);
    SiteInfo::SetCurSite(siteNumber.value == 1 ? 1 : 2);
    withdrawQuestion(&kPreparingSiteText);
}

