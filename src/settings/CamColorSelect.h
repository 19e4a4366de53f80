// Colours the camera background (and one background image, when set) by the theme when its scene
// starts: white on the white theme; black, with a grey image, otherwise.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class CamColorSelect final : public Component {
public:
    ObjectRef BG;  // may stay unset

    void Start() override;
};

}  // namespace ryn
