// The headless harness as scene tests use it: build a scene, touch by name or coordinates, advance
// time, press back, lose focus, and find the store on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// A tiny menu: a "Next" button that counts taps into the store, and a back-key watcher.
class Menu final : public Component {
public:
    int backs = 0;
    bool lostFocus = false;
    void Update() override {
        if (GetEngine().GetInput().BackPressed()) ++backs;
    }
    void OnApplicationFocus(bool hasFocus) override { lostFocus = !hasFocus; }
};

void BuildMenu(Engine& e) {
    GameObject& canvas = e.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<Menu>();
    GameObject& next = e.CreateUIObject("Next", &canvas);
    // Reference (900, 200), from the centre of the layout, which stays centred on any screen.
    next.GetRectTransform()->anchoredPosition = {900 - 540, 200 - 960};
    next.GetRectTransform()->sizeDelta = {200, 120};
    next.AddComponent<Image>();
    next.AddComponent<Button>().onClick.AddListener([&e] {
        KeyValueStore& store = e.GetStore();
        store.Set("taps", std::to_string(std::stoi(store.Get("taps").value_or("0")) + 1));
    });
}

TEST(Harness, DrivesASceneByNameAndByReferenceCoordinates) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1080, 2400}}) {
        HeadlessHarness h({.screenWidth = width, .screenHeight = height});
        h.GetEngine().RegisterScene("Menu", BuildMenu);
        ASSERT_TRUE(h.LoadScene("Menu"));
        EXPECT_TRUE(h.Tap("Next"));
        h.Tap(Vec2{900, 200});
        h.Tap(Vec2{900, 400});  // above the button
        EXPECT_EQ(h.Store().Get("taps"), "2") << width << "x" << height;
        const Vec2 centre = h.ReferencePointOf(*h.Find("Next"));
        EXPECT_NEAR(centre.x, 900, 0.01);
        EXPECT_NEAR(centre.y, 200, 0.01);
        EXPECT_NEAR(h.ScreenToReference(h.ReferenceToScreen({12, 34})).y, 34, 0.01);
    }
}

TEST(Harness, AdvancesWholeFramesAndDeliversBackAndFocus) {
    HeadlessHarness h({.temporaryDataFolder = true});
    h.GetEngine().RegisterScene("Menu", BuildMenu);
    ASSERT_TRUE(h.LoadScene("Menu"));
    const auto start = h.GetEngine().GetTime().frameCount;
    h.Advance(0.5);
    EXPECT_EQ(h.GetEngine().GetTime().frameCount - start, 30);

    Menu* menu = h.Get<Menu>("Canvas");
    ASSERT_NE(menu, nullptr);
    h.PressBack();
    h.RunFrames(1);
    EXPECT_EQ(menu->backs, 1);

    h.Store().Set("data3", "15");
    const auto file = h.DataFolder() / "preferences.json";
    EXPECT_FALSE(std::filesystem::exists(file));
    h.SetFocus(false);  // focus loss writes at once
    EXPECT_TRUE(menu->lostFocus);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"data3\""), std::string::npos);
    EXPECT_FALSE(h.LoadScene("Missing"));
}

TEST(Harness, TheStoreIsThereAgainForTheNextRunInTheSameFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("ryn-harness-rerun-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        HeadlessHarness first({.dataFolder = folder});
        first.Store().Set("data0", "1");
    }  // shutdown flushes
    {
        HeadlessHarness second({.dataFolder = folder});
        EXPECT_EQ(second.Store().Get("data0"), "1");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ryn
