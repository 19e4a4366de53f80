/*
 * Plays part of level 1-1, keeps the finger down and saves the drawn frame as a picture.
 */
#include "PlayFixture.h"
namespace ryn::test {
TEST_F(PlayFixture, ScratchShot) {
    CopyLevel(1, 1);
    Play(1, 1);
    PressNode(2);
    DragToNode(0);
    DragToNode(1);
    harness_.DragTo(Vec2{700, 600}, 3);
    harness_.RunFrames(40);
    DrawList frame;
    harness_.GetEngine().BuildDrawList(frame);
    renderer_.SaveFrame(frame, "/tmp/play-shot.png");
}
}
