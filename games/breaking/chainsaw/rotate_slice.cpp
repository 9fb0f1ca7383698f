/*
 * Takes the starting yaw from the object once, then counts that angle down every frame until the
 * controller's isGameOver flag stops it.
 */
#include "games/breaking/chainsaw/rotate_slice.h"

#include "games/breaking/chainsaw/slicing_scene_handler.h"

namespace games {

namespace {
constexpr int kFewChildren = 3;
constexpr float kSlowStep = 1, kStep = 1.5f; // degrees a frame
} // namespace

void RotateSlice::onStart() {
    if (auto* found = platform::findComponent<SlicingSceneHandler>())
        h = found->handleAs<SlicingSceneHandler>();
    speed = transform().eulerAngles().y;
}

void RotateSlice::onFrame() {
    if (!h) throw platform::MissingObject("no SlicingSceneHandler in the scene");
    if (h->isGameOver) return;
    // The child count is read afresh each frame, so losing children slows the spin mid-play.
    speed -= object().childCount() < kFewChildren ? kSlowStep : kStep;
    transform().setEulerAngles({0, speed, 0});
}

} // namespace games
