// "Show a way": the verdict's clearing stroke played through the game's rules, one segment at a
// time, in the colours the play scene gives a stroke.
#include "editor/EditorController.h"
#include "engine/Engine.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/SceneMarkers.h"
#include "linerules/BoardStyle.h"
#include "linerules/StrokeRules.h"
#include "state/RynData.h"

namespace ryn {

namespace {

// The pause before each drawn segment: five segments take about 1.5 seconds.
constexpr double kStepSeconds = 0.3;
constexpr std::int32_t kWarpMark = 1000;
constexpr std::int32_t kDoubleMark = 100;

// Takes the node out of a stroke entry: 1007 is a warp to node 7, 203 gives node 3, and a plain 12
// stays 12. This works only for node numbers below 100.
std::int32_t NodeOfEntry(std::int32_t entry) { return entry >= kWarpMark ? entry - kWarpMark : entry % kDoubleMark; }

}  // namespace

void EditorController::ClearStroke() {
    // The sequence is stopped before its segments are destroyed, so it cannot add another one to
    // the emptied container.
    StopAllSequences();
    if (GameObject* container = strokeContainer.Get()) {
        for (GameObject* child : container->Children()) GetEngine().Destroy(child);
    }
}

void EditorController::ShowAWay() {
    if (!verdict_ || verdict_->kind != leveledit::VerdictKind::Clearable) return;
    ClearStroke();
    // PlayStroke takes its entries by value because it runs on over many frames, while verdict_
    // can be reset by the next Update.
    StartSequence(PlayStroke(verdict_->solution));
}

Sequence EditorController::PlayStroke(std::vector<std::int32_t> entries) {
    // A copy for the same reason: the rules work on one fixed level however long the sequence
    // runs.
    const LevelModel level = session_.Level();
    StrokeRules rules(level);
    rules.SetEdgeArray();
    const BoardLook look{RynData::Theme == THEME::BLACK, RynData::isColorBlind};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t node = NodeOfEntry(entries[i]);
        if (i == 0) {
            // The first entry only sets the start; there is no segment to draw until a second node
            // is reached.
            rules.StartStroke(node);
            continue;
        }
        if (entries[i] >= kWarpMark) {
            // A warp is passed to the rules without a pause and without a segment.
            rules.MakeSilverWarp(node);
            continue;
        }
        const StepReport step = rules.CheckAndAdjust(node);
        const MapData* map = MapData::instance;
        // The first step the rules do not accept, or that yields no segment, ends the showing;
        // what is drawn so far stays until ClearStroke.
        if (!step.accepted || !step.segment || map == nullptr || !segmentTemplate) co_return;
        co_await WaitSeconds(kStepSeconds);
        GameObject& segment = GetEngine().Instantiate(segmentTemplate, strokeContainer.Get());
        SceneMarkers::PlaceLine(segment, map->NodePosition(step.segment->from), map->NodePosition(step.segment->to),
                                ColorSet::Edge(SegmentColorIndex(step.segment->kind, look)));
    }
}

}  // namespace ryn
