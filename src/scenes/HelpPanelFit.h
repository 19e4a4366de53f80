// A help panel's height follows its face: the sale, or the shorter held help with its show-again
// button, so neither leaves an empty band. Its content hangs from its top edge and its Cancel sits on
// its bottom edge, so both follow. On the panel.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class HelpPanelFit final : public Component {
public:
    ObjectRef held;  // the held face, shown and hidden through its canvas group
    float heightForSale = 0;
    float heightHeld = 0;

    void Update() override;
};

}  // namespace ryn
