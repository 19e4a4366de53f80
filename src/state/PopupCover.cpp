// PopupCover: the panel's place and the table's answer.
#include "state/PopupCover.h"

#include "state/Popups.h"

namespace ryn {

bool PopupCover::Covers() const { return Popups::Shown(id_, GetGameObject()); }

void PopupCover::OnBackKey() {
    if (PopupTable::Of(id_).back == PopupBack::Close) CloseByBackKey();
}

}  // namespace ryn
