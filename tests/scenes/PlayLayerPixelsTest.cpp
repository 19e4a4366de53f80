// The kept board layer changes no pixel: a play with steps, undo, reset, a green arrow turning and
// magenta marks swapping, drawn frame by frame with the layer and painted whole, gives the same picture.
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
        layered_ += renderer_.ItemsFromLayer() > 0 ? 1 : 0;
        for (int y = 0; y < whole_.PixelHeight(); ++y) {
            for (int x = 0; x < whole_.PixelWidth(); ++x) {
                ASSERT_EQ(renderer_.Pixel(x, y), whole_.Pixel(x, y)) << "frame " << ++compared_ << " at " << x << "," << y;
            }
        }
        ++compared_;
    }

    OffscreenRenderer whole_{540, 960, log_, assets_, false};
    int compared_ = 0;
    int layered_ = 0;
};

TEST_F(PlayLayerPixelsTest, TheLayeredPictureEqualsAWholePaint) {
    WriteLevel(1, 1, SceneLevel({{"BLUE", 300, 1300}, {"BLUE", 300, 800}, {"GREEN", 780, 1000}, {"BLUE", 780, 450},
                                 {"MAGENTA", 540, 1550}, {"BLUE", 900, 1650}, {"BLUE", 180, 1650}})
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

    EXPECT_GT(layered_, compared_ / 2) << "most frames start from the kept layer";
}

}  // namespace
}  // namespace ryn::test
