// A press button on an object of the 3D scene. A press begins on the
// object's own collider with nothing in front of it; while held the object
// grows to `targetScale` and the button follows the pointer on and off the
// collider; a release over it sends the named message to `targetObject`,
// raises the button's events, then holds the button for `pressedWaitTime`
// seconds of real time, in which new presses are ignored.
#pragma once

#include <optional>
#include <string>

#include "games/puzzles/box_stacking/button_event.h"
#include "platform/audio/audio_clip.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/sprite_set.h"

namespace games {

class SpriteMessageButton : public platform::Component {
  public:
    platform::Handle<platform::Camera> viewCamera;
    std::string buttonDownSprite = "button_down";
    std::string buttonUpSprite = "button_up";
    std::string buttonPressedSprite = "button_up";
    platform::AudioClip* buttonDownSound = nullptr;
    platform::AudioClip* buttonUpSound = nullptr;
    platform::AudioClip* buttonPressedSound = nullptr;
    platform::Handle<platform::SceneObject> targetObject;
    std::string messageName;
    // "-1" sends the button's own object in place of a text.
    std::string messageParam = "-1";
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;

    ButtonEvent ButtonDownEvent;
    ButtonEvent ButtonUpEvent;
    ButtonEvent ButtonAutoFireEvent;
    ButtonEvent ButtonPressedEvent;

    // Looks the three sprite names up in the object's sprite set (-1 for an empty name).
    void UpdateSpriteIds();
    // A one-shot of the clip on the object's audio source, when both are there.
    void PlaySound(platform::AudioClip* clip);
    platform::Routine coScale(platform::Vec3 defaultScale, float startScale, float endScale);
    platform::Routine LocalWaitForSeconds(float seconds);
    // One press, from the touch of `fingerId` (-1: the mouse) to the end of its hold.
    platform::Routine coHandleButtonPress(int fingerId);

    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    // A press owns the button (from its start to the end of its hold).
    bool pressing() const { return buttonDown; }
    int buttonDownId() const { return buttonDownSpriteId; }
    int buttonUpId() const { return buttonUpSpriteId; }
    int buttonPressedId() const { return buttonPressedSpriteId; }

    static void describe(platform::Describe<SpriteMessageButton>& d);

  private:
    // A press may begin at this screen point: the ray meets the own collider
    // with nothing in front of it.
    bool pressStartsAt(platform::Vec2 screen) const;
    // The ray meets the own collider, at any distance, whatever stands in front.
    bool overButton(platform::Vec2 screen) const;
    // Where the press's pointer is; nothing once it is released.
    std::optional<platform::Vec2> pointerOf(int fingerId) const;
    void showSprite(int id);
    void downActions();
    platform::Routine releaseActions();
    void sendMessage();

    int buttonDownSpriteId = -1;
    int buttonUpSpriteId = -1;
    int buttonPressedSpriteId = -1;
    platform::Handle<platform::SpriteSet> sprite;
    bool buttonDown = false;
};

} // namespace games
