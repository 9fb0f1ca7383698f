/*
 * Gives feedback for each object that enters the trigger, squares it up and tallies it, then tells
 * PixelRollerManager when the tally reaches its target.
 */
#include "games/crafts/pixel_roller/cube_planer.h"

#include "games/crafts/pixel_roller/pixel_roller_manager.h"
#include "platform/physics/box_collider.h"
#include "shell/add_vibrations.h"
#include "shell/sound_managers.h"
#include "shell/vibration_manager.h"

namespace games {

namespace {

constexpr float kRollerPitch = 0.5f;
constexpr int kLightImpact = 5;

} // namespace

// An entering object without a box collider stops after the sound and the
// haptics, uncounted.
void CubePlaner::onEnterTrigger(platform::Collider& other) {
    auto& sound = shell::SoundManagerPixelRoller::instance();
    sound.PlayIndependentSoundRandomPitch(sound.roller, kRollerPitch, kRollerPitch);
    shell::AddVibrations::VibrateHaptic(kLightImpact);
    shell::VibrationManager::Instance().SoftVibration();
    platform::SceneObject& cube = other.object();
    cube.need<platform::BoxCollider>().setEnabled(false);
    cube.transform().setRotation(platform::Quat{});
    count += 1;
    platform::SceneObject* animal = cube.parent();
    // The tally goes up by one a contact, so equality holds once: with 50 children the call comes
    // at 49, and a later contact makes 50 and passes by. A cube without a parent is counted but
    // cannot end the rolling.
    if (animal && count == animal->childCount() - 1)
        PixelRollerManager::find().OnCompleteRollingShowEndingPanel();
}

void CubePlaner::describe(platform::Describe<CubePlaner>&) {}

} // namespace games
