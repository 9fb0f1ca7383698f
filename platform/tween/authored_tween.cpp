/*
 * Runs every operation through ensure(), which has make() build the tween on first need and copies
 * the settings onto it once, so later changes to those fields don't reach a tween that already
 * exists.
 */
#include "platform/tween/authored_tween.h"

namespace platform {

Tween& AuthoredTween::ensure() {
    if (tween_.active()) return tween_;
    tween_ = make();
    // Without keepAfterCompletion() a finished tween would turn inactive, and the next operation
    // would build a new one with a new start value.
    tween_.ease(ease).delay(delay).loops(loops, loopType).relative(relative).keepAfterCompletion();
    if (!id.empty()) tween_.id(id);
    // The callbacks hold a handle rather than `this`, and test it before they reach the component.
    Handle<AuthoredTween> self = handleAs<AuthoredTween>();
    tween_.onComplete([self] {
        if (self) invokeAll(self->onComplete, self.get(), "onComplete");
    });
    if (!onUpdate.empty())
        tween_.onUpdate([self] {
            if (self) invokeAll(self->onUpdate, self.get(), "onUpdate");
        });
    tween_.pause();
    return tween_;
}

void AuthoredTween::onStart() {
    Tween& t = ensure();
    if (autoPlay) t.play();
}

void AuthoredTween::onDestroy() {
    tween_.kill();
}

void AuthoredTween::Play() {
    ensure().play();
}
void AuthoredTween::Pause() {
    ensure().pause();
}
void AuthoredTween::Rewind() {
    ensure().rewind();
}
void AuthoredTween::Restart() {
    ensure().restart();
}

} // namespace platform
