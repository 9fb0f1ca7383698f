/*
 * Turns pointer input into one press at a time. While no press runs, `onFrame` looks for a new one
 * and hands it to `coHandleButtonPress`, which sets `buttonDown` and so keeps `onFrame` idle. That
 * routine polls the same finger or mouse once a frame, and a release over the button goes through
 * `releaseActions`, which clears the flag last. The ray tests rely on the camera and collider that
 * `onStart` finds or adds.
 */
#include "games/puzzles/box_stacking/sprite_message_button.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_set_camera.h"

namespace games {

using platform::Collider;
using platform::Input;
using platform::Routine;
using platform::Vec2;
using platform::Vec3;

namespace {

// The press test meets the own collider this far at most.
constexpr float kPressReach = 100000000.0f;
// What stands closer than the own collider's hit, less this, is in front of it.
constexpr float kInFront = 0.01f;

double realNow() {
    return platform::Engine::current().clock().realTime;
}

bool hasSound(const SpriteMessageButton& b) {
    return b.buttonDownSound || b.buttonUpSound || b.buttonPressedSound;
}

} // namespace

void SpriteMessageButton::onStart() {
    // A camera set beforehand is kept. Otherwise the nearest one on this object or its parents is
    // taken, then the sprite set camera, then the main camera.
    if (!viewCamera) {
        for (platform::SceneObject* o = &object(); o && !viewCamera; o = o->parent())
            if (auto* cam = o->get<platform::Camera>()) viewCamera = cam->handleAs<platform::Camera>();
        if (!viewCamera)
            if (auto* cam = platform::SpriteSetCamera::camera())
                viewCamera = cam->handleAs<platform::Camera>();
        if (!viewCamera)
            if (auto* cam = platform::Camera::main()) viewCamera = cam->handleAs<platform::Camera>();
    }
    if (auto* set = object().get<platform::SpriteSet>()) {
        sprite = set->handleAs<platform::SpriteSet>();
        UpdateSpriteIds();
    }
    // Without a collider both ray tests return false and no press could begin. An added box keeps
    // its own width and height and gets a depth of 0.2.
    if (!object().get<Collider>()) {
        auto& box = object().add<platform::BoxCollider>();
        box.size = {box.size.x, box.size.y, 0.2f};
    }
    if (hasSound(*this) && !object().get<platform::AudioSource>()) object().add<platform::AudioSource>();
}

// A flag left set by an unfinished press would make `onFrame` return early on each frame, so
// enabling starts from a released state.
void SpriteMessageButton::onEnable() {
    buttonDown = false;
}

// The ids are stored, so a sprite name changed later has no effect until this runs again. A name
// that is not empty needs `sprite` to be set first.
void SpriteMessageButton::UpdateSpriteIds() {
    auto idOf = [this](const std::string& name) {
        return name.empty() ? -1 : sprite->getSpriteIdByName(name);
    };
    buttonDownSpriteId = idOf(buttonDownSprite);
    buttonUpSpriteId = idOf(buttonUpSprite);
    buttonPressedSpriteId = idOf(buttonPressedSprite);
}

void SpriteMessageButton::PlaySound(platform::AudioClip* clip) {
    if (auto* source = object().get<platform::AudioSource>(); source && clip) source->playOneShot(clip);
}

void SpriteMessageButton::onFrame() {
    if (buttonDown) return;
    // The first touch that begins on the button wins and ends the search. If none does, the mouse
    // is still tried below.
    if (Input::multiTouchEnabled()) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            platform::Touch touch = Input::touch(i);
            if (touch.phase != platform::TouchPhase::Began || !pressStartsAt(touch.position)) continue;
            startRoutine(coHandleButtonPress(touch.fingerId));
            return;
        }
    }
    if (Input::mouseDown(0)) {
        Vec3 mouse = Input::mousePosition();
        if (pressStartsAt({mouse.x, mouse.y})) startRoutine(coHandleButtonPress(-1));
    }
}

bool SpriteMessageButton::pressStartsAt(Vec2 screen) const {
    Collider* own = object().get<Collider>();
    if (!own) return false;
    platform::Ray ray = viewCamera->screenPointToRay({screen.x, screen.y, 0});
    platform::RaycastHit hit;
    if (!own->raycast(ray, hit, kPressReach)) return false;
    // With the own hit at distance 10 this ray stops at 9.99, just short of the own collider, so
    // whatever it meets stands in front. Without the margin the button's own collider could block
    // its press.
    return !platform::Physics::raycast(ray, hit.distance - kInFront);
}

bool SpriteMessageButton::overButton(Vec2 screen) const {
    Collider* own = object().get<Collider>();
    if (!own) return false;
    platform::RaycastHit hit;
    return own->raycast(viewCamera->screenPointToRay({screen.x, screen.y, 0}), hit);
}

std::optional<Vec2> SpriteMessageButton::pointerOf(int fingerId) const {
    if (fingerId == -1) {
        if (!Input::mouseHeld(0)) return std::nullopt;
        Vec3 mouse = Input::mousePosition();
        return Vec2{mouse.x, mouse.y};
    }
    // A finger that is no longer in the list counts as released, just like an ended or cancelled
    // touch, so a press cannot wait for it forever.
    for (int i = 0; i < Input::touchCount(); ++i) {
        platform::Touch touch = Input::touch(i);
        if (touch.fingerId != fingerId) continue;
        if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled)
            return std::nullopt;
        return touch.position;
    }
    return std::nullopt;
}

void SpriteMessageButton::showSprite(int id) {
    if (id != -1) sprite->setSprite(id);
}

void SpriteMessageButton::downActions() {
    PlaySound(buttonDownSound);
    showSprite(buttonDownSpriteId);
    ButtonDownEvent.raise(*this);
}

// `buttonDown` covers the whole press, on or off the collider; `buttonPressed` tells whether the
// button is currently shown as held.
Routine SpriteMessageButton::coHandleButtonPress(int fingerId) {
    buttonDown = true;
    bool buttonPressed = true;
    // Taken before any scaling, since each later scale is computed from it. Growing to 1.1 and
    // back therefore returns to the starting size instead of building up over repeated moves on
    // and off.
    Vec3 defaultScale = transform().localScale();
    if (targetScale != 1) co_await coScale(defaultScale, 1, targetScale);
    downActions();
    for (;;) {
        std::optional<Vec2> at = pointerOf(fingerId);
        // A release carries no position, so the last state seen while held decides whether it
        // counts as a click.
        if (!at && buttonPressed) {
            if (targetScale != 1) co_await coScale(defaultScale, targetScale, 1);
            co_await releaseActions();
            co_return;
        }
        // Released off the button: the up sound, sprite and event already came when the pointer
        // left, so no message is sent and there is no hold.
        if (!at) {
            buttonDown = false;
            co_return;
        }
        bool over = overButton(*at);
        if (!over && buttonPressed) {
            if (targetScale != 1) co_await coScale(defaultScale, targetScale, 1);
            PlaySound(buttonUpSound);
            showSprite(buttonUpSpriteId);
            ButtonUpEvent.raise(*this);
            buttonPressed = false;
        } else if (over && !buttonPressed) {
            if (targetScale != 1) co_await coScale(defaultScale, 1, targetScale);
            downActions();
            buttonPressed = true;
            // Coming back on fires at once; after that the event is raised on each frame the
            // pointer stays over the button.
            ButtonAutoFireEvent.raise(*this);
        } else if (over) {
            ButtonAutoFireEvent.raise(*this);
        }
        co_await platform::nextFrame();
    }
}

// The message goes out before the two events, and all three come before the hold, so listeners do
// not wait for `pressedWaitTime`.
Routine SpriteMessageButton::releaseActions() {
    PlaySound(buttonPressedSound);
    showSprite(buttonPressedSpriteId);
    sendMessage();
    ButtonUpEvent.raise(*this);
    ButtonPressedEvent.raise(*this);
    // The message or a handler may have switched the object off. The wait is then skipped, and the
    // up sprite and the flag are restored at once.
    if (object().activeInHierarchy()) co_await LocalWaitForSeconds(pressedWaitTime);
    showSprite(buttonUpSpriteId);
    buttonDown = false;
}

void SpriteMessageButton::sendMessage() {
    if (!targetObject) return;
    platform::Value argument =
        messageParam != "-1" ? platform::Value(messageParam) : platform::Value(object().handle());
    targetObject->sendMessage(messageName, argument, true);
}

Routine SpriteMessageButton::coScale(Vec3 defaultScale, float startScale, float endScale) {
    double began = realNow();
    for (;;) {
        auto t = static_cast<float>(realNow() - began);
        if (t >= scaleTime) break;
        float blend = std::clamp(t / scaleTime, 0.0f, 1.0f);
        transform().setLocalScale(defaultScale * (startScale + (endScale - startScale) * blend));
        co_await platform::nextFrame();
    }
    transform().setLocalScale(defaultScale * endScale);
}

// Checks the time once a frame, so it ends on the first frame at or past `seconds`; zero or less
// returns without waiting a frame.
Routine SpriteMessageButton::LocalWaitForSeconds(float seconds) {
    double began = realNow();
    while (realNow() - began < seconds)
        co_await platform::nextFrame();
}

void SpriteMessageButton::describe(platform::Describe<SpriteMessageButton>& d) {
    d.field("viewCamera", &SpriteMessageButton::viewCamera)
        .field("buttonDownSprite", &SpriteMessageButton::buttonDownSprite)
        .field("buttonUpSprite", &SpriteMessageButton::buttonUpSprite)
        .field("buttonPressedSprite", &SpriteMessageButton::buttonPressedSprite)
        .field("buttonDownSound", &SpriteMessageButton::buttonDownSound)
        .field("buttonUpSound", &SpriteMessageButton::buttonUpSound)
        .field("buttonPressedSound", &SpriteMessageButton::buttonPressedSound)
        .field("targetObject", &SpriteMessageButton::targetObject)
        .field("messageName", &SpriteMessageButton::messageName)
        .field("messageParam", &SpriteMessageButton::messageParam)
        .field("targetScale", &SpriteMessageButton::targetScale)
        .field("scaleTime", &SpriteMessageButton::scaleTime)
        .field("pressedWaitTime", &SpriteMessageButton::pressedWaitTime)
        .op("UpdateSpriteIds", &SpriteMessageButton::UpdateSpriteIds);
}

} // namespace games
