#include "games/crafts/push_pin/push_pin_art.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/standins/haptics_library.h"
#include "platform/standins/touch_drag.h"
#include "platform/tween/authored_tween.h"
#include "platform/tween/tween.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/object_limit_roller.h"

namespace games {

using platform::Input;
using platform::Store;
using platform::Vec3;

namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kShownLevelKey = "PinLevelNum";
constexpr int kRows = 32;
constexpr int kPinsPerRow = 30;
constexpr float kPopSeconds = 0.01f;
constexpr float kStepSeconds = 0.01f;
constexpr float kDepth = 8;    // the push ends once MovVal is at or below it
constexpr float kStep = 0.75f; // MainObject's fall a push step
constexpr float kPointStep = 0.025f;
constexpr float kFeltBelow = 15; // steps that bring MovVal below it vibrate
constexpr Vec3 kTopView{0, 142, 4.7f};
constexpr Vec3 kLookingDown{90, 0, 0};
constexpr Vec3 kFlipped{180, 180, 0};
constexpr float kEndDelay = 1, kEndSeconds = 1;

void stopAudio(SceneObject& holder) {
    holder.need<platform::AudioSource>().stop();
}

} // namespace

// An empty `Objects` is one error line and no level; the label still counts.
void PushPinArt::onCreate() {
    platform::Engine::current().guard(
        this, "onCreate", [this] { ObjectNum = shell::pickFromKey(kLevelKey, Objects.count(), "Objects"); });
    if (Store::getInt(kShownLevelKey) <= 0) Store::setInt(kShownLevelKey, 1);
}

// The tap button's bindings run in the input stage, before this step, so
// the release that ends the pin phase (setting ForTap) is seen here in the
// same frame and already counts as the first release of placing (MoveDown
// 0 -> 1); the release that ends the player's drag then fixes the object
// (MoveDown 1 -> 2), and presses after it push.
void PushPinArt::onFrame() {
    LevelText->need<platform::TextLabel>().text = "Level:" + std::to_string(Store::getInt(kShownLevelKey));
    if (Input::mouseDown(0) && ForTap && MoveDown == 2) PressToSetObject = true;
    if (Input::mouseUp(0) && ForTap) onRelease();
    if (!PressToSetObject) return;
    if (MovVal <= kDepth)
        endPush();
    else
        pushStep();
}

void PushPinArt::onRelease() {
    if (MoveDown == 2) {
        PressToSetObject = false;
    } else if (MoveDown == 1) {
        fixObject();
    } else if (MoveDown == 0) {
        MoveDown = 1;
        PressToSetObject = false;
    }
}

void PushPinArt::fixObject() {
    gestureInput->setActive(false);
    PressToSetObject = false;
    MainObject->need<platform::TouchDragTranslate>().setEnabled(false);
    MainObject->need<shell::ObjectLimitRoller>().setEnabled(false);
    MoveDown = 2;
    stopAudio(*sound);
}

// MainObject and Point go down in local y, keeping their world x and z.
void PushPinArt::pushStep() {
    MovPoint->setActive(false);
    Vec3 at = MainObject->transform().position();
    platform::localMoveTo(*MainObject, {at.x, MovVal, at.z}, kStepSeconds);
    Vec3 point = Point->transform().position();
    platform::localMoveTo(*Point, {point.x, MovVal1, point.z}, kStepSeconds);
    MovVal -= kStep;
    MovVal1 -= kPointStep;
    if (MovVal < kFeltBelow) platform::HapticsLibrary::get().playPreset(platform::HapticType::LightImpact);
}

void PushPinArt::endPush() {
    stopAudio(*sound);
    PressToSetObject = false;
    MoveDown = 3;
    ForTap = false;
    Point->setActive(false);
    startRoutine("EndingFuction");
}

void PushPinArt::OnTapDownInStart() {
    TapAndHold->setActive(false);
    startRoutine("InTapDown");
}

void PushPinArt::OnTapUpInStart() {
    if (SticksCount < kRows) {
        stopRoutine("InTapDown");
    } else {
        for (const Handle<SceneObject>& object : Objects)
            object->setActive(false);
        Objects[ObjectNum]->setActive(true);
        MovPoint->setActive(true);
        Point->setActive(true);
        ForTap = true;
        gestureInput->setActive(true);
        TapButton->setActive(false);
    }
    stopAudio(*pin);
}

platform::Routine PushPinArt::InTapDown() {
    if (SticksCount >= kRows) co_return;
    if (SticksChildCOunt < kPinsPerRow) {
        popPin(Sticks[SticksCount]->child(SticksChildCOunt));
    } else {
        SticksChildCOunt = 0;
        SticksCount += 1;
    }
    co_await platform::nextFrame();
    startRoutine("InTapDown");
}

// The scene keeps a pin tiny with its collider off, out of the physics
// world, until it pops; it then stands as a static trigger.
void PushPinArt::popPin(SceneObject& pinObject) {
    pin->need<platform::AudioSource>().play();
    platform::scaleTo(pinObject, 1, kPopSeconds);
    pinObject.tag = "obj";
    auto& box = pinObject.need<platform::BoxCollider>();
    box.isTrigger = true;
    box.setEnabled(true);
    SticksChildCOunt += 1;
}

platform::Routine PushPinArt::EndingFuction() {
    co_await platform::seconds(kEndDelay);
    platform::localMoveTo(*MainCam, kTopView, kEndSeconds);
    platform::rotateTo(*MainCam, kLookingDown, kEndSeconds);
    platform::localRotateTo(*ParentObj, kFlipped, kEndSeconds);
    ParentObj->need<platform::AuthoredTween>().Play();
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void PushPinArt::NextButton() {
    shell::raiseKey(kLevelKey);
    shell::raiseKey(kShownLevelKey);
    platform::loadScene(platform::activeScene().buildIndex());
}

void PushPinArt::describe(platform::Describe<PushPinArt>& d) {
    d.field("TapButton", &PushPinArt::TapButton)
        .field("gestureInput", &PushPinArt::gestureInput)
        .field("MainObject", &PushPinArt::MainObject)
        .field("MainCam", &PushPinArt::MainCam)
        .field("ParentObj", &PushPinArt::ParentObj)
        .field("LevelText", &PushPinArt::LevelText)
        .field("TapAndHold", &PushPinArt::TapAndHold)
        .field("sound", &PushPinArt::sound)
        .field("pin", &PushPinArt::pin)
        .field("Point", &PushPinArt::Point)
        .field("MovPoint", &PushPinArt::MovPoint)
        .field("Objects", &PushPinArt::Objects)
        .field("Sticks", &PushPinArt::Sticks)
        .field("SticksCount", &PushPinArt::SticksCount)
        .field("SticksChildCOunt", &PushPinArt::SticksChildCOunt)
        .field("ObjectNum", &PushPinArt::ObjectNum)
        .op("OnTapDownInStart", &PushPinArt::OnTapDownInStart)
        .op("OnTapUpInStart", &PushPinArt::OnTapUpInStart)
        .op("NextButton", &PushPinArt::NextButton)
        .routine("InTapDown", &PushPinArt::InTapDown)
        .routine("EndingFuction", &PushPinArt::EndingFuction);
}

} // namespace games
