/*
 * Turns the shared drag into brushing progress: afterMove() adds to the controller's `check`,
 * which the controller itself compares with its threshold.
 */
#include "games/crafts/nail_art/drag_knife.h"

#include "games/crafts/nail_art/nail_art.h"
#include "platform/fields.h"
#include "platform/render/animator.h"
#include "platform/scene_object.h"
#include "shell/vibration_manager.h"

namespace games {

namespace {
constexpr const char* kBrush = "Brush";
constexpr const char* kTextureBrush = "TextureBrush";
constexpr float kLeft = -1, kRight = 1, kBottom = 0.5f, kTop = 2.9f;
constexpr float kStroke = 0.008f;

bool overTheNail(platform::Vec3 p) {
    return p.x > kLeft && p.x < kRight && p.y > kBottom && p.y < kTop;
}
} // namespace

void DragKnife::released(platform::SceneObject& target) {
    // Comes before the name test, so the haptic stops for both brushes.
    shell::VibrationManager::Instance().StopContinueVibration();
    if (object().name != kBrush) return;
    target.transform().setPosition(old_pos);
    target.need<platform::Animator>().setEnabled(false);
}

void DragKnife::afterMove() {
    platform::Transform& t = transform();
    bool brush = object().name == kBrush;
    bool counts = overTheNail(t.position()) && t.hasChanged() && (brush || object().name == kTextureBrush);
    if (counts) {
        level->need<NailArt>().check += kStroke;
        // Without this reset a brush held still over the nail would go on counting.
        t.setHasChanged(false);
        shell::VibrationManager::Instance().ContinueVibaration(0.43f, 0.18f, 0.2f);
    }
    // With neither a drag nor a counted frame the colour brush's animator keeps the state it had.
    if (brush && (counts || isMouseDrag)) object().need<platform::Animator>().setEnabled(counts);
}

void DragKnife::describe(platform::Describe<DragKnife>& d) {
    d.field("level", &DragKnife::level);
}

} // namespace games
