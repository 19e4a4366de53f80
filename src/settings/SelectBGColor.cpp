// SelectBGColor: the theme's background colour on one image.
#include "settings/SelectBGColor.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "settings/ThemeColors.h"
#include "state/RynData.h"

namespace ryn {

void SelectBGColor::Start() {
    Image* image = GetGameObject().GetComponent<Image>();
    if (!image) return;
    if (RynData::Theme == THEME::WHITE) image->color = ThemeColors::White;
    if (RynData::Theme == THEME::BLACK) image->color = ThemeColors::LightGrey;
}

}  // namespace ryn
