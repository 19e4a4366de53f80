// Building the block board's grid and templates.
#include "scenes/ZelBoard.h"

#include "blockpuzzle/BoardObjects.h"
#include "blockpuzzle/CellPlace.h"
#include "blockpuzzle/HintBlinking.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelNames.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/UiBuilder.h"
#include "scenes/ZelLayout.h"

namespace ryn {

using namespace ZelLayout;

namespace {

// Lays out the board's grid in two passes, outlines and then cells, and supplies the templates as
// functions that dress an empty root object. Both rest on CornerPlaced, which measures from the
// parent's top-left corner with y negative downwards. Images start in a clear colour, so nothing
// shows until they are given another one.
constexpr Vec2 kTopLeftPivot{0, 1};

// A UI object whose top-left corner sits `corner` from its parent's top-left corner.
RectTransform& CornerPlaced(GameObject& object, Vec2 corner, Vec2 size) {
    // A template's root may come without a RectTransform, so one is added when it is missing.
    RectTransform& rect = object.GetRectTransform() ? *object.GetRectTransform() : object.AddRectTransform();
    rect.anchorMin = rect.anchorMax = UiBuilder::TopLeft;
    // With the pivot in the top-left corner, the anchored position is that corner itself, whatever
    // the size.
    rect.pivot = kTopLeftPivot;
    rect.anchoredPosition = corner;
    rect.SetSize(size);
    return rect;
}

// Rows run downwards, so y is negated: row 2, column 3 gives {252, -168}.
Vec2 CellCorner(int row, int column) { return {kCell * static_cast<float>(column), -kCell * static_cast<float>(row)}; }

Image& CellImage(GameObject& object, bool catchesTouches) {
    return UiBuilder::AddImage(object, {.shape = ShapeKind::RoundedRect,
                                        .color = Colors::Clear,
                                        .cornerRadius = kCellCorner,
                                        .catchesTouches = catchesTouches});
}

// A cell template: an 84 x 84 image anchored by its top-left corner.
Prefab CellTemplate(const char* name, bool catchesTouches) {
    // The capture copies the name's pointer, not its characters, so the string must outlive the
    // prefab; a literal does.
    return [=](GameObject& root) {
        root.SetName(name);
        CornerPlaced(root, {}, {kCell, kCell});
        CellImage(root, catchesTouches);
    };
}

}  // namespace

BoardObjects& ZelBoard::Build(Engine& engine, GameObject& canvas) {
    GameObject& board = UiBuilder::Object(engine, kBoardName, canvas,
                                          {.anchor = UiBuilder::TopCenter, .position = kGridCentre, .size = kGridSize});
    BoardObjects& objects = board.AddComponent<BoardObjects>();
    // Outlines first, so every cell is drawn over them and only the board's rim shows.
    for (int r = 0; r < ZelData::Row; ++r) {
        for (int c = 0; c < ZelData::Column; ++c) {
            GameObject& outline = engine.CreateUIObject(ZelNames::Cell(ZelNames::kMapOutline, r, c), &board);
            objects.SetOutline(r, c, outline);
            RectTransform& rect =
                CornerPlaced(outline, CellCorner(r, c) + Vec2{kCell / 2, -kCell / 2}, {kOutlineSize, kOutlineSize});
            // The position passed above is the cell's centre, {42, -42} for the first cell, and
            // this must follow CornerPlaced, which sets a corner pivot. Centred there, the
            // 100-pixel outline reaches 8 pixels past the 84-pixel cell on each side.
            rect.pivot = {0.5f, 0.5f};
            UiBuilder::AddImage(
                outline, {.shape = ShapeKind::RoundedRect, .color = Colors::Clear, .cornerRadius = kCellCorner + 6});
        }
    }
    const int mapLayer = LayerMask::NameToLayer(ZelNames::kMapLayer);
    for (int r = 0; r < ZelData::Row; ++r) {
        for (int c = 0; c < ZelData::Column; ++c) {
            GameObject& cell = engine.CreateUIObject(ZelNames::Cell(ZelNames::kMapBG, r, c), &board);
            objects.SetCell(r, c, cell);
            // Keeps the row and column on the cell itself, so code that holds a cell needn't parse
            // its name.
            CellPlace& place = cell.AddComponent<CellPlace>();
            place.row = r;
            place.column = c;
            CornerPlaced(cell, CellCorner(r, c), {kCell, kCell});
            CellImage(cell, false);
            BoxCollider2D& collider = cell.AddComponent<BoxCollider2D>();
            collider.size = {kCell, kCell};
            // The offset counts from the pivot, which is the cell's top-left corner. Without it
            // the box would be centred on that corner and reach into the neighbouring cells.
            collider.offset = {kCell / 2, -kCell / 2};
            cell.SetLayer(mapLayer);
        }
    }
    return objects;
}

ZelTemplates ZelBoard::Templates() {
    ZelTemplates t;
    // The block's root gets a cell-sized rect but no image of its own.
    t.block = [](GameObject& root) {
        root.SetName("BlockTemplate");
        CornerPlaced(root, {}, {kCell, kCell});
    };
    // Of these templates only the single block catches touches; the shadow and hint cells let them
    // through.
    t.singleBlock = CellTemplate("SingleBlockTemplate", true);
    t.singleShadowBlock = CellTemplate("SingleShadowBlockTemplate", false);
    t.singleHintBlock = [](GameObject& root) {
        // Runs the plain cell template on the same root first, so the image is already there when
        // the blinking is added.
        CellTemplate("SingleHintBlockTemplate", false)(root);
        root.AddComponent<HintBlinking>();
    };
    t.outlineBlock = [](GameObject& root) {
        root.SetName("OutlineBlockTemplate");
        CornerPlaced(root, {}, {kCell, kCell});
        // The frame is a child so that the root keeps its corner placement like the other
        // templates. At 96 pixels it reaches 6 past the cell on each side.
        GameObject& frame = root.GetEngine().CreateUIObject("Frame", &root);
        RectTransform& rect = CornerPlaced(frame, {kCell / 2, -kCell / 2}, {kBlockOutlineSize, kBlockOutlineSize});
        rect.pivot = {0.5f, 0.5f};
        UiBuilder::AddImage(frame,
                            {.shape = ShapeKind::RoundedRect, .color = Colors::Clear, .cornerRadius = kCellCorner + 4});
    };
    return t;
}

}  // namespace ryn
