// The results panel of the play scene, in its simple form: it lies out of view during play, and
// after a clear it names the cleared level, records the world progress on "SetStar" and leads on to
// the next level with its Next button.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class ClearController final : public Component {
public:
    ObjectRef LevelLabel;  // text naming the cleared level ("W-L")

    void Awake() override;

    // RynData.Level has already been advanced past the cleared level.
    void SetStar();
    // Plays the next level; after a world's last level, the next world's first level not yet cleared.
    void Next();
};

}  // namespace ryn
