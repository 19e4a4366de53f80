// Following the screen's shape: when the window changes shape the margins are worked out again and
// the board is rebuilt for it from the level and the live rule state, keeping the stroke, the coins
// and the level. The stroke's segments and the signs' turns come from playing the live stroke again
// on fresh rules, so nothing drawn before the change is trusted.
#include "linepuzzle/GameController.h"

#include "engine/Engine.h"
#include "linepuzzle/Loader.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/SceneMarkers.h"
#include "linerules/StepEntry.h"
#include "state/RynData.h"
#include "state/ScreenMargins.h"

namespace ryn {

using namespace SceneMarkers;

namespace {

Vec3 NodeAt(std::int32_t node) { return MapData::instance ? MapData::instance->NodePosition(node) : Vec3{}; }
Vec3 PointerAt(std::int32_t node) { return {NodeAt(node).x, NodeAt(node).y, -1}; }

}  // namespace

void GameController::Update() { FollowScreenShape(); }

void GameController::FollowScreenShape() {
    const int width = GetEngine().ScreenWidth();
    const int height = GetEngine().ScreenHeight();
    if (width == screenWidth_ && height == screenHeight_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    const BoardMargins before{RynData::Width_Margin, RynData::Height_Margin};
    RynData::Width_Margin = 0;  // each shape has one margin: the other must not stay from the last shape
    RynData::Height_Margin = 0;
    ScreenMargins::Apply(width, height);
    PlaceTopBar();
    if (Loader* loader = GetGameObject().GetComponent<Loader>()) loader->Relayout(before);
    RedrawStroke();
}

void GameController::RedrawStroke() {
    if (!rules_ || NodeObject(0) == nullptr) return;
    DestroyAllSegments();
    StrokeRules replay(rules_->Level());
    bool turned = false;
    bool swapped = false;
    for (const std::int32_t entry : rules_->State().m_vsolve) {
        const std::int32_t node = StepEntry::Decode(entry);
        if (!replay.HasStroke()) {
            replay.StartStroke(node);
        } else if (replay.State().m_bmakewarp) {
            replay.MakeSilverWarp(node);
        } else {
            const StepReport step = replay.CheckAndAdjust(node);
            turned = turned != step.arrowReversed;
            swapped = swapped != step.marksSwapped;
            if (step.segment) DrawSegment(*step.segment, replay.State().m_ididNumEdge);
        }
    }
    PlaceSigns(turned, swapped);
    const LevelModel& lv = rules_->Level();
    if (lv.purplesrc != -1) DrawPurpleEdgeCounter();
    const StrokeState& s = rules_->State();
    if (s.m_icurrent >= 0) {
        if (RynData::Solution == 0) MoveCurrentMarker(NodeAt(s.m_icurrent));
        MoveTo(start_label, PointerAt(StepEntry::Decode(s.m_vsolve.front())));
        SetLinePoint(edge_pointer, 0, PointerAt(s.m_icurrent));
        MoveTo(selected_effect.object, NodeAt(s.m_icurrent));
    }
    if (InSolutionMode()) {
        ShowNextSolutionNode();
        if (!rules_->HasStroke()) ShowMarkerOn(solution, SolutionNode(0));
    } else if (LevelCode() == RynData::Hint && !rules_->HasStroke()) {
        ShowMarkerOn(hint, SolutionNode(0));
    }
}

// The signs from the level, turned and swapped as the live stroke left them.
void GameController::PlaceSigns(bool arrowTurned, bool marksSwapped) {
    SignMotion::Resting resting = RestingSigns();
    if (arrowTurned) resting.greenRotation += 180;
    if (marksSwapped) std::swap(resting.o, resting.x);
    signs_.Settle(greenArrow, magentaO, magentaX, resting);
    const LevelModel& lv = rules_->Level();
    if (lv.greensrc != -1) {
        DrawGreenArrow();
        if (GameObject* sign = greenArrow.Get()) sign->GetTransform().SetRotation(resting.greenRotation);
    }
    if (lv.magentasrc == -1) return;
    for (const auto& [sign, pose] : {std::pair{&magentaO, resting.o}, std::pair{&magentaX, resting.x}}) {
        if (GameObject* o = sign->Get()) {
            o->GetTransform().SetPosition(pose.position);
            o->GetTransform().SetRotation(pose.rotation);
        }
    }
}

}  // namespace ryn
