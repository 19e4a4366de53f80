// The play scene's controller. Stroke side (GameController.cpp): it holds the stroke rules for the
// level in MapData, offers them the nodes input reaches, and turns what each step, warp making, undo
// or reset changed into segments, sign tweens, marker moves, the pop of each node reached, the
// marker's travel across a warp and stroke sounds. Input side (GameControllerInput.cpp): touch
// down, drag and touch up on the board, the pointer line and the start label. Level play
// (GameControllerLevelPlay.cpp): the top bar, the start sequence, Reset, the bought hint or solution
// on the board and the clear sequence, whose sweep runs along the stroke before the results.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/MessageTarget.h"
#include "engine/ObjectRef.h"
#include "engine/PointerHandlers.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/TriggerTarget.h"
#include "linepuzzle/SignMotion.h"
#include "linerules/NodeType.h"
#include "linerules/StepReport.h"
#include "linerules/StrokeRules.h"
#include "linerules/StrokeSegment.h"
#include "linerules/WarpReport.h"

namespace ryn {

class GameController final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static constexpr const char* kReset = "Reset";  // the whole board reset, as a bought hint needs

    // The locked purple edge is dotted with dots as wide as the line: a modest width keeps it a line.
    static constexpr float kLockedPurpleWidth = 0.13f;
    static constexpr float kOpenPurpleWidth = 0.11f;
    // The answer to a refused step: the current-node marker shakes this far (world units), this long.
    static constexpr float kRefusalShake = 0.07f;
    static constexpr float kRefusalSeconds = 0.15f;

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
    ObjectRef current_selected;     // current-node marker (Animation)
    TriggerTarget selected_effect;  // the burst at a chosen node
    TriggerTarget warp_effect;      // the burst at a warp's other end
    ObjectRef pointer;
    ObjectRef start_label;   // a text
    ObjectRef edge_pointer;  // the pointer line, made by input on a stroke's first touch
    ObjectRef solution;      // the solution marker
    ObjectRef currentNode;
    ObjectRef prevNode;
    ObjectRef hint;                  // the hint marker
    Prefab pointerLineTemplate;      // a two-point line
    ObjectRef pointerLineContainer;  // where the pointer line is made
    ObjectRef boardSurface;          // the touch surface behind the nodes

    // Scene references for level play.
    ObjectRef canvas;           // the root canvas, following the width on screens taller than 9:16
    MessageTarget clearMenu;    // results panel, told of the clear
    TriggerTarget clearSettle;  // the results panel's settling in, played as it moves into view
    ObjectRef numStarCoin;      // text
    ObjectRef Level;            // text "W-L"
    ObjectRef pause_menu;
    ObjectRef starcoin_menu;
    ObjectRef HintMenu;              // the hint pop-up
    MessageTarget StarRewardinGame;  // the in-game star reward offer, told of the clear

    bool atOnce = false;  // the level begins at its start, with no loading wait (a restart in a new look)

    // Ends of the last drawn segment (node numbers).
    std::int32_t current = -1;
    std::int32_t next = -1;

    // Called once the clear test passes, after touch is off and a held hint or solution is released.
    std::function<void()> onCleared;
    // The board reset that undo asks for (level play's whole Reset); ResetBoard when unset.
    std::function<void()> resetHandler;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Input ---
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    // --- Level play ---
    // Entry `index` of the level's solution as a node number; -1 past its end.
    std::int32_t SolutionNode(std::int32_t index) const;
    // The whole board reset: reset button, automatic reset, undo of the first step, "Reset" message.
    void Reset();
    Sequence Init();
    Sequence Clear();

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
    // Both return the segment made, or nullptr.
    GameObject* DrawSolve(const StrokeSegment& segment);
    GameObject* DrawEdge(Vec3 src, Vec3 dest, Color color);
    void DrawGreenArrow();
    void DrawMagentaOX();
    void DrawPurpleEdgeCounter();

    // --- Reading ---
    const StrokeRules* Rules() const { return rules_ ? &*rules_ : nullptr; }
    GameObject* NodeObject(std::int32_t node) const;
    static int LevelCode();
    static bool InSolutionMode();
    // The start label's text colour on a node of this kind; on the purple node the counter shows instead.
    static Color StartLabelColor(NODE_TYPE type);

private:
    void ShowNewPosition();
    // Relayout (GameControllerRelayout.cpp).
    void FollowScreenShape();
    void RedrawStroke();
    void PlaceSigns(bool arrowTurned, bool marksSwapped);
    void DrawSegment(const StrokeSegment& segment, std::int32_t count);
    SignMotion::Resting RestingSigns() const;
    void SettleSigns();
    void TurnGreenArrow();
    void SwapMagentaSigns();
    void AnswerRefusal();
    void ShowCurrentMarker(std::int32_t node);
    void MoveCurrentMarker(Vec3 position);
    void PopNode(std::int32_t node);
    void ShowEffect(const TriggerTarget& effect, std::int32_t at, Color color);
    void MovePointerLineStart(std::int32_t node);
    void ShowNodeKinds();
    void LevelCleared();
    void RunReset();
    void DestroyLastSegment();
    void DestroyAllSegments();
    void PianoEffect();
    void ApplyUndo(const UndoReport& report);

    // Input.
    void HandlePointerDown(PointerEventData& event);
    void ShowPointerWhileFingerDown();
    std::int32_t StrokeAt() const;
    // A touch on node n; false when the touch stops there (no pointer line follows it).
    bool TouchNode(GameObject& hit, std::int32_t n);
    bool StartStrokeAt(std::int32_t n);
    void ShowStartLabel(std::int32_t n);
    void UpdatePointerLine(Vec2 screen);
    void MakePointerLine();
    void FollowFinger(Vec2 screen);
    void ShowNextSolutionNode();

    // Level play.
    void PlaceTopBar();
    void ShowTopBarTexts();
    void ShowMarkerOn(const ObjectRef& marker, std::int32_t node);
    void ShowBoughtHelp();

    std::optional<StrokeRules> rules_;
    SignMotion signs_;
    bool fingerDown_ = false;
    int screenWidth_ = 0;  // the shape the board is laid out for
    int screenHeight_ = 0;
};

}  // namespace ryn
