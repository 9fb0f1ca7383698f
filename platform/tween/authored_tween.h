// What the scene-authored tween components share: the tween's settings as
// scene fields, the Play / Pause / Rewind / Restart operations that code and
// bindings call, and the completion and per-update events, bound in the scene
// to operations of other components.
//
// The component makes its tween at its start (or at the first operation that
// comes earlier), paused unless `autoPlay`; the start value is read when the
// tween first runs. The tween stays after it completes, so Rewind puts the
// object back at that start value and Restart plays it again from there.
// Destroying the component or its object ends the tween.
#pragma once

#include <string>

#include "platform/binding.h"
#include "platform/component.h"
#include "platform/registry.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_fields.h"

namespace platform {

class AuthoredTween : public Component {
  public:
    float duration = 1;
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1; // below 0: without end
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    std::string id;
    Bindings onComplete;
    Bindings onUpdate;

    void Play();
    void Pause();
    void Rewind();
    void Restart();

    // The tween (inert before the component made it).
    const Tween& tween() const { return tween_; }

    void onStart() override;
    void onDestroy() override;

  protected:
    virtual Tween make() = 0;
    template <class T> static void describeShared(Describe<T>& d);

  private:
    Tween& ensure();
    Tween tween_;
};

template <class T> void AuthoredTween::describeShared(Describe<T>& d) {
    d.field("duration", &AuthoredTween::duration);
    d.field("ease", &AuthoredTween::ease);
    d.field("delay", &AuthoredTween::delay);
    d.field("loops", &AuthoredTween::loops);
    d.field("loopType", &AuthoredTween::loopType);
    d.field("relative", &AuthoredTween::relative);
    d.field("autoPlay", &AuthoredTween::autoPlay);
    d.field("id", &AuthoredTween::id);
    d.field("onComplete", &AuthoredTween::onComplete);
    d.field("onUpdate", &AuthoredTween::onUpdate);
    using Op = void (T::*)();
    d.op("Play", static_cast<Op>(&AuthoredTween::Play));
    d.op("Pause", static_cast<Op>(&AuthoredTween::Pause));
    d.op("Rewind", static_cast<Op>(&AuthoredTween::Rewind));
    d.op("Restart", static_cast<Op>(&AuthoredTween::Restart));
}

} // namespace platform
