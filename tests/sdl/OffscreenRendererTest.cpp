// Pixel checks of the software renderer on hand-built frames: shapes, rotation, camera, lines, text.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"
#include "support/MemoryAssets.h"

namespace ryn {
namespace {

// Builds a DrawList by hand, presents it into a 200 x 200 target and reads pixels back. The
// fixture's Add helpers only append to the shared frame_; nothing is drawn until At, LitPixels or
// a direct Present renders the whole list again. A test that goes through several pictures
// therefore clears frame_.items between them, while the renderer and its caches live on until the
// test ends. World y points up and picture y down, so with the camera at its default place the
// point (x, y) lands at pixel (100 + 20x, 100 - 20y).
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgba8 kBackground{0, 0, 0, 255};

// 200 x 200 pixels over a 10-unit camera: 20 pixels per unit, world (0, 0) at pixel (100, 100).
class OffscreenRendererTest : public ::testing::Test {
protected:
    // The renderer is built from log_ and assets_, and members are built in the order they are
    // declared, so these two must stay above it.
    Log log_{[](LogLevel, std::string_view) {}};
    FileAssetSource assets_{RYN_ASSET_DIR};
    OffscreenRenderer renderer_{200, 200, log_, assets_};
    DrawList frame_;

    // Corner radius and ring thickness are 1 unit, 20 pixels, for every kind, so a 4-unit ring is
    // a band between 20 and 40 pixels from its centre.
    void AddShape(ShapeKind kind, Vec2 center, Vec2 size, Color color = kRed, float rotation = 0) {
        DrawItem item;
        item.shape.kind = kind;
        item.shape.center = center;
        item.shape.size = size;
        item.shape.color = color;
        item.shape.rotationDeg = rotation;
        item.shape.cornerRadius = 1;
        item.shape.ringThickness = 1;
        frame_.items.push_back(item);
    }
    void AddLine(Vec2 from, Vec2 to, float width, LineMaterial material, Color a = kRed, Color b = kRed) {
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        item.line = {from, to, a, b, width, width, material};
        frame_.items.push_back(item);
    }
    // The 2 x 2 box is 40 pixels each way and stays at the shape's default centre, which the
    // sprite tests expect in the middle of the picture.
    void AddSprite(const std::string& id, Color color) {
        DrawItem item;
        item.shape.kind = ShapeKind::Sprite;
        item.shape.sprite = id;
        item.shape.size = {2, 2};
        item.shape.color = color;
        frame_.items.push_back(item);
    }
    // The 9 x 2 box is 180 x 40 pixels: around the middle it spans 10..190 across and 80..120
    // down, the area the text tests count in.
    void AddText(const std::string& text, Vec2 center, Color color = Colors::White) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text.text = text;
        item.text.center = center;
        item.text.boxSize = {9, 2};
        item.text.fontSize = 1.5f;
        item.text.color = color;
        frame_.items.push_back(item);
    }
    // Renders the whole frame on every call, so a change to frame_ shows in the next reading.
    // Loops over many pixels present once and call Pixel themselves.
    Rgba8 At(int x, int y) {
        renderer_.Present(frame_);
        return renderer_.Pixel(x, y);
    }
    // Pixels in the rectangle that differ from the background.
    int LitPixels(int x0, int y0, int x1, int y1) {
        // The right and bottom bounds are exclusive. Pixels are compared with black, so the count
        // means something only while the frame keeps a black background.
        renderer_.Present(frame_);
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) lit += renderer_.Pixel(x, y) == kBackground ? 0 : 1;
        return lit;
    }
};

// Red over black changes the red channel alone. The margin of 20 at both ends leaves out pixels
// that are almost empty or almost full.
bool IsBlendedRed(Rgba8 p) { return p.r > 20 && p.r < 235 && p.g == 0 && p.b == 0; }

// (100, 65) is 35 pixels from the centre and inside the radius of 40; (68, 68) is 32 pixels off
// both ways, about 45 in all, so it lies in the bounding square but outside the circle.
TEST_F(OffscreenRendererTest, CircleHasItsColourInsideAndSoftEdges) {
    ASSERT_TRUE(renderer_.Ok());
    AddShape(ShapeKind::Circle, {0, 0}, {4, 4});  // radius 40 px
    EXPECT_EQ(At(100, 100), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(100, 65), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(100, 50), kBackground);
    EXPECT_EQ(At(68, 68), kBackground) << "a circle, not its bounding square";
    renderer_.Present(frame_);
    int soft = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (!IsBlendedRed(renderer_.Pixel(x, y))) continue;
            ++soft;
            // The half pixel takes the distance from the pixel's centre instead of its corner.
            const float r = std::hypot(x + 0.5f - 100, y + 0.5f - 100);
            EXPECT_NEAR(r, 40, 1.0f) << "blended pixel off the rim at " << x << "," << y;
        }
    }
    // The rim is about 2 * 3.14 * 40 = 251 pixels long, so a circle with hard edges, or soft ones
    // on a small part only, falls short of 100.
    EXPECT_GT(soft, 100) << "the rim blends into the background all round";
}

struct ShapeCase {
    const char* name;
    ShapeKind kind;
    float rotation;
    std::vector<std::pair<int, int>> inside, outside;  // pixels
};

// Angles turn counter-clockwise on screen: at 90 the triangle's apex points left. The square
// turned by 45 reaches 40 * 1.414 = 56 pixels along the axes, so (100, 48) is now inside and its
// old corner at (62, 62) outside.
TEST_F(OffscreenRendererTest, EachShapeCoversItsOwnArea) {
    // Each shape is 4 x 4 units (80 px) centred on the middle: pixels 60..140.
    const ShapeCase cases[] = {
        {"rect", ShapeKind::Rect, 0, {{62, 62}, {138, 138}}, {{58, 100}, {142, 100}}},
        {"rounded rect", ShapeKind::RoundedRect, 0, {{100, 62}, {62, 100}, {100, 100}}, {{61, 61}, {139, 139}}},
        {"ring", ShapeKind::Ring, 0, {{100, 65}, {135, 100}}, {{100, 100}, {100, 85}}},
        {"triangle apex up", ShapeKind::Triangle, 0, {{100, 65}, {65, 137}, {135, 137}}, {{65, 65}, {135, 65}}},
        {"triangle turned over", ShapeKind::Triangle, 180, {{100, 135}, {65, 63}}, {{65, 135}, {135, 135}}},
        {"triangle turned left", ShapeKind::Triangle, 90, {{65, 100}, {137, 65}, {137, 135}}, {{65, 65}, {65, 135}}},
        {"rect turned 45", ShapeKind::Rect, 45, {{100, 48}, {152, 100}}, {{62, 62}, {138, 138}}},
    };
    for (const ShapeCase& c : cases) {
        frame_.items.clear();
        AddShape(c.kind, {0, 0}, {4, 4}, kRed, c.rotation);
        for (auto [x, y] : c.inside) EXPECT_EQ(At(x, y).r, 255) << c.name << " at " << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_EQ(At(x, y), kBackground) << c.name << " at " << x << "," << y;
    }
}

TEST_F(OffscreenRendererTest, CameraMapsWorldUpToScreenUp) {
    frame_.cameraCenter = {2, 1};
    AddShape(ShapeKind::Rect, {2, 4}, {1, 1});  // 3 units above the camera centre: pixel y 40
    EXPECT_EQ(At(100, 40).r, 255);
    // Row 160 is where the shape would land if world y were drawn downwards.
    EXPECT_EQ(At(100, 160), kBackground);
}

TEST_F(OffscreenRendererTest, LaterItemsBlendOverEarlierOnes) {
    frame_.background = Colors::White;
    AddShape(ShapeKind::Rect, {0, 0}, {4, 4}, kBlue);
    AddShape(ShapeKind::Circle, {0, 0}, {2, 2}, {1, 0, 0, 0.5f});
    // Half-transparent red over blue gives 0.5 * 255 = 127.5 in both channels. Drawn in the other
    // order, the opaque blue would leave no red.
    const Rgba8 p = At(100, 100);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.b, 127, 2);
    EXPECT_EQ(At(10, 10), (Rgba8{255, 255, 255, 255}));
}

TEST_F(OffscreenRendererTest, SolidLineHasWidthAndBlendsItsEndColours) {
    AddLine({-4, 0}, {4, 0}, 0.5f, LineMaterial::Solid, kRed, kBlue);  // 10 px wide, pixels 20..180
    // Pixel 25 is about 3 % along the 160-pixel line and 175 about 97 %, so each shows nearly pure
    // end colour, while halfway the two are equal.
    const Rgba8 nearFrom = At(25, 100), nearTo = At(175, 100), middle = At(100, 100);
    EXPECT_GT(nearFrom.r, 200);
    EXPECT_LT(nearFrom.b, 50);
    EXPECT_GT(nearTo.b, 200);
    EXPECT_NEAR(middle.r, middle.b, 20);
    // Half the width is 5 pixels, so the line covers rows 95 to 105.
    EXPECT_NE(At(100, 97), kBackground);
    EXPECT_EQ(At(100, 90), kBackground);
    EXPECT_EQ(At(10, 100), kBackground) << "no caps past the ends";
}

TEST_F(OffscreenRendererTest, DottedLineHasGaps) {
    AddLine({-4, 0}, {4, 0}, 0.5f, LineMaterial::Dotted);
    renderer_.Present(frame_);
    int dots = 0, gaps = 0;
    bool lit = false;
    for (int x = 20; x < 180; ++x) {
        const bool now = renderer_.Pixel(x, 100).r > 128;
        if (now && !lit) ++dots;
        if (!now && lit) ++gaps;
        lit = now;
    }
    EXPECT_EQ(dots, 8) << "one dot every two widths along 160 px";
    // A gap is counted where a dot ends, so a last dot that is still lit at pixel 179 leaves only
    // 7.
    EXPECT_GE(gaps, 7);
}

TEST_F(OffscreenRendererTest, TextPutsGlyphPixelsOnTheBackground) {
    for (const char* text : {"Hello", "한글", "Level 레벨"}) {
        frame_.items.clear();
        AddText(text, {0, 0});
        EXPECT_GT(LitPixels(10, 80, 190, 120), 60) << text;
    }
}

TEST_F(OffscreenRendererTest, MixedTextDrawsBothScripts) {
    AddText("AB", {0, 0});
    const int latinOnly = LitPixels(0, 70, 200, 130);
    frame_.items.clear();
    AddText("AB 한글", {0, 0});
    EXPECT_GT(LitPixels(0, 70, 200, 130), latinOnly + 60) << "the Hangul run falls back to its own font";
}

TEST_F(OffscreenRendererTest, TextImageIsRebuiltOnlyWhenItsLookChanges) {
    AddText("Score", {0, 0}, kRed);
    renderer_.Present(frame_);
    renderer_.Present(frame_);
    frame_.items[0].text.color.a = 0.5f;  // fades only modulate
    renderer_.Present(frame_);
    EXPECT_EQ(renderer_.CachedTexts(), 1u);
    // Assigning the whole colour also brings alpha back to 1; at the faded 0.5 no pixel could pass
    // the blue limit of 200 below.
    frame_.items[0].text.color = kBlue;
    renderer_.Present(frame_);
    int blue = 0;
    for (int x = 40; x < 160; ++x) blue += renderer_.Pixel(x, 100).b > 200 ? 1 : 0;
    EXPECT_GT(blue, 0);
    frame_.items[0].text.text = "Score 2";
    renderer_.Present(frame_);
    // The red image and the blue one still count beside the newest, while the fade above added
    // none.
    EXPECT_EQ(renderer_.CachedTexts(), 3u) << "new colour and new text each get an image";
}

// A panel that grows in makes a mask at every size; its old sizes must not stay for the cache's whole age.
TEST_F(OffscreenRendererTest, MasksOfAGrowingShapeStayWithinTheirPixelBound) {
    AddShape(ShapeKind::RoundedRect, {0, 0}, {5, 5});
    // The side grows from 100 to almost 200 pixels. Masks of all 240 sizes together would hold
    // about 5.6 million pixels, five times the bound.
    for (int frame = 0; frame < 240; ++frame) {
        frame_.items[0].shape.size = Vec2{5, 5} * (1 + frame / 240.0f);
        renderer_.Present(frame_);
    }
    // 1 M pixels beyond the frame just drawn, whose mask is at most the whole 200 x 200 target.
    EXPECT_LE(renderer_.CachedMaskPixels(), (1u << 20) + 200u * 200u);
}

TEST_F(OffscreenRendererTest, TextTooBigForItsBoxIsDrawnSmallerOrCutInsideIt) {
    // Boxes of 3 x 2 units (60 x 40 px) at the centre: pixels 70..130 across, 80..120 down.
    std::string endless;
    // Both long texts have 100,000 characters; this one can wrap at its spaces, the run of x has
    // no place to break.
    for (int i = 0; i < 20000; ++i) endless += "word ";
    for (const std::string& text : {std::string("Unbreakableword"), std::string("one two three four five six"),
                                    std::string("자동 다시 하기 모드"), endless, std::string(100000, 'x')}) {
        const std::string name = text.substr(0, 30);
        frame_.items.clear();
        AddText(text, {0, 0});
        frame_.items[0].text.boxSize = {3, 2};
        EXPECT_GT(LitPixels(70, 80, 130, 120), 20) << name;
        // Everything lit minus what is lit in the box leaves what is outside it; the box is
        // widened by 2 pixels a side for soft edges.
        EXPECT_EQ(LitPixels(0, 0, 200, 200) - LitPixels(68, 78, 132, 122), 0) << name << ": drawn outside its box";
    }
    frame_.items.clear();
    AddText("Hi", {0, 0});
    frame_.items[0].text.boxSize = {3, 1};  // one line a little taller than its box keeps its size
    const int tight = LitPixels(0, 0, 200, 200);
    frame_.items[0].text.boxSize = {3, 4};
    // The taller box gives the text room at its asked size, so an equal pixel count means the
    // tight box did not shrink it.
    EXPECT_EQ(LitPixels(0, 0, 200, 200), tight);
}

TEST_F(OffscreenRendererTest, TextJustTooWideForOneLineKeepsNearlyTheBoxWidth) {
    // A one-line box of 9 x 1.2 units (180 x 24 px); at its asked size the text is a little wider.
    for (const char* text : {"Draw all lines now", "Draw every line in one go", "모든 선을 한 번에 그리세요",
                             "모든 선을 한 번에 이어서 그리세요"}) {
        frame_.items.clear();
        AddText(text, {0, 0});
        frame_.items[0].text.boxSize = {9, 1.2f};
        renderer_.Present(frame_);
        // If nothing is lit these start values stay, and the width check below fails with -201.
        int left = 200, right = -1;
        for (int x = 0; x < 200; ++x) {
            for (int y = 70; y < 130; ++y) {
                if (renderer_.Pixel(x, y).r > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_GE(left, 10) << text << ": wider than its box";
        EXPECT_LE(right, 190) << text << ": wider than its box";
        EXPECT_GT(right - left, 160) << text << ": shrunk far below the size that fits";
    }
}

TEST_F(OffscreenRendererTest, TransparentItemsDrawNothing) {
    AddShape(ShapeKind::Circle, {0, 0}, {4, 4}, {1, 0, 0, 0});
    AddText("hidden", {0, 0}, {1, 1, 1, 0});
    AddLine({-4, 0}, {4, 0}, 0.5f, LineMaterial::Solid, {1, 0, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(LitPixels(0, 0, 200, 200), 0);
}

TEST_F(OffscreenRendererTest, SaveFrameWritesAReadablePng) {
    const auto file = std::filesystem::temp_directory_path() / "ryn-sdl-test" / "frame.png";
    // A file left by an earlier run must not pass for the one written here.
    std::filesystem::remove(file);
    AddShape(ShapeKind::Circle, {0, 0}, {4, 4});
    ASSERT_TRUE(renderer_.SaveFrame(frame_, file));
    SurfacePtr back(DecodePng(ReadRegularFile(file, 1u << 20).text));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 200);
    // In this format the bytes in memory are red, green, blue, alpha on a little-endian machine,
    // so px[0] is red and px[2] blue.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[2], 0);
    // Linux's /proc takes no new folders, so the write has to fail and be reported.
    EXPECT_FALSE(renderer_.SaveFrame(frame_, "/proc/ryn-not-writable/frame.png"));
}

TEST_F(OffscreenRendererTest, MissingSpriteShowsAsItsColouredBox) {
    AddSprite("no-such-sprite", kBlue);
    EXPECT_EQ(At(100, 100).b, 255);
}

// The sprites and the fonts come from the source the renderer is given, not from a folder.
TEST_F(OffscreenRendererTest, SpritesAndFontsAreReadFromTheAssetSource) {
    const auto file = std::filesystem::temp_directory_path() / "ryn-sdl-test" / "green.png";
    const SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_TRUE(WritePng(green.get(), file, log_));
    const std::string png = ReadRegularFile(file, 1u << 20).text;
    const std::string font = FileAssetSource(RYN_ASSET_DIR).Read("fonts/DejaVuSans.ttf", kMaxAssetBytes).text;
    const MemoryAssets archive(
        {{"Sprites/green.png", png}, {"Sprites/broken.png", "not a png"}, {"fonts/DejaVuSans.ttf", font}});
    OffscreenRenderer renderer(200, 200, log_, archive);
    // White as the tint leaves the image's own green unchanged.
    AddSprite("green", Colors::White);
    renderer.Present(frame_);
    EXPECT_EQ(renderer.Pixel(100, 100), (Rgba8{0, 255, 0, 255}));
    frame_.items.clear();
    AddSprite("broken", kBlue);
    AddText("Hello", {0, 0});
    renderer.Present(frame_);
    // Row 85 is inside the sprite's box, 80..120, but above the letters.
    EXPECT_EQ(renderer.Pixel(100, 85), (Rgba8{0, 0, 255, 255})) << "an unreadable image shows as the box";
    // The blue box has no red, so only the white letters are counted.
    int white = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 10; x < 190; ++x) white += renderer.Pixel(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(white, 60) << "the text is drawn with the archive's font";
}

}  // namespace
}  // namespace ryn
