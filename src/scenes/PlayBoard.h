// The board of the play scene, back to front: the touch surface "Board", the edge, arrow and sign
// layers, the stroke segments, the pointer line, the nodes, the node labels, the markers and effects,
// and the pointer. Everything but the nodes and the surface lets touches through.
#pragma once

#include "scenes/BoardPieces.h"

namespace ryn {

class Engine;
class GameObject;
class Loader;
struct ThemePalette;

struct PlayBoardObjects {
    GameObject* root = nullptr;  // carries the level model, the loader and the controller
    GameObject* surface = nullptr;
    GameObject* edgeContainer = nullptr;
    GameObject* arrowContainer = nullptr;
    GameObject* strokeContainer = nullptr;
    GameObject* pointerLineContainer = nullptr;
    GameObject* nodeContainer = nullptr;
    BoardSignObjects signs;
    BoardLabelObjects labels;
    BoardMarkerObjects markers;
    GameObject* pointer = nullptr;
};

struct PlayBoard final {
    static PlayBoardObjects Build(Engine& engine, GameObject& canvas, const ThemePalette& theme);
    // The loader's containers, templates and signs, the board's own; `loadFailed` may be none.
    static void SetUpLoader(Loader& loader, const PlayBoardObjects& board, GameObject* loadFailed);
};

}  // namespace ryn
