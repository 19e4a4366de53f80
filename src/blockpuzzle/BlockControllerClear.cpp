// The clear side of the block controller: the clear test, the show (banner, blocks flying home and
// landing one by one, the clear menu with particles) and the progress step at its end.
#include "blockpuzzle/BlockController.h"

#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockList.h"
#include "blockpuzzle/BoardObjects.h"
#include "blockpuzzle/HintBlinking.h"
#include "blockrules/ZelData.h"
#include "blockrules/ZelProgress.h"
#include "cloud/SavedGames.h"
#include "coins/StarCoins.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "platform/Services.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// ZelData names the block mode's keys itself (the engine-free block rules cannot see RynData).
static_assert(ZelData::Zel_ClearedLevel == RynData::Zel_ClearedLevel);
static_assert(ZelData::Zel_GetStar10 == RynData::Zel_GetStar10);
static_assert(ZelData::Zel_GetStar20 == RynData::Zel_GetStar20);

namespace {

constexpr double kShowAfter = 0.2;
constexpr float kBannerGrow = 1.0f;
constexpr float kBannerFade = 0.8f;
constexpr Vec3 kBannerScale{10, 10, 1};
constexpr float kFlyHome = 0.9f;
// Counted from the start of the flight home. It must stay above kFlyHome (0.9 s), or the landing
// tween would start while the flight still moves the same object.
constexpr double kLandAfter = 1.0;
constexpr double kLandStep = 0.1;
constexpr float kLand = 0.2f;
constexpr double kMenuAfterLast = 0.5;
constexpr Color kParticleBackdrop{1, 1, 1, 0.9f};
constexpr float kMenuGrow = 0.5f;
constexpr float kMenuSettle = 0.2f;
constexpr Vec3 kMenuOvershoot{1.1f, 1.1f, 1};

// With `catchTouches` false the group's blocksRaycasts is left as it was, which is how the banner
// and the reward notice are shown.
void ShowGroup(const ObjectRef& object, bool catchTouches) {
    if (!object) return;
    if (CanvasGroup* group = object->GetComponent<CanvasGroup>()) {
        group->alpha = 1;
        if (catchTouches) group->blocksRaycasts = true;
    }
}

void PlaySound(void (AudioManager::*effect)()) {
    if (AudioManager::instance) (AudioManager::instance->*effect)();
}

}  // namespace

bool BlockController::isClear() const { return Rules().isClear(); }

// Runs after the drop that clears the board, with touch already disabled, so no drag moves a block
// while these sequences do. The hints stop blinking first, then each block and its shadow copy get
// their own sequence.
void BlockController::ClearEffect() {
    StartSequence(ImageEffect());
    const auto& blocks = BlockList::instance->blockList;
    for (const BlockData& block : blocks) {
        for (const SingleBlockData& cell : block.hintBlockList) {
            GetEngine().SendMessage(GetEngine().FindById(cell.blockObject), HintBlinking::kStopBlinking);
        }
    }
    if (objects == nullptr) return;
    // Bounded by both NumBlock and the list's length, so neither count can lead past the end of
    // the list.
    for (int i = 0; i < ZelData::NumBlock && i < static_cast<int>(blocks.size()); ++i) {
        GameObject* cell = objects->Cell(blocks[i].initialPositionRow, blocks[i].initialPositionColumn);
        if (cell == nullptr) continue;
        const Vec3 p = cell->GetTransform().Position();
        StartSequence(BlockEffect(objects->CopyOf(BoardObjects::Copy::Block, i), p, i, false));
        StartSequence(BlockEffect(objects->CopyOf(BoardObjects::Copy::Shadow, i), p, i, true));
    }
}

Sequence BlockController::ImageEffect() {
    // The same delay as in BlockEffect, so the banner and the flights start together.
    co_await WaitSeconds(kShowAfter);
    ShowGroup(Clear, false);
    GameObject* image = clearImage.Get();
    if (image == nullptr) co_return;
    // Growth takes 1.0 s and the fade below 0.8 s, so the banner is fully transparent before it
    // reaches its full size.
    TweenValue(*image, Vec3{0, 0, 1}, kBannerScale, kBannerGrow, [image](Vec3 s) {
        image->GetTransform().SetLocalScale(s);
    }).SetEase(Ease::OutCubic);
    if (Image* picture = image->GetComponent<Image>()) {
        const Color from = StepColor(Block::STEP3);
        TweenValue(*image, from, WithAlpha(from, 0), kBannerFade, [picture](Color c) {
            picture->color = c;
        }).SetEase(Ease::InCubic);
    }
}

// The reference is taken by value because the coroutine lives on after ClearEffect has returned.
// It is tested again after each wait, since the object may have gone meanwhile.
Sequence BlockController::BlockEffect(ObjectRef block, Vec3 initialPosition, int index, bool shadow) {
    co_await WaitSeconds(kShowAfter);
    GameObject* object = block.Get();
    if (object == nullptr) co_return;
    // The block flies in its own colour; FillColor gives it the STEP3 colour once it has landed.
    if (!shadow) ResetColor(index);
    // The place where the player left the block, read before the flight starts because the landing
    // returns to it.
    const Vec3 f = object->GetTransform().Position();
    TweenPosition(*object, initialPosition, kFlyHome).SetEase(Ease::OutCubic);
    // Staggers the landings by index: block 0 starts down 1.0 s after take-off, block 3 after 1.0
    // + 0.1 * 3 = 1.3 s.
    co_await WaitSeconds(kLandAfter + kLandStep * index);
    if (!block) co_return;
    if (!shadow) PlaySound(&AudioManager::BlockDownEffect);
    TweenPosition(*object, f, kLand).SetEase(Ease::InCubic).OnComplete([this, shadow, index] {
        if (!shadow) FillColor(index);
    });
    // One sequence alone opens the menu, the shadow copy of the last block, so it opens once. With
    // 5 blocks that is index 4, about 0.2 + 1.0 + 0.4 + 0.5 = 2.1 s after the clear.
    if (!shadow || index != ZelData::NumBlock - 1) co_return;
    co_await WaitSeconds(kMenuAfterLast);
    ShowMenu();
}

void BlockController::ShowMenu() {
    PlaySound(&AudioManager::ClearEffect);
    if (GameObject* backdrop = particleBG.Get()) {
        if (Image* image = backdrop->GetComponent<Image>()) image->color = kParticleBackdrop;
    }
    for (const ObjectRef& particles : {particle1, particle2}) {
        if (particles) {
            if (ParticleSystem* system = particles->GetComponent<ParticleSystem>()) system->Play();
        }
    }
    GameObject* menu = ClearMenu.Get();
    if (menu == nullptr) return;
    ShowGroup(ClearMenu, true);
    // Set to zero size before the tween, so the menu grows from a point, overshoots to 1.1 and
    // settles at 1. ProgressStep hangs on the end of the second tween, 0.5 + 0.2 = 0.7 s later.
    menu->GetTransform().SetLocalScale({0, 0, 1});
    TweenScale(*menu, kMenuOvershoot, kMenuGrow).SetEase(Ease::OutCubic).OnComplete([this, menu] {
        TweenScale(*menu, {1, 1, 1}, kMenuSettle).SetEase(Ease::InCubic).OnComplete([this] { ProgressStep(); });
    });
}

void BlockController::ProgressStep() {
    ZelProgressInput in;
    in.clearedLevel = clearedLevel;
    // OnPointerUp has already raised CurrentLevel by one: a board cleared at level 9 arrives here
    // as 10.
    in.currentLevel = ZelData::CurrentLevel;
    // Read afresh, while `clearedLevel` dates from Start; both use 1 when nothing is stored.
    in.storedCleared = SecurePlayerPrefs::GetInt(ZelData::Zel_ClearedLevel, 1);
    in.gotStar10 = SecurePlayerPrefs::GetInt(ZelData::Zel_GetStar10, 0) != 0;
    in.gotStar20 = SecurePlayerPrefs::GetInt(ZelData::Zel_GetStar20, 0) != 0;
    const ZelProgressStep step = ZelProgressAfterClear(in);
    if (step.newCleared) SecurePlayerPrefs::SetInt(ZelData::Zel_ClearedLevel, *step.newCleared);
    if (step.rewardKey) {
        // The flag is what later clears read back as gotStar10 or gotStar20, so it is stored along
        // with the payment. A key other than Zel_GetStar10 pays the level 20 reward.
        SecurePlayerPrefs::SetInt(*step.rewardKey, 1);
        StarCoins::Earn(*step.rewardKey == ZelData::Zel_GetStar10 ? CoinGain::BlockLevel10 : CoinGain::BlockLevel20);
        ShowReward();
    }
    // After the reward, so the cloud copy carries its coins and flag too.
    const Services& services = Services::Of(GetEngine());
    // A replayed level that changes neither progress nor reward causes no cloud save.
    if ((step.newCleared || step.rewardKey) && services.SignedIn() && services.cloud != nullptr)
        services.cloud->GPGSave();
}

void BlockController::ShowReward() {
    ShowGroup(Reward, false);
    SetTrigger(rewardCoin);
}

}  // namespace ryn
