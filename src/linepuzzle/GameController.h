// The play scene's controller, stroke side: it holds the stroke rules for the level in MapData, offers
// them the nodes input reaches, and turns what each step, warp making, undo or reset changed into
// segments, sign tweens, marker moves and stroke sounds. Input and level play drive it through the
// entry points below.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/Prefab.h"
#include "linepuzzle/NodeType.h"
#include "linepuzzle/SignMotion.h"
#include "linepuzzle/StepReport.h"
#include "linepuzzle/StrokeRules.h"
#include "linepuzzle/StrokeSegment.h"
#include "linepuzzle/WarpReport.h"

namespace ryn {

class GameController final : public Component {
public:
    static constexpr float kLockedPurpleWidth = 1.0f;
    static constexpr float kOpenPurpleWidth = 0.11f;

    // Scene references for drawing.
    ObjectRef strokeContainer;
    Prefab segmentTemplate;  // a two-point line
    ObjectRef greenArrow;
    ObjectRef nodePurpleCounter;
    ObjectRef magentaO;
    ObjectRef magentaX;
    LineMaterial dot = LineMaterial::Dotted;   // locked purple edge
    LineMaterial solid = LineMaterial::Solid;  // open purple edge

    // Markers, effects and the objects input keeps (shared with input and level play).
    ObjectRef current_selected;  // current-node marker (Animation)
    ObjectRef selected_effect;   // Animator with "Select"
    ObjectRef warp_effect;       // Animator with "Select"
    ObjectRef pointer;
    ObjectRef start_label;       // a text
    ObjectRef edge_pointer;      // the pointer line, made by input on a stroke's first touch
    ObjectRef solution;          // the solution marker
    ObjectRef currentNode;
    ObjectRef prevNode;

    // Ends of the last drawn segment (node numbers).
    std::int32_t current = -1;
    std::int32_t next = -1;

    // Called once the clear test passes, after touch is off and a held hint or solution is released.
    std::function<void()> onCleared;
    // The board reset that undo asks for (level play's whole Reset); ResetBoard when unset.
    std::function<void()> resetHandler;

    // --- Entry points ---
    // Takes the level now in MapData into fresh rules: the level-start copy (and at every scene load).
    void BeginLevel();
    // Starts the stroke at `node` in the rules; currentNode becomes its object. False when refused.
    bool BeginStroke(std::int32_t node);
    // A node reached while a stroke is in progress: the warp target while one is awaited, else a step.
    void OfferNode(std::int32_t node);
    StepReport CheckAndAdjust(std::int32_t node);
    WarpReport MakeSilverWarp(std::int32_t node);
    // The undo button: ignored while touch is off or a bought solution is shown.
    void Undo();
    // The board part of a reset: rules back to idle, signs placed afresh, the made warp's far node
    // BLUE again, segments, pointer line and current-node marker gone, start label parked.
    void ResetBoard();

    // --- Drawing ---
    void DrawSolve(const StrokeSegment& segment);
    void DrawEdge(Vec3 src, Vec3 dest, Color color);
    void DrawGreenArrow();
    void DrawMagentaOX();
    void DrawPurpleEdgeCounter();

    // --- Reading ---
    const StrokeRules* Rules() const { return rules_ ? &*rules_ : nullptr; }
    GameObject* NodeObject(std::int32_t node) const;
    static int LevelCode();
    static bool InSolutionMode();

private:
    void ShowNewPosition();
    void ShowCurrentMarker(std::int32_t node);
    void ShowEffect(const ObjectRef& effect, std::int32_t at, Color color);
    void MovePointerLineStart(std::int32_t node);
    void SetNodeKind(std::int32_t node, NODE_TYPE type);
    void LevelCleared();
    void RunReset();
    void DestroyLastSegment();
    void DestroyAllSegments();
    void PianoEffect();
    void ApplyUndo(const UndoReport& report);

    std::optional<StrokeRules> rules_;
    SignMotion signs_;
};

}  // namespace ryn
