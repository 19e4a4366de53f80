// Loading sequence, level reading and board drawing.
#include "linepuzzle/Loader.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RegularFile.h"
#include "linepuzzle/BoardSigns.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/DoubleLine.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/NodeNumber.h"
#include "linepuzzle/SceneMarkers.h"
#include "linerules/BoardStyle.h"
#include "linerules/EdgeArray.h"
#include "linerules/LevelReader.h"
#include "state/DailyPlay.h"
#include "state/LevelLoadFailed.h"
#include "state/OwnLevel.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// The reader refuses a level with more nodes than its matrices hold; the game's node limit is that size.
static_assert(RynData::Max_Node == kMaxNode);

namespace {

// The three loading steps run as separate sequences, and only these waits keep them in order:
// prepare, then read, then draw. If reading came before preparing, ClearSpecials would wipe the
// specials of the level just read. Touch returns 0.5 + 0.4 = 0.9 s after Start.
constexpr double kPrepareAt = 0.1;
constexpr double kReadAt = 0.3;
constexpr double kDrawAt = 0.5;
constexpr double kTouchAfterDrawing = 0.4;
constexpr Vec3 kParked{-500, 0, 0};  // as far left as the markers wait, out of every window

// A level of a world, read from its file: neither the day's level nor one from a file of the player's.
bool PlaysWorldLevel() { return !OwnLevel::playing && !DailyPlay::Active; }

// Worked out afresh at each drawing, so a changed theme or colour-blind setting shows from the
// next redraw on.
BoardLook CurrentLook() { return {RynData::Theme == THEME::BLACK, RynData::isColorBlind}; }

// A copy of the template under `parent`; nullptr when the scene gave no template.
GameObject* Make(Engine& engine, const Prefab& prefab, const ObjectRef& parent) {
    // Callers must check for nullptr, as a missing template means that piece is simply not drawn.
    return prefab ? &engine.Instantiate(prefab, parent.Get()) : nullptr;
}

}  // namespace

// At once, the board is drawn before the scene's first frame.
void Loader::Awake() {
    // With no file to read, touch is left as it is and the board stays empty until ShowLevel is
    // called.
    if (!readsLevelFile) return;
    // Touch stays off until LoadAtOnce returns or DrawGraph has run to its end, so no node is
    // touched while the board is half built.
    RynData::TouchEnabled = false;
    if (atOnce) {
        LoadAtOnce();
        return;
    }
    StartSequence(Init());
}

void Loader::Start() {
    // When atOnce is set, Awake has already read and drawn the level; running the sequences as
    // well would draw a second board over it.
    if (atOnce || !readsLevelFile) return;
    StartSequence(LoadData());
    StartSequence(DrawGraph());
}

// Does the work of Init, LoadData and DrawGraph in the same order but without waits, so the nodes
// have objects by the time Awake returns.
void Loader::LoadAtOnce() {
    if (MapData::instance) MapData::instance->level.ClearSpecials();
    ReadLevel();
    if (loadFailed_) {
        LevelLoadFailed::Show(loadFailedText);
    } else {
        DrawBoard();
    }
    RynData::TouchEnabled = true;
}

Sequence Loader::Init() {
    co_await WaitSeconds(kPrepareAt);
    if (MapData::instance) MapData::instance->level.ClearSpecials();
}

Sequence Loader::LoadData() {
    co_await WaitSeconds(kReadAt);
    ReadLevel();
}

Sequence Loader::DrawGraph() {
    // Relies on LoadData having finished: loadFailed_ and the node count it leaves behind decide
    // between the board and the failure text.
    co_await WaitSeconds(kDrawAt);
    if (loadFailed_) {
        LevelLoadFailed::Show(loadFailedText);
    } else {
        DrawBoard();
    }
    co_await WaitSeconds(kTouchAfterDrawing);
    RynData::TouchEnabled = true;  // also after a refused file: the scene's buttons must still work
}

// World 2, level 15 gives "Levels/2/15", with no file extension.
std::string Loader::LevelPath() {
    return "Levels/" + std::to_string(RynData::World) + "/" + std::to_string(RynData::Level);
}

// The daily level's text was made for the day and a player's level was read with its file; a world's
// level is read from its file.
void Loader::ReadLevel() {
    // A player's own level wins over the daily one when both flags are set, and the choice of text
    // below follows the same order. For those two kinds the path only names the level in an error
    // message; for a world's level it is also the file to read.
    const std::string path = OwnLevel::playing   ? OwnLevel::name
                             : DailyPlay::Active ? "the daily level of " + daily::DayText(DailyPlay::Day)
                                                 : LevelPath();
    MapData* map = MapData::instance;
    if (map == nullptr) {
        RefuseLevel(path, "the scene has no level model");
        return;
    }
    std::string text = OwnLevel::playing ? OwnLevel::text : DailyPlay::LevelText;
    if (PlaysWorldLevel()) {
        RegularFileText file = GetEngine().GetAssets().Read(path);
        if (!file.Read()) {
            RefuseLevel(path, "the file " + file.Problem());
            return;
        }
        text = std::move(file.text);
    }
    // The margins go in with the text, so the node positions come back already shifted for this
    // window. ShowLevel gets positions without margins and has to add them itself.
    LevelReadResult result = ReadLevelText(text, {RynData::Width_Margin, RynData::Height_Margin});
    if (!result.ok) {
        RefuseLevel(path, result.reason);
        return;
    }
    // The counts must be taken before the model is moved into the map, because result.model can't
    // be relied on afterwards.
    numNode = result.model.numNode;
    numEdge = result.model.numEdge;
    map->SetLevel(std::move(result.model));
    // Reached only after a successful read, so a refused level leaves the remembered world as it
    // was. Daily and own levels don't touch it either.
    if (PlaysWorldLevel()) SecurePlayerPrefs::SetInt(RynData::dataLastWorld, RynData::World);  // where Continue leads
}

// Leaves an empty model and zero counts, so the drawing loops have nothing to go over. The flag
// makes both loading ways show the failure text and makes Relayout return early.
void Loader::RefuseLevel(const std::string& path, const std::string& reason) {
    loadFailed_ = true;
    numNode = 0;
    numEdge = 0;
    if (MapData::instance) MapData::instance->SetLevel({});
    GetEngine().GetLog().Error("Level file " + path + " could not be loaded: " + reason);
}

void Loader::DrawBoard() {
    MapData* map = MapData::instance;
    if (map == nullptr) return;
    // Nodes come first: edges and signs take their places from the node objects through
    // NodePosition, which gives the origin for a node without an object.
    DrawNodes(*map);
    DrawEdges(*map);
    DrawSigns(*map);
}

void Loader::DrawSigns(const MapData& map) {
    if (map.level.greensrc != -1) DrawGreenArrow();
    if (map.level.magentasrc != -1) DrawMagentaOX();
    if (map.level.purplesrc != -1) DrawPurpleEdgeCounter();
}

void Loader::Relayout(BoardMargins before) {
    MapData* map = MapData::instance;
    if (map == nullptr || loadFailed_ || map->NodeObject(0) == nullptr) return;  // nothing drawn yet
    // Only the difference between margins is applied, since positions already contain the old one.
    // With a width margin going from 40 to 100, dx is 60 and a node at x = 240 moves to 300.
    const std::int32_t dx = RynData::Width_Margin - before.width;
    const std::int32_t dy = RynData::Height_Margin - before.height;
    for (std::size_t i = 0; i < map->nodeList.size() && i < map->level.nodeList.size(); ++i) {
        // Both copies of the node move together: the live one that is drawn and the one in the
        // level as read. The cast gives the list a single pointer type, as the live nodes are
        // BoardNode.
        for (Node* node : {static_cast<Node*>(&map->nodeList[i]), &map->level.nodeList[i]}) {
            node->x += dx;
            node->y += dy;
        }
        GameObject* object = map->nodeList[i].nodeObject.Get();
        if (RectTransform* rect = object ? object->GetRectTransform() : nullptr) {
            rect->anchoredPosition = {static_cast<float>(map->nodeList[i].x), static_cast<float>(map->nodeList[i].y)};
        }
    }
    // The lines can only be redrawn once every node object has moved, because their ends are read
    // from those objects. The signs are placed as the level has them; GameController turns and
    // swaps them afterwards to match the live stroke.
    ClearLines();
    DrawEdges(*map);
    DrawSigns(*map);
}

// Every edge line and arrow, the purple edge among them.
void Loader::ClearLines() {
    for (const ObjectRef* container : {&edgeContainer, &arrowContainer}) {
        if (GameObject* c = container->Get()) {
            for (GameObject* child : c->Children()) GetEngine().Destroy(child);
        }
    }
    // The purple line lies in the edge container and was destroyed with the rest, so the reference
    // is dropped until DrawPurpleEdgeCounter sets a new one.
    if (MapData::instance) MapData::instance->purpleedge = {};
}

// The level is taken by value, so adding the margins doesn't change the caller's copy.
void Loader::ShowLevel(LevelModel level) {
    MapData* map = MapData::instance;
    if (map == nullptr) return;
    for (Node& node : level.nodeList) {
        node.x += RynData::Width_Margin;
        node.y += RynData::Height_Margin;
    }
    ClearLines();
    if (GameObject* nodes = nodeContainer.Get()) {
        for (GameObject* child : nodes->Children()) {
            child->SetActive(false);  // gone from view and from touch now, destroyed at the frame's end
            GetEngine().Destroy(child);
        }
    }
    // DrawSigns places just the signs the new level has, so the others would otherwise stay where
    // the last board put them.
    ParkSigns();
    numNode = level.numNode;
    numEdge = level.numEdge;
    map->SetLevel(std::move(level));
    DrawBoard();
}

void Loader::ParkSigns() {
    for (const ObjectRef* sign : {&greenArrow, &magentaO, &magentaX, &nodePurpleCounter}) {
        if (GameObject* s = sign->Get()) s->GetTransform().SetPosition(kParked);
    }
}

void Loader::DrawNodes(MapData& map) {
    // Stops at the shorter of the count and the list, so a count that disagrees with the model
    // can't index past its end.
    for (std::int32_t i = 0; i < numNode && static_cast<std::size_t>(i) < map.nodeList.size(); ++i) {
        BoardNode& node = map.nodeList[i];
        GameObject* object = Make(GetEngine(), nodeTemplate, nodeContainer);
        if (object == nullptr) return;
        object->SetName(std::to_string(i));
        object->AddComponent<NodeNumber>().number = i;
        object->GetTransform().SetLocalScale({1, 1, 1});
        if (RectTransform* rect = object->GetRectTransform()) {
            rect->anchoredPosition = {static_cast<float>(node.x), static_cast<float>(node.y)};
        }
        if (Image* image = object->GetComponent<Image>()) image->color = ColorSet::Node(node.type);
        // From here on NodePosition and NodeIndexOf can find this node.
        node.nodeObject = object;
    }
}

void Loader::DrawEdges(const MapData& map) {
    const BoardLook look = CurrentLook();
    for (std::int32_t r = 0; r < numNode; ++r) {
        for (std::int32_t c = 0; c < numNode; ++c) {
            const std::int32_t v = map.GetEdge(r, c);
            if (v == 0) continue;
            // Each ordered pair is visited, so two joined nodes can come up twice: as (2, 5) with
            // the values of 2→5 and 5→2, then as (5, 2) with them reversed. EdgeLineOf sees both
            // values and both numbers, and an empty result means no line is drawn for that visit.
            const std::optional<EdgeLine> line = EdgeLineOf(v, map.GetEdge(c, r), r, c, look);
            if (!line) continue;
            const Vec3 src = map.NodePosition(r);
            const Vec3 dest = map.NodePosition(c);
            const Color color = ColorSet::Edge(line->colorIndex);
            GameObject* edge = DrawEdge(src, dest, color, r, c);
            if (edge && line->doubled) DoubleLine::Apply(*edge);
            if (line->arrow) DrawGraphArrow(src, dest, color);
        }
    }
}

GameObject* Loader::DrawEdge(Vec3 src, Vec3 dest, Color color, int row, int column) {
    GameObject* object = Make(GetEngine(), edgeTemplate, edgeContainer);
    if (object == nullptr) return nullptr;
    object->SetName("Edge_" + std::to_string(row) + "_" + std::to_string(column));
    SceneMarkers::PlaceLine(*object, src, dest, color);
    return object;
}

void Loader::DrawGraphArrow(Vec3 src, Vec3 dest, Color color) {
    GameObject* object = Make(GetEngine(), arrowTemplate, arrowContainer);
    if (object == nullptr) return;
    Transform& t = object->GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetPosition(BoardSigns::ThreeEighths(src, dest));
    if (Image* image = object->GetComponent<Image>()) image->color = color;
    // The angle is added to the template's own rotation, so a template that is already turned
    // keeps its offset.
    t.SetRotation(t.Rotation() + BoardSigns::DirectionAngle(src, dest));
}

// Uses the level's source and destination, not any turn made in play.
void Loader::DrawGreenArrow() {
    const MapData* map = MapData::instance;
    GameObject* sign = greenArrow.Get();
    if (map == nullptr || sign == nullptr) return;
    BoardSigns::PlaceGreenArrow(*sign, map->NodePosition(map->level.greensrc), map->NodePosition(map->level.greendest),
                                ColorSet::Edge(GreenArrowColorIndex(CurrentLook())));
}

void Loader::DrawMagentaOX() {
    const MapData* map = MapData::instance;
    if (map == nullptr) return;
    const LevelModel& lv = map->level;
    // A sign the level lacks is passed as nullptr; its node number of -1 gives the origin as
    // position.
    BoardSigns::PlaceMagentaSigns(lv.magentao != -1 ? magentaO.Get() : nullptr,
                                  lv.magentax != -1 ? magentaX.Get() : nullptr, map->NodePosition(lv.magentasrc),
                                  map->NodePosition(lv.magentao), map->NodePosition(lv.magentax));
}

void Loader::DrawPurpleEdgeCounter() {
    MapData* map = MapData::instance;
    if (map == nullptr) return;
    const LevelModel& lv = map->level;
    const std::int32_t counterValue = PurpleCounterOf(map->GetPurpleEdge());
    // A counter above zero means the edge is still locked and takes the locked template; at zero
    // or below it gets the ordinary edge line.
    const bool locked = counterValue > 0;
    GameObject* object = Make(GetEngine(), locked ? lockedPurpleTemplate : edgeTemplate, edgeContainer);
    if (object == nullptr) return;
    object->SetName("Edge_" + std::to_string(lv.purplesrc) + "_" + std::to_string(lv.purpledest));
    const Vec3 src = map->NodePosition(lv.purplesrc);
    SceneMarkers::PlaceLine(*object, src, map->NodePosition(lv.purpledest), ColorSet::Edge(PurpleEdgeColorIndex()));
    // Each call makes a new line and points the map at it without destroying an earlier one, so
    // ClearLines has to run before a redraw.
    map->purpleedge = object;
    if (GameObject* counter = nodePurpleCounter.Get()) BoardSigns::PlacePurpleCounter(*counter, counterValue, src);
}

}  // namespace ryn
