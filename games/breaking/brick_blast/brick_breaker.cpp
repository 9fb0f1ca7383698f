/*
 * Builds a model brick by brick while the screen is held, then hands play to the cannon. Start
 * picks the model from the stored level, records each brick's home and moves the bricks to a pile;
 * frames with the press held then send them home in that recorded order. Once none are left, the
 * cannon and its camera view appear. The ShowFinalScreen event, raised by the cannonball's
 * Explosion, leads after a delay to ShowMyScreen, and NewLevel reloads the scene for the next
 * round.
 */
#include "games/breaking/brick_blast/brick_breaker.h"

#include <array>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "shell/ads_handler.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Input;
using platform::RigidBody;
using platform::Store;
using platform::Vec3;
using shell::EventListener;
using shell::EventManager;

namespace {

constexpr const char* kLevelKey = "BrickBuilderLevel";
constexpr int kDefaultColour = 3;
// Longer than a frame, so flights overlap: at 60 frames a second about 18 bricks are in the air at
// once.
constexpr float kBrickFlight = 0.3f;
constexpr Vec3 kCannonCamera{1.87f, 9.65f, -27.5f};
constexpr float kCameraPullBack = 2;
constexpr float kWinDelay = 2;

// Where every brick of a model waits before it flies home, by model index;
// models past the table keep their bricks where the scene put them.
constexpr std::array<Vec3, 6> kStartPiles{{
    {-29.5f, -16, -25.75f},
    {-43, -7.6f, -17},
    {1, -3.4f, -16.6f},
    {0.08f, 61.56f, 0.3f},
    {-0.18f, -5.7f, 0.26f},
    {2.12f, -6.8f, -22.2f},
}};

} // namespace

void BrickBreaker::onStart() {
    // A stored 0 is replaced by 1 and saved, so NewLevel also counts from 1.
    if (Store::getInt(kLevelKey) == 0) Store::setInt(kLevelKey, 1);
    int level = Store::getInt(kLevelKey);
    uiTextMesh->text = "Level : " + std::to_string(level);
    int index = shell::pickIndex(level, Models.count(), "Models");
    platform::logLine(std::to_string(index));
    i_colorSelected = kDefaultColour;
    setModel(index);
    EventManager::StartListening("ShowFinalScreen", EventListener(*this, "FinalScreen"));
}

void BrickBreaker::onDisable() {
    EventManager::StopListening("ShowFinalScreen", EventListener(*this, "FinalScreen"));
}

// Groups in child order, each from its last brick to its first.
void BrickBreaker::setModel(int index) {
    go = Models[index];
    go->setActive(true);
    for (auto& group : go->children())
        for (int i = group->childCount() - 1; i >= 0; --i) {
            SceneObject& brick = group->child(i);
            // Both lists grow together, so one index finds a brick and its home. The home must be
            // read here, before the second loop moves the brick to the pile.
            currentItemPiece.push_back(brick.handle());
            currentItemTransform.push_back(brick.transform().localPosition());
        }
    for (auto& handle : currentItemPiece) {
        SceneObject& brick = *handle;
        if (index < static_cast<int>(kStartPiles.size())) {
            brick.transform().setLocalPosition(kStartPiles[static_cast<std::size_t>(index)]);
            if (index == 2) platform::logLine("level 2");
        }
        // Kinematic bodies ignore gravity and forces, so the bricks hold still until an Explosion
        // frees them.
        if (auto* body = brick.get<RigidBody>()) body->isKinematic = true;
    }
    platform::logLine(std::to_string(currentItemPiece.count()));
}

void BrickBreaker::onFrame() {
    if (Input::mouseDown(0)) isTapOnScreen = true;
    // Release is tested after the press, so a frame with both places nothing.
    if (Input::mouseUp(0)) {
        isTapOnScreen = false;
        return;
    }
    if (!isTapOnScreen) return;
    // With 56 bricks, held frames 1 to 56 place them and the 57th shows the cannon.
    if (i_dropModels < currentItemPiece.count())
        placeNextBrick();
    else
        showCannon();
}

void BrickBreaker::placeNextBrick() {
    SceneObject& brick = *currentItemPiece[i_dropModels];
    brick.need<platform::MeshRenderer>().setMaterial(colorList[i_colorSelected]);
    platform::localMoveTo(brick, currentItemTransform[i_dropModels], kBrickFlight);
    ++i_dropModels;
    shell::VibrationManager::Instance().SoftVibration();
    object().need<platform::AudioSource>().playOneShot(hitClip);
}

// Runs again on every later press; each time it only repeats what it did.
void BrickBreaker::showCannon() {
    // Without this the whole step would repeat on each frame the press is held.
    isTapOnScreen = false;
    ColorBar->setActive(false);
    canon->setActive(true);
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::localMoveTo(camera->object(), kCannonCamera, kCameraPullBack);
    // Explosion skips colliders without a body, so bricks lacking one get it here, or the blast
    // would leave them standing.
    for (auto& handle : currentItemPiece)
        if (!handle->get<RigidBody>()) handle->add<RigidBody>().isKinematic = true;
}

void BrickBreaker::ColorSeleciton(int colorNumber) {
    i_colorSelected = colorNumber;
}

void BrickBreaker::NewLevel() {
    // The level just finished decides, as the key is raised afterwards: 4 calls for an ad, 5 does
    // not.
    if (Store::getInt(kLevelKey) % 2 == 0) shell::AdsHandler::Instance().ShowIntestitial();
    shell::raiseKey(kLevelKey);
    platform::loadScene(platform::activeScene().name());
}

void BrickBreaker::FinalScreen() {
    startRoutine(EndScreen());
}

Routine BrickBreaker::EndScreen() {
    co_await platform::seconds(kWinDelay);
    EventManager::TriggerEvent("ShowMyScreen");
    platform::logLine("Show final Screen");
}

void BrickBreaker::describe(platform::Describe<BrickBreaker>& d) {
    d.field("uiTextMesh", &BrickBreaker::uiTextMesh)
        .field("finalScreen", &BrickBreaker::finalScreen)
        .field("Models", &BrickBreaker::Models)
        .field("hitClip", &BrickBreaker::hitClip)
        .field("colorList", &BrickBreaker::colorList)
        .field("ColorBar", &BrickBreaker::ColorBar)
        .field("canon", &BrickBreaker::canon)
        .op("ColorSeleciton", &BrickBreaker::ColorSeleciton)
        .op("NewLevel", &BrickBreaker::NewLevel)
        .op("FinalScreen", &BrickBreaker::FinalScreen);
}

} // namespace games
