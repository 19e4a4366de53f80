// The play scene's level loader: reads the current world's level file into MapData and draws the
// board (nodes, edge lines, arrows, the special signs), on the timed loading sequence, or at once for
// a restart in a new look. A file that cannot be read leaves the model empty and shows the scene's
// "could not be loaded" text instead.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "linerules/LevelReader.h"

namespace ryn {

class MapData;

class Loader final : public Component {
public:
    // Scene references.
    ObjectRef nodeContainer;
    ObjectRef arrowContainer;
    ObjectRef edgeContainer;
    Prefab nodeTemplate;          // an image with a collider on the "Node" layer
    Prefab edgeTemplate;          // a two-point line
    Prefab lockedPurpleTemplate;  // the line of a locked purple edge
    Prefab arrowTemplate;         // pointing along +x when not turned
    ObjectRef greenArrow;
    ObjectRef nodePurpleCounter;  // a text
    ObjectRef magentaO;
    ObjectRef magentaX;
    ObjectRef loadFailedText;    // a text shown when the file is refused
    bool atOnce = false;         // read and draw while the scene is built, touch on at once
    bool readsLevelFile = true;  // false: the level editor hands each level over (ShowLevel)

    void Awake() override;
    void Start() override;

    // The steps of the loading sequence, done at once.
    void LoadAtOnce();
    Sequence Init();
    Sequence LoadData();
    Sequence DrawGraph();

    GameObject* DrawEdge(Vec3 src, Vec3 dest, Color color, int row, int column);
    void DrawGraphArrow(Vec3 src, Vec3 dest, Color color);
    void DrawGreenArrow();
    void DrawMagentaOX();
    void DrawPurpleEdgeCounter();

    // After the screen changed shape and the margins with it (`before` were the old ones): the nodes
    // move by the change and every line, arrow and sign is drawn again where the nodes now are.
    void Relayout(BoardMargins before);

    // The level editor's board: `level` (positions without margins) drawn at once in place of the
    // board drawn before, its signs parked first so a special the level lost shows no more.
    void ShowLevel(LevelModel level);

    // "Levels/" + World + "/" + Level.
    static std::string LevelPath();
    bool LoadFailed() const { return loadFailed_; }

private:
    void ReadLevel();
    void RefuseLevel(const std::string& path, const std::string& reason);
    void DrawBoard();
    void DrawNodes(MapData& map);
    void DrawEdges(const MapData& map);
    void DrawSigns(const MapData& map);
    void ClearLines();
    void ParkSigns();

    std::int32_t numNode = 0;
    std::int32_t numEdge = 0;
    bool loadFailed_ = false;
};

}  // namespace ryn
