// The cloud save after a change, when signed in.
#include "cloud/CloudSave.h"

#include "cloud/SavedGames.h"
#include "platform/GameServices.h"

namespace ryn {

void CloudSaveIfSignedIn() {
    if (GameServices::IsBound() && GameServices::Get().IsSignedIn()) SavedGames::Instance().GPGSave();
}

}  // namespace ryn
