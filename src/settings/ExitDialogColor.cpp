// ExitDialogColor: the layout without an advertisement, the more-games link.
#include "settings/ExitDialogColor.h"

#include "engine/Engine.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// An unset reference, or an object without a RectTransform, is left where it is.
void MoveTo(const ObjectRef& object, Vec2 position) {
    if (RectTransform* rect = object ? object->GetRectTransform() : nullptr) rect->anchoredPosition = position;
}

}  // namespace

void ExitDialogColor::Start() {
    // A missing entry reads as 1, so the layout stays as built; only a stored 0 moves the two
    // blocks into their places without the advertisement.
    if (SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 0) {
        MoveTo(Title, kTitleWithoutAd);
        MoveTo(Menus, kMenusWithoutAd);
    }
}

void ExitDialogColor::More() {
    if (GameLinks::DeveloperPage.empty()) {
        GetEngine().GetLog().Warning("no developer page configured; the more-games button does nothing");
        return;
    }
    GameLinks::Open(GetEngine(), GameLinks::DeveloperPage);
}

}  // namespace ryn
