/*
 * Raises cubes by a routine that handles one child and then starts itself again by name.
 * `cubeIndex` carries the progress across runs and releases, and onFrame() starts and stops the
 * chain with the pointer.
 */
#include "games/crafts/pixel_roller/create_animal.h"

#include "games/crafts/pixel_roller/my_ui_hover_listener.h"
#include "games/crafts/pixel_roller/pixel_roller_manager.h"
#include "platform/fields.h"
#include "platform/tween/tween.h"
#include "shell/add_vibrations.h"
#include "shell/sound_managers.h"

namespace games {

using platform::Input;

namespace {

constexpr float kStepWait = 0.01f, kRiseSeconds = 0.01f;
constexpr long kRiseVibration = 20; // milliseconds
constexpr float kSlideLowPitch = 0.2f, kSlideHighPitch = 0.6f;
constexpr int kLeastTilt = 50, kTiltBound = 100; // degrees, the bound left out

} // namespace

void CreateAnimal::onStart() {
    platform::SceneObject* canvas = platform::find("Canvas");
    if (!canvas) throw platform::MissingObject("no object named Canvas");
    uiListener = canvas->need<MyUIHoverListener>().handleAs<MyUIHoverListener>();
}

void CreateAnimal::onFrame() {
    if (Input::mouseDown(0)) {
        if (uiListener->isUIOverride) {
            platform::logLine("Pressed over the UI");
        } else {
            startRoutine("co_OffsetCubes");
            PixelRollerManager::find().HideHint();
        }
    }
    if (Input::mouseUp(0)) {
        // Stops the run that is waiting; its cube has not been raised and `cubeIndex` has not
        // advanced, so no cube is skipped.
        stopRoutine("co_OffsetCubes");
        PixelRollerManager::find().ShowHint();
    }
}

platform::Routine CreateAnimal::co_OffsetCubes() {
    co_await platform::seconds(kStepWait);
    shell::AddVibrations::VibrateTime(kRiseVibration);
    auto& sound = shell::SoundManagerPixelRoller::instance();
    sound.PlayIndependentSoundRandomPitch(sound.slide, kSlideLowPitch, kSlideHighPitch);
    // The child is taken before the count is tested, so the object needs at least one child.
    platform::SceneObject& cube = object().child(cubeIndex);
    // Relative, so `offsetY` is added to the cube's own height, whatever that is.
    platform::localMoveY(cube, offsetY, kRiseSeconds).relative();
    float a = static_cast<float>(platform::Random::range(kLeastTilt, kTiltBound));
    float b = static_cast<float>(platform::Random::range(kLeastTilt, kTiltBound));
    cube.transform().setEulerAngles({a, 0, b});
    cubeIndex += 1;
    if (cubeIndex < object().childCount()) {
        startRoutine("co_OffsetCubes");
    } else {
        platform::logLine("Completed");
        // Without this onFrame() would go on, and another press would ask for a child past the
        // last one.
        setEnabled(false);
        PixelRollerManager::find().OnCompltedCreateAnimal();
    }
}

void CreateAnimal::describe(platform::Describe<CreateAnimal>& d) {
    d.field("offsetY", &CreateAnimal::offsetY).routine("co_OffsetCubes", &CreateAnimal::co_OffsetCubes);
}

} // namespace games
