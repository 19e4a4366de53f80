// Drawing the house ads with the engine's UI pieces.
#include "platform/HouseAdOverlay.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn {

namespace {

// Reference pixels of the 1080 x 1920 layout: a 320 x 50 point banner and a 300 x 250 point
// rectangle at three pixels a point.
constexpr Vec2 kBannerSize{960, 150};
constexpr Vec2 kRectangleSize{900, 750};
// On the 1080 x 1920 layout this leaves 90 pixels free at each side and 335 above and below.
constexpr Vec2 kCardSize{900, 1250};
constexpr Vec2 kCloseSize{120, 120};
constexpr Vec2 kProgressSize{700, 24};

constexpr Color kBackdrop{0, 0, 0, 0.82f};
constexpr Color kAdFill = Color::FromBytes(255, 196, 61);
constexpr Color kAdInk = Color::FromBytes(40, 32, 20);
constexpr Color kCardFill = Color::FromBytes(248, 246, 240);
constexpr Color kAccent = Color::FromBytes(222, 84, 64);
constexpr Color kLabelFill = Color::FromBytes(40, 32, 20, 200);
constexpr Color kTrack = Color::FromBytes(40, 32, 20, 40);

// Both anchors are the same point, so the object keeps its own size instead of stretching with the
// parent, and position is measured from that point. The offsets used here are worked out for the
// object's centre.
GameObject& Place(Engine& engine, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = engine.CreateUIObject(name, &parent);
    RectTransform& rect = *object.GetRectTransform();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.SetSize(size);
    return object;
}

// Decorative shapes pass false for catches so that they take no touches; backdrops, cards, banners
// and the close button keep the default and do.
Image& Fill(GameObject& object, Color color, ShapeKind shape = ShapeKind::RoundedRect, bool catches = true) {
    Image& image = object.AddComponent<Image>();
    image.shape = shape;
    image.cornerRadius = shape == ShapeKind::RoundedRect ? 28 : 0;
    image.color = color;
    image.raycastTarget = catches;
    return image;
}

// A text by its string-table key; the English text is the fallback. Without a key, shown as it is.
Text& Label(Engine& engine, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, const char* text,
            const char* key, float fontSize, Color color, bool bold = false) {
    GameObject& object = Place(engine, name, parent, {0.5f, 0.5f}, position, size);
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    // Text lies over buttons and cards, and must not take the tap meant for the shape beneath it.
    label.raycastTarget = false;
    if (key) label.SetLocalizationKey(key);
    return label;
}

// The little "Ad" tag every house ad carries, so no one mistakes it for the game.
void AdTag(Engine& engine, GameObject& parent, Vec2 position) {
    // Anchored to the parent's top left corner, so x runs right and y is negative going down. At
    // {45, -32} the 70 x 44 tag starts 10 pixels from both edges.
    GameObject& tag = Place(engine, parent.Name() + "Tag", parent, {0, 1}, position, {70, 44});
    Fill(tag, kLabelFill, ShapeKind::RoundedRect, false);
    Label(engine, parent.Name() + "TagText", tag, {0, 0}, {70, 44}, "Ad", "AdTag", 28, Colors::White, true);
}

Vec2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::Center: break;
    }
    return {0.5f, 0.5f};
}

// Moves the centre half a height inwards so that the box touches the screen edge: a strip 150 high
// at the top gets y -75, at the bottom 75.
Vec2 Offset(AdPosition position, Vec2 size) {
    switch (position) {
        case AdPosition::Top: return {0, -size.y / 2};
        case AdPosition::Bottom: return {0, size.y / 2};
        case AdPosition::Center: break;
    }
    return {0, 0};
}

}  // namespace

// Banners and cards are all placed under the root, so only the root is dropped here.
HouseAdOverlay::~HouseAdOverlay() { Drop(root_); }

GameObject& HouseAdOverlay::Root() {
    // The reference is asked each time, so a root that has been destroyed is made anew on the next
    // use.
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

// Also called on references that may be empty, as when a card is hidden that was not up; Destroy
// then gets null. The reset makes the slot read as empty at once.
void HouseAdOverlay::Drop(ObjectRef& object) {
    engine_.Destroy(object.Get());
    object.Reset();
}

void HouseAdOverlay::ShowBanner(int viewId, AdSize size, AdPosition position) {
    // BannerView calls this on every Show and every successful load, so a repeat must not build a
    // second banner. The one on screen keeps its size and position until it is hidden.
    if (BannerShown(viewId)) return;
    const bool strip = size == AdSize::Banner;
    const Vec2 box = strip ? kBannerSize : kRectangleSize;
    GameObject& banner = Place(engine_, BannerName(viewId), Root(), Anchor(position), Offset(position, box), box);
    banner.SetAsFirstSibling();  // under a full-screen card that is up
    Fill(banner, kAdFill, strip ? ShapeKind::Rect : ShapeKind::RoundedRect);
    AdTag(engine_, banner, {45, -32});
    // Child names start with the banner's own name and so differ from view to view.
    const std::string name = banner.Name();
    if (strip) {
        // Shifted 35 to the right to clear the tag: the text box starts 395 left of the centre,
        // and the tag ends 400 left of it.
        Label(engine_, name + "Text", banner, {35, 0}, {860, 110}, "RYN \u2022 try the block colour mode!",
              "HouseAdBanner", 40, kAdInk, true);
    } else {
        Label(engine_, name + "Title", banner, {0, 150}, {820, 140}, "RYN", nullptr, 120, kAdInk, true);
        Label(engine_, name + "Text", banner, {0, -40}, {820, 100}, "One stroke, every line.", "HouseAdSlogan", 54,
              kAdInk);
        Label(engine_, name + "More", banner, {0, -200}, {820, 80}, "Block colour mode inside", "HouseAdBlockMode",
              44, kAccent);
    }
    banners_[viewId] = &banner;
}

void HouseAdOverlay::HideBanner(int viewId) {
    // A view that was never shown has no entry, and hiding it does nothing.
    if (auto it = banners_.find(viewId); it != banners_.end()) {
        Drop(it->second);
        banners_.erase(it);
    }
}

bool HouseAdOverlay::BannerShown(int viewId) const {
    auto it = banners_.find(viewId);
    // An entry can outlive its object, so the reference is checked too; ShowBanner then builds a
    // new banner and overwrites the entry.
    return it != banners_.end() && it->second.Get() != nullptr;
}

// Builds what both full-screen ads share: a backdrop over the whole canvas, the card on it, the
// art with its title and body, and the close button. It returns the card so that the caller can
// add its own labels; the backdrop is the card's parent.
GameObject& HouseAdOverlay::Card(const char* name, const char* title, CardText body, const char* closeName,
                                 std::function<void()> close) {
    GameObject& backdrop = Place(engine_, name, Root(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop.GetRectTransform()->FillParent();
    Fill(backdrop, kBackdrop, ShapeKind::Rect);  // takes every touch meant for the game below
    GameObject& card = Place(engine_, std::string(name) + "Card", backdrop, {0.5f, 0.5f}, {0, 0}, kCardSize);
    Fill(card, kCardFill);
    AdTag(engine_, card, {60, -45});
    // Centred 220 above the card's middle, the art ends 60 below it, which leaves the lower part
    // for the caller's hint or countdown.
    GameObject& art = Place(engine_, std::string(name) + "Art", card, {0.5f, 0.5f}, {0, 220}, {760, 560});
    Fill(art, kAdFill, ShapeKind::RoundedRect, false);
    Label(engine_, std::string(name) + "Title", art, {0, 60}, {700, 200}, title, nullptr, 130, kAdInk, true);
    Label(engine_, std::string(name) + "Body", art, {0, -130}, {700, 90}, body.text, body.key, 50, kAdInk);
    // Anchored to the card's top right corner: the centre lies 80 in from both edges, so the 120
    // pixel button keeps a gap of 20.
    GameObject& closeButton =
        Place(engine_, closeName, card, {1, 1}, {-kCloseSize.x / 2 - 20, -kCloseSize.y / 2 - 20}, kCloseSize);
    Fill(closeButton, kLabelFill, ShapeKind::Circle);
    Label(engine_, std::string(closeName) + "Glyph", closeButton, {0, 4}, kCloseSize, "\u00D7", nullptr, 84,
          Colors::White, true);
    // A tap only calls close. Nothing here takes the card down, so whoever passes close has to
    // call the matching Hide method.
    closeButton.AddComponent<Button>().onClick.AddListener(std::move(close));
    return card;
}

void HouseAdOverlay::ShowInterstitial(std::function<void()> close) {
    // There is one slot for the card, so an earlier one goes first, without its close callback
    // being called.
    HideInterstitial();
    GameObject& card = Card(kInterstitial, "RYN", {"Draw every line in one stroke.", "HouseAdInterstitial"},
                            kInterstitialClose, std::move(close));
    Label(engine_, "HouseAdInterstitialHint", card, {0, -330}, {800, 90}, "New worlds open as you play",
          "HouseAdWorlds", 50, kAccent);
    // Keeps the backdrop, not the card, so that hiding removes the touch-blocking layer as well.
    interstitial_ = card.Parent();
}

void HouseAdOverlay::HideInterstitial() { Drop(interstitial_); }

void HouseAdOverlay::ShowRewardedVideo(int seconds, std::function<void()> close) {
    HideRewardedVideo();
    GameObject& card = Card(kRewarded, "RYN", {"Watch to the end for your reward.", "HouseAdWatch"}, kRewardedClose,
                            std::move(close));
    // Starts empty; SetRewardedCountdown below fills it in.
    Label(engine_, kRewardedCountdown, card, {0, -330}, {800, 120}, "", nullptr, 64, kAccent, true);
    // The bar empties as the video runs.
    GameObject& track = Place(engine_, "HouseAdProgressTrack", card, {0.5f, 0.5f}, {0, -460}, kProgressSize);
    Fill(track, kTrack, ShapeKind::RoundedRect, false);
    // Anchored to the middle of the track's left edge, with its centre half a width in, so that
    // the full bar covers the track exactly.
    GameObject& bar = Place(engine_, kRewardedProgress, track, {0, 0.5f}, {kProgressSize.x / 2, 0}, kProgressSize);
    Fill(bar, kAccent, ShapeKind::RoundedRect, false);
    rewarded_ = card.Parent();
    // This and rewarded_ must be set before the countdown call, which finds the labels through
    // rewarded_ and divides by videoSeconds_.
    videoSeconds_ = seconds;
    SetRewardedCountdown(seconds);
}

void HouseAdOverlay::SetRewardedCountdown(int secondsLeft) {
    GameObject* rewarded = rewarded_.Get();
    const std::string card = std::string(kRewarded) + "Card/";
    // The path starts at the backdrop and must match the names given in Card and
    // ShowRewardedVideo; after a rename on one side only, the countdown would silently stop
    // changing.
    GameObject* countdown = rewarded ? rewarded->FindChild(card + kRewardedCountdown) : nullptr;
    GameObject* bar = rewarded ? rewarded->FindChild(card + "HouseAdProgressTrack/" + kRewardedProgress) : nullptr;
    Text* text = countdown ? countdown->GetComponent<Text>() : nullptr;
    // Without a card up there is nothing to update, so a tick that arrives after the card was
    // hidden does nothing.
    if (!text || !bar) return;
    // With 2 of 5 seconds left this is 0.4: the bar becomes 280 wide with its centre at 140, so
    // its left end stays put while the right end moves in. A video length of zero gives an empty
    // bar instead of a division by zero.
    const float left = videoSeconds_ > 0 ? static_cast<float>(secondsLeft) / static_cast<float>(videoSeconds_) : 0;
    RectTransform& rect = *bar->GetRectTransform();
    rect.SetSize({kProgressSize.x * left, kProgressSize.y});
    rect.anchoredPosition = {kProgressSize.x * left / 2, 0};
    if (secondsLeft > 0) {
        text->SetText("Reward in " + std::to_string(secondsLeft) + " s");
        // The seconds go along as an argument, so a translation can place the number itself.
        text->SetLocalizationKey("RewardIn", {std::to_string(secondsLeft)});
    } else {
        text->SetText("Reward earned! Close the video.");
        text->SetLocalizationKey("RewardEarned");
    }
}

void HouseAdOverlay::HideRewardedVideo() { Drop(rewarded_); }

}  // namespace ryn
