// The language panel: opened from the settings panel, one button per language of the string tables.
// Choosing one switches every text on screen at once; the panel stays open. The string tables keep
// the choice for the next start.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class LanguageController final : public Component {
public:
    // A language button's image, painted to show whether its language is the current one.
    struct Choice {
        std::string language;
        ObjectRef image;
    };

    ObjectRef panel;  // the object shown and parked; this component's own object when unset
    std::vector<Choice> choices;
    Color currentColor = Colors::White;
    Color otherColor = Colors::White;

    void Start() override;
    void Language();
    void Close();
    // `name` is a language the string tables know ("en", "ko"); any other is ignored.
    void LanguageSelect(const std::string& name);

private:
    GameObject& Panel();
    void ShowCurrent();
};

}  // namespace ryn
