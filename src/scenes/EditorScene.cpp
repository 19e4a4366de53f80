// Building the editor scene and setting its controller's references.
#include "scenes/EditorScene.h"

#include "editor/EditorController.h"
#include "editor/EditorLevelList.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/Loader.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/NativeShare.h"
#include "scenes/BoardTemplates.h"
#include "scenes/EditorActions.h"
#include "scenes/EditorLayout.h"
#include "scenes/EditorLevelsPanel.h"
#include "scenes/EditorPalette.h"
#include "scenes/PlayBoard.h"
#include "scenes/PlayLayout.h"
#include "scenes/SceneFrame.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;

namespace {

constexpr Color kMarkRed{0.93f, 0.16f, 0.16f, 1.0f};

// A red ring round a node that breaks a board rule.
Prefab NodeMark() {
    return [](GameObject& root) {
        root.SetName("NodeMark");
        root.AddRectTransform().SetSize({PlayLayout::kNodeSize * 1.45f, PlayLayout::kNodeSize * 1.45f});
        Image& ring = UiBuilder::AddImage(root, {.shape = ShapeKind::Ring, .color = kMarkRed});
        ring.ringThickness = 12;
    };
}

// A red halo under a line that breaks a board rule: wider than the line, so the line keeps its own
// colour and the red shows along both its sides.
Prefab LineMark() {
    return [](GameObject& root) {
        root.SetName("LineMark");
        LineRenderer& line = root.AddComponent<LineRenderer>();
        line.SetWidths(PlayLayout::kEdgeWidth * 2.4f);
        line.material = LineMaterial::Solid;
    };
}

GameObject& Line(Engine& engine, GameObject& canvas, const char* name, float y, float size, Color color, bool bold) {
    return UiBuilder::TextObject(
        engine, name, canvas,
        {.anchor = UiBuilder::TopCenter, .position = {0, y}, .size = {EditorLayout::kTextWidth, size + 30}}, Sign{""},
        {.fontSize = size, .color = color, .bold = bold});
}

}  // namespace

void EditorScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main, .keepsOwnLevel = true});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;
    const PlayBoardObjects board = PlayBoard::Build(engine, canvas, theme);
    board.root->AddComponent<MapData>();
    Loader& loader = board.root->AddComponent<Loader>();
    loader.readsLevelFile = false;  // the editor hands it each level to draw
    PlayBoard::SetUpLoader(loader, board, nullptr);
    GameObject& marks = UiBuilder::Filling(engine, "Marks", *board.root);
    marks.SetSiblingIndex(board.surface->SiblingIndex() + 1);  // under the lines and the nodes
    EditorController& editor = board.root->AddComponent<EditorController>();
    editor.board = board.root;
    editor.nodeContainer = board.nodeContainer;
    editor.strokeContainer = board.strokeContainer;
    editor.marksContainer = &marks;
    editor.segmentTemplate = BoardTemplates::Segment();
    editor.nodeMarkTemplate = NodeMark();
    editor.lineMarkTemplate = LineMark();
    editor.markColor = kMarkRed;
    editor.verdictText =
        &Line(engine, canvas, "Verdict", EditorLayout::kVerdictY, EditorLayout::kVerdictFont, theme.text, true);
    editor.problemText =
        &Line(engine, canvas, "Problem", EditorLayout::kProblemY, EditorLayout::kProblemFont, theme.text, false);
    board.root->AddComponent<NativeShare>().MyImage = board.root;  // the board as it is drawn
    EditorLevelList& levels = EditorLevelsPanel::Build(engine, canvas, theme, *board.root);
    EditorActions::Build(engine, canvas, theme, editor, levels);
    EditorPalette::Build(engine, canvas, theme, editor);
    levels.GetGameObject().SetAsLastSibling();  // over the actions and the tools
}

}  // namespace ryn
