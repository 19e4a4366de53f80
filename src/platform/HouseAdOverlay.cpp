// Drawing the house ads with the engine's UI pieces.
#include "platform/HouseAdOverlay.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ScreenCover.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"

namespace ryn {

namespace {

using UiBuilder::Sign;
using UiBuilder::Words;

// Reference pixels of the 1080 x 1920 layout: a 320 x 50 point banner and a 300 x 250 point
// rectangle at three pixels a point.
constexpr Vec2 kBannerSize{960, 150};
constexpr Vec2 kRectangleSize{900, 750};
// On the 1080 wide layout a 900 wide card leaves 90 on each side.
constexpr Vec2 kCardSize{900, 1250};
constexpr Vec2 kCloseSize{120, 120};
// Shared by the track, the full bar and SetRewardedCountdown, which scales the bar's width from
// it, so the three cannot drift apart.
constexpr Vec2 kProgressSize{700, 24};

constexpr Color kBackdrop{0, 0, 0, 0.82f};
constexpr Color kAdFill = Color::FromBytes(255, 196, 61);
constexpr Color kAdInk = Color::FromBytes(40, 32, 20);
constexpr Color kCardFill = Color::FromBytes(248, 246, 240);
constexpr Color kAccent = Color::FromBytes(222, 84, 64);
constexpr Color kAccentOnAdFill = Color::FromBytes(150, 30, 20);  // the accent is too light to read on the yellow
constexpr Color kLabelFill = Color::FromBytes(40, 32, 20, 200);
constexpr Color kTrack = Color::FromBytes(40, 32, 20, 40);

// Only the rounded shape gets a corner radius. By default the image catches touches, so parts that
// are mere decoration pass false for the last argument.
Image& Fill(GameObject& object, Color color, ShapeKind shape = ShapeKind::RoundedRect, bool catches = true) {
    return UiBuilder::AddImage(object, {.shape = shape,
                                        .color = color,
                                        .cornerRadius = shape == ShapeKind::RoundedRect ? 28.0f : 0.0f,
                                        .catchesTouches = catches});
}

// The little "Ad" tag every house ad carries, so no one mistakes it for the game.
void AdTag(Engine& engine, GameObject& parent, Vec2 position) {
    GameObject& tag = UiBuilder::Object(engine, parent.Name() + "Tag", parent,
                                        {.anchor = {0, 1}, .position = position, .size = {70, 44}});
    // Does not catch touches, so the tag takes none away from the ad it sits on.
    Fill(tag, kLabelFill, ShapeKind::RoundedRect, false);
    UiBuilder::TextObject(engine, parent.Name() + "TagText", tag, {.size = {70, 44}}, Words{"AdTag"},
                          {.fontSize = 28, .color = Colors::White, .bold = true});
}

// The point of the parent that the banner hangs from, as fractions with y running upwards: 1 is
// the top edge, 0 the bottom. Any position other than Top and Bottom falls through to the middle.
Vec2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::Center: break;
    }
    return {0.5f, 0.5f};
}

// Moves the banner inwards by half its height, so that its edge rather than its centre lies on the
// screen edge. A strip 150 high at the bottom goes up by 75; one at the top goes down by 75. In
// the centre no shift is needed.
Vec2 Offset(AdPosition position, Vec2 size) {
    switch (position) {
        case AdPosition::Top: return {0, -size.y / 2};
        case AdPosition::Bottom: return {0, size.y / 2};
        case AdPosition::Center: break;
    }
    return {0, 0};
}

}  // namespace

// Banners and cards are all built under the root, so the root is the only object dropped here. The
// engine must still exist at this point, since Drop calls into it.
HouseAdOverlay::~HouseAdOverlay() { Drop(root_); }

GameObject& HouseAdOverlay::Root() {
    // The reference is asked each time instead of keeping a raw pointer: if the canvas object is
    // gone, a new one is made and the reference replaced.
    if (GameObject* root = root_.Get()) return *root;
    GameObject& root = engine_.CreateUIObject("HouseAds");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    // The whole reference layout stays in view on every shape, also after the window changes shape:
    // narrow screens keep the whole card width, wide ones its height.
    canvas.expand = true;
    canvas.ApplyLayout();
    engine_.DontDestroyOnLoad(root);
    root_ = &root;
    return root;
}

// Get() gives null when nothing was shown or the object is already gone, so Destroy has to accept
// null; the Hide methods rely on this and do not check first. The reference is cleared afterwards,
// which makes a second Drop harmless.
void HouseAdOverlay::Drop(ObjectRef& object) {
    engine_.Destroy(object.Get());
    object.Reset();
}

void HouseAdOverlay::ShowBanner(int viewId, AdSize size, AdPosition position) {
    // BannerView presents again on every Show or load, so repeated calls for a banner already up
    // are normal and must not build a second one. A different size or position passed in such a
    // call is ignored; the banner has to be hidden first to change them.
    if (BannerShown(viewId)) return;
    const bool strip = size == AdSize::Banner;
    const Vec2 box = strip ? kBannerSize : kRectangleSize;
    GameObject& banner =
        UiBuilder::Object(engine_, BannerName(viewId), Root(),
                          {.anchor = Anchor(position), .position = Offset(position, box), .size = box});
    banner.SetAsFirstSibling();  // under a full-screen card that is up
    Fill(banner, kAdFill, strip ? ShapeKind::Rect : ShapeKind::RoundedRect);
    AdTag(engine_, banner, {45, -32});
    const std::string name = banner.Name();
    if (strip) {
        UiBuilder::TextObject(engine_, name + "Text", banner, {.position = {35, 0}, .size = {860, 110}},
                              Words{"HouseAdBanner"}, {.fontSize = 40, .color = kAdInk, .bold = true});
    } else {
        UiBuilder::TextObject(engine_, name + "Title", banner, {.position = {0, 150}, .size = {820, 140}}, Sign{"RYN"},
                              {.fontSize = 120, .color = kAdInk, .bold = true});
        UiBuilder::TextObject(engine_, name + "Text", banner, {.position = {0, -40}, .size = {820, 100}},
                              Words{"HouseAdSlogan"}, {.fontSize = 54, .color = kAdInk});
        UiBuilder::TextObject(engine_, name + "More", banner, {.position = {0, -200}, .size = {820, 80}},
                              Words{"HouseAdBlockMode"}, {.fontSize = 44, .color = kAccentOnAdFill});
    }
    // Assigning through the index also replaces an entry whose object has died, a case that
    // BannerShown reports as not shown.
    banners_[viewId] = &banner;
}

// An id that was never shown, or is already hidden, is ignored, as happens when Present runs for a
// view that has not loaded yet.
void HouseAdOverlay::HideBanner(int viewId) {
    if (auto it = banners_.find(viewId); it != banners_.end()) {
        Drop(it->second);
        banners_.erase(it);
    }
}

bool HouseAdOverlay::BannerShown(int viewId) const {
    auto it = banners_.find(viewId);
    // An entry alone is not enough: the object behind it may have been destroyed, and then
    // ShowBanner must be free to build it again.
    return it != banners_.end() && it->second.Get() != nullptr;
}

// Builds what both full-screen ads share and returns the inner card, so the caller can add its own
// lines to it. The backdrop is the card's parent, and callers keep that one. Child names are
// derived from `name`; SetRewardedCountdown finds its pieces by them, so the "Card" suffix must
// stay in step with the path there.
GameObject& HouseAdOverlay::Card(const char* name, const char* bodyKey, const char* closeName,
                                 std::function<void()> close) {
    GameObject& backdrop = UiBuilder::Filling(engine_, name, Root());
    Fill(backdrop, kBackdrop, ShapeKind::Rect);           // takes every touch meant for the game below
    // Takes a copy of the callback, because the original is moved into the close button at the
    // end; the back key and the button then do the same thing.
    backdrop.AddComponent<ScreenCover>().onBack = close;  // and the back key, which closes it
    GameObject& card = UiBuilder::Object(engine_, std::string(name) + "Card", backdrop, {.size = kCardSize});
    Fill(card, kCardFill);
    AdTag(engine_, card, {60, -45});
    GameObject& art =
        UiBuilder::Object(engine_, std::string(name) + "Art", card, {.position = {0, 220}, .size = {760, 560}});
    Fill(art, kAdFill, ShapeKind::RoundedRect, false);
    UiBuilder::TextObject(engine_, std::string(name) + "Title", art, {.position = {0, 60}, .size = {700, 200}},
                          Sign{"RYN"}, {.fontSize = 130, .color = kAdInk, .bold = true});
    UiBuilder::TextObject(engine_, std::string(name) + "Body", art, {.position = {0, -130}, .size = {700, 90}},
                          Words{bodyKey}, {.fontSize = 50, .color = kAdInk});
    // The offset is half the button plus a margin of 20: -120 / 2 - 20 = -80 on both axes, which
    // leaves 20 free to the card's top and right edges.
    GameObject& closeButton = UiBuilder::Object(engine_, closeName, card,
                                                {.anchor = UiBuilder::TopRight,
                                                 .position = {-kCloseSize.x / 2 - 20, -kCloseSize.y / 2 - 20},
                                                 .size = kCloseSize});
    Fill(closeButton, kLabelFill, ShapeKind::Circle);
    UiBuilder::TextObject(engine_, std::string(closeName) + "Glyph", closeButton,
                          {.position = {0, 4}, .size = kCloseSize}, Sign{"\u00D7"},
                          {.fontSize = 84, .color = Colors::White, .bold = true});
    UiBuilder::AddButton(closeButton, std::move(close));
    return card;
}

void HouseAdOverlay::ShowInterstitial(std::function<void()> close) {
    // Removes an earlier card first, so there is at most one interstitial. The earlier card's
    // close callback is not run by this.
    HideInterstitial();
    GameObject& card = Card(kInterstitial, "HouseAdInterstitial", kInterstitialClose, std::move(close));
    UiBuilder::TextObject(engine_, "HouseAdInterstitialHint", card, {.position = {0, -330}, .size = {800, 90}},
                          Words{"HouseAdWorlds"}, {.fontSize = 50, .color = kAccent});
    // Keeps the backdrop, not the card: dropping only the card would leave the dark cover behind,
    // still taking every touch.
    interstitial_ = card.Parent();
}

void HouseAdOverlay::HideInterstitial() { Drop(interstitial_); }

void HouseAdOverlay::ShowRewardedVideo(int seconds, std::function<void()> close) {
    HideRewardedVideo();
    GameObject& card = Card(kRewarded, "HouseAdWatch", kRewardedClose, std::move(close));
    UiBuilder::TextObject(engine_, kRewardedCountdown, card, {.position = {0, -330}, .size = {800, 120}}, Sign{""},
                          {.fontSize = 64, .color = kAccent, .bold = true});
    // The bar empties as the video runs.
    GameObject& track =
        UiBuilder::Object(engine_, "HouseAdProgressTrack", card, {.position = {0, -460}, .size = kProgressSize});
    Fill(track, kTrack, ShapeKind::RoundedRect, false);
    // Anchored to the middle of the track's left edge and moved right by half its width, 350, so
    // the full bar covers the track exactly.
    GameObject& bar =
        UiBuilder::Object(engine_, kRewardedProgress, track,
                          {.anchor = {0, 0.5f}, .position = {kProgressSize.x / 2, 0}, .size = kProgressSize});
    Fill(bar, kAccent, ShapeKind::RoundedRect, false);
    rewarded_ = card.Parent();
    videoSeconds_ = seconds;
    // Must come last: it looks the text and bar up under rewarded_ and divides by videoSeconds_,
    // so both have to be set. It also fills in the countdown text, which was created empty.
    SetRewardedCountdown(seconds);
}

// Finds the text and the bar by path below the backdrop, such as
// "HouseAdRewardedCard/HouseAdCountdown". Renaming or moving either object without changing the
// path makes the countdown stand still without any error.
void HouseAdOverlay::SetRewardedCountdown(int secondsLeft) {
    GameObject* rewarded = rewarded_.Get();
    const std::string card = std::string(kRewarded) + "Card/";
    GameObject* countdown = rewarded ? rewarded->FindChild(card + kRewardedCountdown) : nullptr;
    GameObject* bar = rewarded ? rewarded->FindChild(card + "HouseAdProgressTrack/" + kRewardedProgress) : nullptr;
    Text* text = countdown ? countdown->GetComponent<Text>() : nullptr;
    // With no video card up there is nothing to update, so the call does nothing.
    if (!text || !bar) return;
    // A video of zero length would divide by zero; it shows an empty bar instead.
    const float left = videoSeconds_ > 0 ? static_cast<float>(secondsLeft) / static_cast<float>(videoSeconds_) : 0;
    RectTransform& rect = *bar->GetRectTransform();
    rect.SetSize({kProgressSize.x * left, kProgressSize.y});
    // The centre moves with the width so that the left end stays put and the bar shrinks from the
    // right. With 3 of 5 seconds left the share is 0.6, the width 420 and the centre 210, so the
    // bar spans 0 to 420.
    rect.anchoredPosition = {kProgressSize.x * left / 2, 0};
    if (secondsLeft > 0) {
        text->SetLocalizationKey("RewardIn", {std::to_string(secondsLeft)});
    } else {
        text->SetLocalizationKey("RewardEarned");
    }
}

void HouseAdOverlay::HideRewardedVideo() { Drop(rewarded_); }

}  // namespace ryn
