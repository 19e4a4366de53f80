// Building the board layers.
#include "scenes/PlayBoard.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/Loader.h"
#include "scenes/BoardTemplates.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {
constexpr float kPointerAlpha = 0.35f;
}

// The order of the calls is the drawing order: each layer is a later sibling under the root and
// lies over those before it. Moving a line here changes what covers what, for example strokes over
// edges and nodes over strokes.
PlayBoardObjects PlayBoard::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    PlayBoardObjects board;
    board.root = &UiBuilder::Filling(engine, "GameController", canvas);
    GameObject& root = *board.root;
    board.surface = &UiBuilder::Filling(engine, "Board", root);
    // The surface is the rearmost layer, painted in the board's colour and catching the touches
    // that nothing in front of it takes.
    UiBuilder::AddImage(*board.surface, {.color = theme.background, .catchesTouches = true});
    board.edgeContainer = &UiBuilder::Filling(engine, "Edges", root);
    board.arrowContainer = &UiBuilder::Filling(engine, "Arrows", root);
    // The sign, label and marker layers are not kept in the result; the pieces inside them are
    // what later code needs.
    GameObject& signLayer = UiBuilder::Filling(engine, "Signs", root);
    board.signs = BoardPieces::Signs(engine, signLayer, theme.background);
    board.strokeContainer = &UiBuilder::Filling(engine, "Strokes", root);
    board.pointerLineContainer = &UiBuilder::Filling(engine, "PointerLines", root);
    board.nodeContainer = &UiBuilder::Filling(engine, "Nodes", root);
    GameObject& labelLayer = UiBuilder::Filling(engine, "Labels", root);
    board.labels = BoardPieces::Labels(engine, labelLayer);
    GameObject& markerLayer = UiBuilder::Filling(engine, "Markers", root);
    board.markers = BoardPieces::Markers(engine, markerLayer);
    board.pointer = &BoardPieces::Pointer(engine, root, WithAlpha(theme.text, kPointerAlpha));
    return board;
}

// Copies pointers from a finished board, so Build has to run first. The signs and the purple
// counter handed over here are the same objects that the GameController receives.
void PlayBoard::SetUpLoader(Loader& loader, const PlayBoardObjects& board, GameObject* loadFailed) {
    loader.nodeContainer = board.nodeContainer;
    loader.arrowContainer = board.arrowContainer;
    loader.edgeContainer = board.edgeContainer;
    loader.nodeTemplate = BoardTemplates::Node();
    loader.edgeTemplate = BoardTemplates::Edge();
    loader.lockedPurpleTemplate = BoardTemplates::LockedPurple();
    // The arrow's template needs the board's colour; this method is given no theme, so it takes
    // the current palette.
    loader.arrowTemplate = BoardTemplates::Arrow(ThemePalette::Current().background);
    loader.greenArrow = board.signs.greenArrow;
    loader.nodePurpleCounter = board.labels.purpleCounter;
    loader.magentaO = board.signs.magentaO;
    loader.magentaX = board.signs.magentaX;
    // Passed on as it is, null included.
    loader.loadFailedText = loadFailed;
}

}  // namespace ryn
