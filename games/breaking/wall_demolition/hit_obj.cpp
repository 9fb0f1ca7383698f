/*
 * Turns trigger contacts with bricks into progress and watches for the win. Contacts raise the
 * fill of the bar's image, and onFrame reads that same fill back, so the image itself is the only
 * store of progress. A full bar ends the round and starts activeIt, which raises the win event
 * after a wait.
 */
#include "games/breaking/wall_demolition/hit_obj.h"

#include "games/breaking/wall_demolition/machine_end.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/standins/haptics_library.h"
#include "platform/ui/image.h"
#include "shell/event_manager.h"

namespace games {

using platform::SceneObject;

namespace {
constexpr float kBrickLife = 3;
constexpr float kWinDelay = 3;
} // namespace

void hitObj::onStart() {
    activeUi = true;
}

destruction_1& hitObj::game() {
    // Searched for by name on the first call and kept for later contacts and frames.
    if (!game_) game_ = platform::findNeeded("Destruction").need<destruction_1>().handleAs<destruction_1>();
    return *game_;
}

float hitObj::fill() const {
    return bar->need<platform::Image>().fillAmount();
}

void hitObj::onEnterTrigger(platform::Collider& other) {
    SceneObject& brick = other.object();
    if (!brick.compareTag("wall") || !game().startTimer) return;
    // The new tag makes a second contact with the same brick fail the test above, so a brick
    // counts once.
    brick.tag = "parts";
    auto& body = brick.need<platform::RigidBody>();
    // Gravity does not move a kinematic body, so this has to be off for the brick to fall.
    body.isKinematic = false;
    body.useGravity = true;
    platform::destroy(brick, kBrickLife);
    mypart->play();
    platform::Image& image = bar->need<platform::Image>();
    // With Val at 0.25, the fourth brick brings an empty bar to 1.
    image.setFillAmount(image.fillAmount() + Val);
    auto& sound = platform::findNeeded("bricks_S").need<platform::AudioSource>();
    if (!sound.isPlaying()) sound.play();
    platform::HapticsLibrary::get().playPreset(platform::HapticType::LightImpact);
}

// The win is taken only while the countdown still runs: in a frame where the
// countdown ran out first, the level is already lost.
void hitObj::onFrame() {
    if (!(fill() >= 1 && activeUi && game().startTimer)) return;
    for (auto& brick : platform::findNeeded("Voronoi_Fracture").children())
        brick->setActive(false);
    wall_demolition::stopSounds();
    wall_demolition::removeDrag(*machine);
    // Stops the countdown in destruction_1, so no loss can follow the win.
    game().startTimer = false;
    wall_demolition::driveOff(*machine);
    startRoutine("activeIt");
    // Keeps the full bar from taking the win again on later frames.
    activeUi = false;
    can->setActive(false);
}

platform::Routine hitObj::activeIt() {
    co_await platform::seconds(kWinDelay);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void hitObj::describe(platform::Describe<hitObj>& d) {
    d.field("bar", &hitObj::bar)
        .field("machine", &hitObj::machine)
        .field("can", &hitObj::can)
        .field("mypart", &hitObj::mypart)
        .field("Val", &hitObj::Val);
    d.routine("activeIt", &hitObj::activeIt);
}

} // namespace games
