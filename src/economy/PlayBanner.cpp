// Banner on while the play screen is up.
#include "economy/PlayBanner.h"

#include "economy/AdManager.h"
#include "platform/Services.h"

namespace ryn {

void PlayBanner::Start() { AdManager::ShowPlayBanner(Services::Of(GetEngine())); }

void PlayBanner::OnDestroy() { AdManager::HidePlayBanner(Services::Of(GetEngine())); }

}  // namespace ryn
