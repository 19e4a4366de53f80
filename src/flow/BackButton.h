// The on-screen back button: it fades to the scene named on the button.
#pragma once

#include <string>

#include "engine/Component.h"

namespace ryn {

class BackButton final : public Component {
public:
    // The button helper plays the button sound first.
    void Back(const std::string& sceneName);
};

}  // namespace ryn
