// CamColorSelect: the theme's camera and background colours.
#include "settings/CamColorSelect.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "settings/ThemeColors.h"
#include "state/RynData.h"

namespace ryn {

// The theme is read once, at start, so a later flip does not reach these colours through this
// component. A value other than WHITE takes the dark pair.
void CamColorSelect::Start() {
    const bool white = RynData::Theme == THEME::WHITE;
    GetEngine().GetCamera().backgroundColor = white ? ThemeColors::White : ThemeColors::Black;
    if (Image* image = BG ? BG->GetComponent<Image>() : nullptr) {
        image->color = white ? ThemeColors::White : ThemeColors::Grey;
    }
}

}  // namespace ryn
