// Filling the debug views' texts.
#include "blockpuzzle/ZelGridView.h"

#include <string>

#include "blockrules/ZelData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ryn {

// Writes a block grid into the texts below a component, row by row, again on each update. Both
// views share the function and differ only in the grid they pass. Extra texts keep their content.
void ShowGridInTexts(const Component& view, const ZelGrid& grid) {
    const std::vector<Text*> texts = view.GetGameObject().GetComponentsInChildren<Text>();
    const std::size_t cells = static_cast<std::size_t>(kZelRows) * kZelColumns;
    for (std::size_t i = 0; i < texts.size() && i < cells; ++i) {
        // With 12 columns, text 27 shows row 2, column 3.
        texts[i]->SetText(std::to_string(grid[i / kZelColumns][i % kZelColumns]));
    }
}

void Zel_MapData::Update() { ShowGridInTexts(*this, ZelData::MapData); }
void Zel_MapShape::Update() { ShowGridInTexts(*this, ZelData::MapShapeData); }

}  // namespace ryn
