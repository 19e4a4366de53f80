// Banner on while the play screen is up.
#include "economy/PlayBanner.h"

#include "economy/AdManager.h"

namespace ryn {

void PlayBanner::Start() { AdManager::ShowPlayBanner(); }

void PlayBanner::OnDestroy() { AdManager::HidePlayBanner(); }

}  // namespace ryn
