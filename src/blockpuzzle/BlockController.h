// The block play scene's touch component. Input (BlockControllerInput.cpp): touch down lifts the
// touched block (its cells shrink to chips, so the shadow's preview shows round them), drag lets it
// follow the finger inside the drag area and snaps its shadow to the grid wherever it fits, touch up
// drops it where its shadow stands. Colours
// (BlockControllerColor.cpp): what the block rules report after each move, shown on the block, shadow
// and neighbours' cells. Clear (BlockControllerClear.cpp): the clear test after a drop, the clear
// show, and the progress and reward step.
#pragma once

#include <array>

#include "blockpuzzle/DragArea.h"
#include "blockpuzzle/HeldBlockLook.h"
#include "blockrules/BlockReports.h"
#include "blockrules/BlockRules.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/PointerHandlers.h"
#include "engine/Sequence.h"
#include "engine/TriggerTarget.h"

namespace ryn {

class BoardObjects;
class GameObject;

class BlockController final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static constexpr float kCellSize = 84;
    static constexpr float kProbeLength = 1;

    int blockIndex = -1;
    Vec3 posDelta;
    Vec3 centerDelta{-0.2f, 0.2f, 0};
    Vec3 viewDelta{0, 0.1f, 0};
    int clearedLevel = 1;
    BoardObjects* objects = nullptr;  // the board's handle table
    ObjectRef SelectedObject;
    ObjectRef ShadowObject;
    ObjectRef prevHit;
    ObjectRef Clear;            // canvas group: the clear banner
    ObjectRef clearImage;       // image in the banner
    ObjectRef ClearMenu;        // canvas group
    ObjectRef Reward;           // canvas group: the reward notice
    TriggerTarget rewardCoin;   // the notice's coin animation
    ObjectRef hintDescription;  // text
    ObjectRef particleBG;       // image
    ObjectRef particle1;        // particle systems
    ObjectRef particle2;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void Start() override;
    Sequence SetBounds();

    // --- Input ---
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    bool CheckMoveAvailable(int row, int col) const;

    // --- Colours ---
    void ModifyColor(int Value, GameObject* block) const;
    void SubRGBfromMap();
    void AddRGBtoMap();
    void ModifyBlockColor() const;
    void ResetBlockColor() const;
    void SubRGBfromBlock() const;
    static bool isOverlap(int Arow1, int Arow2, int Acol1, int Acol2, int Brow1, int Brow2, int Bcol1, int Bcol2) {
        return BlockRules::isOverlap(Arow1, Arow2, Acol1, Acol2, Brow1, Brow2, Bcol1, Bcol2);
    }
    void ModifyShadowColor(std::array<int, 2> index) const;
    void DrawOutLine() const;
    void ClearOutLine() const;
    void ResetColor(int index) const;
    void FillColor(int index) const;

    // --- Clear ---
    bool isClear() const;
    void ClearEffect();
    Sequence ImageEffect();
    // `shadow`: the block's shadow copy, which flies home silently and without colour.
    Sequence BlockEffect(ObjectRef block, Vec3 initialPosition, int index, bool shadow);
    // Stores the progress, gives a milestone reward and saves to the cloud when signed in.
    void ProgressStep();

private:
    BlockRules Rules() const;
    GameObject* Object(std::uint64_t id) const;
    GameObject* Probe() const;
    void OfferCell(GameObject& cell, bool refreshShadowAlways);
    void FollowFinger(Vec2 screen);
    void RevealHint();
    void ShowMenu();
    void ShowReward();

    LiftReport lift_;
    HeldBlockLook held_;
};

}  // namespace ryn
