// The level selection scene, "SelectLevel": the back button to the world selection, the world's
// heading and the paging row of level pages the SelectLevelController fills from the template
// "Prefebs/Levels20", which this file also provides.
#pragma once

#include "engine/Prefab.h"

namespace ryn {

class Engine;

struct SelectLevelScene final {
    static void Build(Engine& engine);
    // A page of 20 level buttons in the colours of the theme in force.
    static Prefab LevelPageTemplate();
};

}  // namespace ryn
