// The cloud save after a change, when signed in.
#include "cloud/CloudSave.h"

#include "cloud/SavedGames.h"
#include "platform/Services.h"

namespace ryn {

void CloudSaveIfSignedIn(const Services& services) {
    if (services.SignedIn() && services.cloud != nullptr) services.cloud->GPGSave();
}

}  // namespace ryn
