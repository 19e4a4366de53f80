// The partial paths change no pixel: a play with steps, undo, reset, a green arrow turning, magenta
// marks swapping and the start ring pulsing with the finger up, drawn frame by frame from the kept
// layer or only in the changed rectangles, gives the same picture as painting every frame whole.
#include "PlayFixture.h"
#include "SceneLevel.h"

namespace ryn::test {
namespace {

class PlayLayerPixelsTest : public PlayFixture {
protected:
    // Runs `frames` frames, comparing the two pictures after each.
    void CompareFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            harness_.RunFrames(1);
            Compare();
        }
    }
    void Compare() {
        DrawList frame;
        harness_.GetEngine().BuildDrawList(frame);
        renderer_.Present(frame);
        whole_.Present(frame);
        const std::vector<SDL_Rect> changed = renderer_.ChangedRects();
        long long pixels = 0;
        for (const SDL_Rect& r : changed) pixels += static_cast<long long>(r.w) * r.h;
        lastChangedPixels_ = pixels;
        const bool whole = pixels == static_cast<long long>(whole_.PixelWidth()) * whole_.PixelHeight();
        partial_ += renderer_.ItemsFromLayer() > 0 || !whole ? 1 : 0;
        for (int y = 0; y < whole_.PixelHeight(); ++y) {
            for (int x = 0; x < whole_.PixelWidth(); ++x) {
                ASSERT_EQ(renderer_.Pixel(x, y), whole_.Pixel(x, y))
                    << "frame " << ++compared_ << " at " << x << "," << y;
            }
        }
        ++compared_;
    }

    OffscreenRenderer whole_{540, 960, log_, assets_, false};
    int compared_ = 0;
    int partial_ = 0;
    long long lastChangedPixels_ = 0;
};

TEST_F(PlayLayerPixelsTest, TheLayeredPictureEqualsAWholePaint) {
    WriteLevel(1, 1,
               SceneLevel({{"BLUE", 300, 1300},
                           {"BLUE", 300, 800},
                           {"GREEN", 780, 1000},
                           {"BLUE", 780, 450},
                           {"MAGENTA", 540, 1550},
                           {"BLUE", 900, 1650},
                           {"BLUE", 180, 1650}})
                   .Edge(0, 1, 1, 1)
                   .Edge(1, 2, 1, 1)
                   .Edge(2, 3, 7, 0)
                   .Edge(0, 4, 1, 1)
                   .Edge(4, 5, 3, 1)
                   .Edge(4, 6, 4, 0)
                   .Xml());
    Play(1, 1);
    CompareFrames(3);

    PressNode(0);
    CompareFrames(3);
    for (const int node : {1, 2}) {
        harness_.DragTo(NodePoint(node), 6);
        CompareFrames(20);  // the green arrow turns on arrival
    }
    Game().Undo();
    CompareFrames(20);
    Release();
    CompareFrames(5);

    Game().Reset();
    CompareFrames(10);
    PressNode(0);
    harness_.DragTo(NodePoint(4), 6);
    CompareFrames(20);  // the magenta marks swap
    Game().Undo();
    CompareFrames(20);
    Release();
    CompareFrames(5);

    // Without the reset on release, the ring round the stroke's end goes on pulsing with the finger
    // up, and so does Undo at this dead end: the frames repaint only round them, but for the one
    // that shows the dead-end note.
    RynData::isAutoReset = false;
    PressNode(0);
    harness_.DragTo(NodePoint(1), 6);
    Release();
    CompareFrames(5);
    int smallChanges = 0;
    for (int frame = 0; frame < 70; ++frame) {
        CompareFrames(1);
        smallChanges += lastChangedPixels_ > 0 && lastChangedPixels_ * 100 < 540LL * 960 * 5 ? 1 : 0;
    }
    EXPECT_GE(smallChanges, 65) << "the ring pulses, each frame repainting a few per cent of the screen";

    EXPECT_GT(partial_, compared_ / 2) << "most frames start from the kept layer or repaint only what changed";
}

}  // namespace
}  // namespace ryn::test
