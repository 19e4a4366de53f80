// The stroke side of the play scene's controller.
#include "linepuzzle/GameController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/LineRenderer.h"
#include "engine/Tweens.h"
#include "linepuzzle/BoardSigns.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/SceneMarkers.h"
#include "linepuzzle/StrokeCasing.h"
#include "linepuzzle/StrokeFlourish.h"
#include "linerules/BoardStyle.h"
#include "settings/AudioManager.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

using namespace SceneMarkers;

namespace {

// Built afresh on each call, so a theme or colour-blind change shows in the next thing drawn with
// it.
BoardLook CurrentLook() { return {RynData::Theme == THEME::BLACK, RynData::isColorBlind}; }

// With no level model the answer is the origin, so the drawing code can ask for a position without
// a null check of its own.
Vec3 NodeAt(std::int32_t node) { return MapData::instance ? MapData::instance->NodePosition(node) : Vec3{}; }
// The pointer line and pointer are kept at z -1, the same depth the input side gives them, so
// points set from either side line up.
Vec3 PointerAt(std::int32_t node) { return {NodeAt(node).x, NodeAt(node).y, -1}; }

}  // namespace

int GameController::LevelCode() { return DailyPlay::CurrentLevelCode(); }

bool GameController::InSolutionMode() { return LevelCode() == RynData::Solution; }

// A null result is how ShowCurrentMarker, ShowEffect and PopNode learn that a node has nothing
// drawn, and they then do nothing.
GameObject* GameController::NodeObject(std::int32_t node) const {
    return MapData::instance ? MapData::instance->NodeObject(node) : nullptr;
}

// Until this has run with a level model, rules_ is empty and the entry points that touch the rules
// return early.
void GameController::BeginLevel() {
    if (MapData::instance == nullptr) {
        GetEngine().GetLog().Error("The play scene has no level model; the board stays idle");
        return;
    }
    // Any earlier rules are destroyed here together with their stroke, so a reference taken from
    // Level() or State() must not be kept across this call.
    rules_.emplace(MapData::instance->level);
    // The day's clock starts once, not again when the scene is rebuilt in a new look.
    if (DailyPlay::Active && DailyPlay::StartedAt < 0) DailyPlay::StartedAt = GetEngine().GetTime().unscaledTime;
    // Touch down and drag both treat prevNode as already handled, so a leftover value would make
    // the new stroke miss that node.
    currentNode = {};
    prevNode = {};
    signs_.Forget();  // the board may not be drawn yet: the resting poses are worked out when first needed
}

// Works from the level and the node positions alone, not from the stroke, so it gives the poses of
// an untouched board. rules_ must hold a value when this is called.
SignMotion::Resting GameController::RestingSigns() const {
    const LevelModel& lv = rules_->Level();
    SignMotion::Resting resting;
    // A source of -1 means the level has no such sign, and its resting pose then keeps the
    // default.
    if (lv.greensrc != -1)
        resting.greenRotation = BoardSigns::DirectionAngle(NodeAt(lv.greensrc), NodeAt(lv.greendest));
    if (lv.magentasrc != -1) {
        const Vec3 m = NodeAt(lv.magentasrc);
        resting.o = {BoardSigns::Midpoint(m, NodeAt(lv.magentao)), BoardSigns::DirectionAngle(m, NodeAt(lv.magentao))};
        resting.x = {BoardSigns::Midpoint(m, NodeAt(lv.magentax)), BoardSigns::DirectionAngle(m, NodeAt(lv.magentax))};
    }
    return resting;
}

void GameController::SettleSigns() { signs_.Settle(greenArrow, magentaO, magentaX, RestingSigns()); }

void GameController::TurnGreenArrow() {
    // BeginLevel forgets the poses, so the first turn of a level has to work them out before it
    // can move the arrow.
    if (!signs_.Settled()) SettleSigns();
    signs_.TurnGreenArrow(greenArrow);
}

void GameController::SwapMagentaSigns() {
    if (!signs_.Settled()) SettleSigns();
    signs_.SwapMagenta(magentaO, magentaX);
}

bool GameController::BeginStroke(std::int32_t node) {
    // When the rules refuse the node, currentNode keeps its old value.
    if (!rules_ || !rules_->StartStroke(node)) return false;
    currentNode = NodeObject(node);
    return true;
}

void GameController::OfferNode(std::int32_t node) {
    if (!rules_ || !rules_->HasStroke()) return;
    // The rules' own flag picks the path: while they await a warp target the node can only become
    // that target, and it is not tried as a step.
    const bool taken = rules_->State().m_bmakewarp ? MakeSilverWarp(node).made : CheckAndAdjust(node).accepted;
    if (!taken) AnswerRefusal();
}

// A gentle no: the current-node marker shakes and a soft low click sounds; the rules are untouched.
void GameController::AnswerRefusal() {
    Shake(current_selected, kRefusalShake, kRefusalSeconds);
    if (AudioManager::instance) AudioManager::instance->RefuseEffect();
}

// The rules judge and apply the step first; the rest only plays their report out on screen. A
// refused step returns before a sound or a drawing, and the shake comes from OfferNode, so a
// direct caller gets none.
StepReport GameController::CheckAndAdjust(std::int32_t node) {
    if (!rules_) return {};
    // From here on the rules already hold the new position, counters and node kinds, and the
    // drawing below reads those new values.
    const StepReport report = rules_->CheckAndAdjust(node);
    if (!report.accepted) return report;
    PianoEffect();
    if (report.arrowReversed) TurnGreenArrow();
    if (report.marksSwapped) SwapMagentaSigns();
    if (report.purpleLowered) DrawPurpleEdgeCounter();
    ShowNodeKinds();
    if (report.segment) DrawSolve(*report.segment);
    if (report.segment) PopNode(report.segment->to);
    // A step from 3 to 5 that warps on to 9 has its segment end at 5 and current at 9, so both
    // nodes pop. On a plain step to 5 the two are equal and 5 pops once. With no segment the
    // comparison is with -1, so the current node still pops.
    if (report.current != (report.segment ? report.segment->to : -1)) PopNode(report.current);
    if (report.cleared) {
        // LevelCleared parks the marker and pointer line; showing the new position as well would
        // bring the marker back onto the board.
        LevelCleared();
    } else {
        ShowNewPosition();
        // This must follow ShowNewPosition, which ends running tweens on the marker and would cut
        // off a travel started earlier. With a bought solution held the current marker is not
        // shown, so it does not travel either.
        if ((report.warpedToPartner || report.movedThroughMadeWarp) && report.segment && RynData::Solution == 0) {
            StrokeFlourish::Travel(current_selected, NodeAt(report.segment->to), NodeAt(report.current));
        }
    }
    return report;
}

// Unlike a step, this draws no segment and has no clear branch: it refreshes the node kinds and
// moves the stroke's markers to the chosen node.
WarpReport GameController::MakeSilverWarp(std::int32_t node) {
    if (!rules_) return {};
    const WarpReport report = rules_->MakeSilverWarp(node);
    if (!report.made) return report;
    PianoEffect();
    currentNode = NodeObject(node);
    PopNode(node);
    ShowNodeKinds();
    // The start label sits on the stroke's first node. If that node is the one turned silver, the
    // text must change to the black that suits silver.
    if (node == rules_->State().m_vsolve.front()) Recolour(start_label, StartLabelColor(NODE_TYPE::SILVER));
    // Only the line's start moves; its other end stays where the finger last put it.
    MovePointerLineStart(node);
    ShowEffect(selected_effect, node, ColorSet::Node(NODE_TYPE::SILVER));
    if (RynData::Solution == 0) ShowCurrentMarker(node);
    return report;
}

void GameController::Undo() {
    if (!RynData::TouchEnabled || InSolutionMode() || !rules_) return;
    if (AudioManager::instance) AudioManager::instance->BtnEffect();
    const UndoReport report = rules_->Undo();
    // Counts each press that gets past the checks above during a day's play, including one that
    // ends in a reset.
    if (DailyPlay::Active) ++DailyPlay::Undos;
    if (report.reset) {
        // The reset redraws the whole board from the rules, so the rest of the report is not
        // applied.
        RunReset();
        return;
    }
    ApplyUndo(report);
}

// Mirrors CheckAndAdjust: the rules have already gone back, and each flag in the report undoes one
// visible change.
void GameController::ApplyUndo(const UndoReport& report) {
    ShowNodeKinds();
    // The start node is blue again, so the label returns from black to the white used on blue.
    if (report.warpUnmade && report.unmadeWarpNodeWasStart) Recolour(start_label, StartLabelColor(NODE_TYPE::BLUE));
    if (report.arrowReversed) TurnGreenArrow();
    if (report.purpleRaised) DrawPurpleEdgeCounter();
    if (report.marksSwapped) SwapMagentaSigns();
    currentNode = NodeObject(report.current);
    if (RynData::Solution == 0) ShowCurrentMarker(report.current);
    // Marks the node as handled, so a finger still resting on it does not offer it again on the
    // next drag.
    prevNode = currentNode;
    // Both ends go to the same point, which shrinks the line to nothing until the finger moves
    // again.
    SetLinePoint(edge_pointer, 0, PointerAt(report.current));
    SetLinePoint(edge_pointer, 1, PointerAt(report.current));
    MoveTo(pointer, PointerAt(report.current));
    if (report.segmentRemoved) DestroyLastSegment();
}

// Awake installs level play's Reset as the handler, which adds sounds and bought help around the
// board reset.
void GameController::RunReset() {
    if (resetHandler) {
        resetHandler();
    } else {
        ResetBoard();
    }
}

void GameController::ResetBoard() {
    if (!rules_) return;
    rules_->Reset();  // node kinds follow from the rules below, so the report is not needed
    if (GameObject* line = edge_pointer.Get()) GetEngine().Destroy(line);
    // An empty reference is what makes UpdatePointerLine build a new line once the next stroke has
    // begun.
    edge_pointer = {};
    MoveTo(pointer, kPointerParking);
    MoveTo(start_label, kStartLabelParking);
    // Without this, a touch on the last handled node would be skipped and could not start the next
    // stroke.
    prevNode = {};
    const LevelModel& lv = rules_->Level();
    if (lv.greensrc != -1) DrawGreenArrow();
    if (lv.magentasrc != -1) DrawMagentaOX();
    if (lv.purplesrc != -1) DrawPurpleEdgeCounter();
    // Runs without asking Settled(), unlike the turning methods, so turns made during the stroke
    // cannot carry over as the resting poses.
    SettleSigns();
    ShowNodeKinds();
    DestroyAllSegments();
    MoveCurrentMarker(kMarkerParking);
}

GameObject* GameController::DrawSolve(const StrokeSegment& segment) {
    // The ends are kept in the public current and next, so they describe the last segment drawn
    // even if no object could be made for it.
    current = segment.from;
    next = segment.to;
    return DrawEdge(NodeAt(current), NodeAt(next), ColorSet::Edge(SegmentColorIndex(segment.kind, CurrentLook())));
}

// A segment drawn again after a relayout keeps the name its step gave it.
void GameController::DrawSegment(const StrokeSegment& segment, std::int32_t count) {
    if (GameObject* object = DrawSolve(segment)) object->SetName("Solve_" + std::to_string(count));
}

GameObject* GameController::DrawEdge(Vec3 src, Vec3 dest, Color color) {
    if (!segmentTemplate || !rules_) return nullptr;
    GameObject& object = GetEngine().Instantiate(segmentTemplate, strokeContainer.Get());
    // The name uses the edge count the rules hold now, so a segment drawn later from the stroke's
    // history needs its own number, which DrawSegment gives it.
    object.SetName("Solve_" + std::to_string(rules_->State().m_ididNumEdge));
    PlaceLine(object, src, dest, color);
    if (StrokeCasing* casing = object.GetComponent<StrokeCasing>()) {
        // The casing takes the plain stroke colour whatever kind of segment it surrounds.
        casing->color = ColorSet::Edge(SegmentColorIndex(SegmentKind::Stroke, CurrentLook()));
    }
    return &object;
}

void GameController::DrawGreenArrow() {
    GameObject* sign = greenArrow.Get();
    if (sign == nullptr || !rules_) return;
    const LevelModel& lv = rules_->Level();
    BoardSigns::PlaceGreenArrow(*sign, NodeAt(lv.greensrc), NodeAt(lv.greendest),
                                ColorSet::Edge(GreenArrowColorIndex(CurrentLook())));
}

void GameController::DrawMagentaOX() {
    if (!rules_) return;
    const LevelModel& lv = rules_->Level();
    // A level may lack one of the two marks; its sign is then passed as null, and the position
    // worked out for node -1 goes with no sign.
    BoardSigns::PlaceMagentaSigns(lv.magentao != -1 ? magentaO.Get() : nullptr,
                                  lv.magentax != -1 ? magentaX.Get() : nullptr, NodeAt(lv.magentasrc),
                                  NodeAt(lv.magentao), NodeAt(lv.magentax));
}

void GameController::DrawPurpleEdgeCounter() {
    if (!rules_ || MapData::instance == nullptr) return;
    const LevelModel& lv = rules_->Level();
    // Read from the live cell rather than the level's starting value, so the same method serves
    // after a step, an undo and a reset.
    const std::int32_t counterValue = PurpleCounterOf(rules_->LiveCell(lv.purplesrc, lv.purpledest));
    GameObject* edge = MapData::instance->purpleedge.Get();
    if (LineRenderer* line = edge ? edge->GetComponent<LineRenderer>() : nullptr) {
        const bool locked = counterValue > 0;
        line->material = locked ? dot : solid;
        line->SetWidths(locked ? kLockedPurpleWidth : kOpenPurpleWidth);
        line->SetColors(ColorSet::Edge(PurpleEdgeColorIndex()));
    }
    if (GameObject* counter = nodePurpleCounter.Get()) {
        BoardSigns::PlacePurpleCounter(*counter, counterValue, NodeAt(lv.purplesrc));
    }
}

// Called after an accepted step that did not clear the level. Everything shown is taken from the
// rules' current node, which after a warp is the far end and not the node the finger reached.
void GameController::ShowNewPosition() {
    const StrokeState& s = rules_->State();
    const std::int32_t at = s.m_icurrent;
    const LevelModel& lv = rules_->Level();
    currentNode = NodeObject(at);
    const Color color = ColorSet::Node(rules_->NodeTypeOf(at));
    if (RynData::Solution == 0) ShowCurrentMarker(at);
    SetLinePoint(edge_pointer, 0, PointerAt(at));
    ShowEffect(selected_effect, at, color);
    // The warp burst goes to the opposite end: with ends 4 and 11, arriving at 11 plays it at 4.
    if (at == lv.warp1) ShowEffect(warp_effect, lv.warp2, color);
    if (at == lv.warp2) ShowEffect(warp_effect, lv.warp1, color);
    // A made warp's far end is chosen during play, so it comes from the stroke state and not the
    // level; -1 means there is none.
    if (s.warpmakerdest != -1) {
        if (at == lv.warpmakersrc) ShowEffect(warp_effect, s.warpmakerdest, color);
        if (at == s.warpmakerdest) ShowEffect(warp_effect, lv.warpmakersrc, color);
    }
}

// Reads the node kind from the rules, so rules_ must hold a value.
void GameController::ShowCurrentMarker(std::int32_t node) {
    if (NodeObject(node) == nullptr) return;
    RestartAnimation(current_selected);
    Recolour(current_selected, ColorSet::Node(rules_->NodeTypeOf(node)));
    MoveCurrentMarker(NodeAt(node));
}

// A warp's travel still under way would carry the marker off again.
void GameController::MoveCurrentMarker(Vec3 position) {
    if (GameObject* marker = current_selected.Get()) KillTweens(*marker);
    MoveTo(current_selected, position);
}

void GameController::PopNode(std::int32_t node) {
    if (GameObject* object = NodeObject(node)) StrokeFlourish::Pop(*object);
}

void GameController::ShowEffect(const TriggerTarget& effect, std::int32_t at, Color color) {
    if (NodeObject(at) == nullptr) return;
    // The effect is one shared object, so it must be in place and coloured before the trigger
    // fires, and a second call moves it away from the first spot.
    MoveTo(effect.object, NodeAt(at));
    Recolour(effect.object, color);
    SetTrigger(effect);
}

void GameController::MovePointerLineStart(std::int32_t node) { SetLinePoint(edge_pointer, 0, PointerAt(node)); }

// The rules own the nodes' current kinds; the level model's copy (which ColorSet reads) and the node
// images follow them after every report.
void GameController::ShowNodeKinds() {
    MapData* map = MapData::instance;
    if (map == nullptr || !rules_) return;
    // Stops at the shorter of the level's node count and the model's list, so neither is read past
    // its end.
    for (std::int32_t n = 0; n < rules_->Level().numNode && static_cast<std::size_t>(n) < map->nodeList.size(); ++n) {
        const NODE_TYPE kind = rules_->NodeTypeOf(n);
        // The model's copy also records what is drawn. Changing it elsewhere without recolouring
        // the image would make this test skip a node that still shows the old colour.
        if (map->nodeList[static_cast<std::size_t>(n)].type == kind) continue;
        map->SetNodeType(n, kind);
        if (GameObject* object = NodeObject(n)) Recolour(object, ColorSet::Node(kind));
    }
}

void GameController::LevelCleared() {
    RynData::TouchEnabled = false;
    // Taken once up front, because the branches below set the Solution and Hint values it is
    // compared with to 0.
    const int code = LevelCode();
    const bool helped = code == RynData::Solution || code == RynData::Hint;
    if (DailyPlay::Active && helped) DailyPlay::HelpUsed = true;
    // Only clears in the worlds without help are counted. This has to come before onCleared, since
    // the clear sequence raises RynData::Level and the count would go to the next level.
    if (!DailyPlay::Active && !helped)
        TallyStore::CountUnaidedClear(RynData::World, RynData::Level, GetEngine().GetLog());
    if (code == RynData::Solution) {
        // Init reads this saved value back into RynData::Solution, so clearing only the one in
        // memory would bring the solution back at the next start.
        SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, 0);
        MoveTo(solution, kMarkerParking);
        RynData::Solution = 0;
    } else if (code == RynData::Hint) {
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, 0);
        RynData::Hint = 0;
    }
    // The line is moved off the board rather than destroyed, so edge_pointer stays valid through
    // the clear sequence.
    SetLinePoint(edge_pointer, 0, kPointerParking);
    SetLinePoint(edge_pointer, 1, kPointerParking);
    MoveTo(pointer, kPointerParking);
    MoveCurrentMarker(kMarkerParking);
    // Comes last, so the handler finds touch off, help released and the markers parked.
    if (onCleared) onCleared();
}

// Undo may run more than once in a frame, before destroyed segments are gone: skip those.
void GameController::DestroyLastSegment() {
    GameObject* container = strokeContainer.Get();
    if (container == nullptr) return;
    const auto& children = container->Children();
    // Walks from the newest child back. With three segments and two undos in one frame, the first
    // destroys the third, and the second passes over it and destroys the second.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->IsDestroyed()) {
            GetEngine().Destroy(*it);
            return;
        }
    }
}

void GameController::DestroyAllSegments() {
    GameObject* container = strokeContainer.Get();
    if (container == nullptr) return;
    // The loop relies on destroyed segments staying in the list for the rest of the frame;
    // removing them at once would disturb the iteration.
    for (GameObject* segment : container->Children()) GetEngine().Destroy(segment);
}

void GameController::PianoEffect() {
    if (AudioManager::instance) AudioManager::instance->PianoEffect();
}

}  // namespace ryn
