// "A cloud save if signed in": after coins or progress change, the cloud record is written when the
// player is signed in to the game services; otherwise nothing happens.
#pragma once

namespace ryn {

struct Services;

void CloudSaveIfSignedIn(const Services& services);

}  // namespace ryn
