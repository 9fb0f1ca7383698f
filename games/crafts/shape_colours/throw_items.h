// The knife's sweep. At start it thins the pile at random and colours what is
// left; each item tagged "Player" that enters its trigger is knocked off (a
// body that falls, an impulse, gone 5 s later), with a light haptic, and the
// last one a medium haptic and the named message `methodName` to `Receiver`.
//
// The thinning makes all its draws first, 30 to 44 of them, each from 0 to
// N - 31 for a pile of N, and each draw after the first removes the item at
// that index of the shrinking list. A draw at or past the list's end (from the
// 32nd removal on it can be) removes the list's last item instead, so every
// draw after the first removes one item while any are left.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class ThrowItems : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> allChildItems;
    platform::Handle<platform::SceneObject> Receiver;
    std::string methodName;
    platform::AudioClip* Hitclip = nullptr;
    platform::Handle<platform::AudioSource> HitSource;

    void onStart() override;
    void onEnterTrigger(platform::Collider& other) override;

    // Puts the knife at this local position. For code only: a scene binding
    // carries no position, so it is no bound operation.
    void SetOldPos(platform::Vec3 pos);

    int itemsLeft() const { return childNumer; }
    int knockedOff() const { return count; }
    const std::vector<int>& draws() const { return numberList; }

    static void describe(platform::Describe<ThrowItems>& d);

  private:
    std::vector<platform::Handle<platform::SceneObject>> allBase;
    std::vector<int> numberList;
    int childNumer = 0;
    int count = 0;
};

} // namespace games
