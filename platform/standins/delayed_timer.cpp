#include "platform/standins/delayed_timer.h"

namespace platform {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

DelayedTimer& DelayedTimer::get() {
    return Engine::current().service<DelayedTimer>();
}

void DelayedTimer::after(float seconds, Component& owner, std::function<void()> done) {
    Engine& engine = Engine::current();
    engine.service<DelayedTimer>().timers_.push_back(
        {owner.handle(), std::move(done), engine.clock().time + seconds, engine.clock().frame});
}

void DelayedTimer::onTweens() {
    Engine& engine = Engine::current();
    const Clock& clock = engine.clock();
    // Take the due timers out first: the calls may register new ones.
    std::vector<Timer> due;
    std::erase_if(timers_, [&](Timer& t) {
        if (!t.owner) return true; // dropped: its owner is gone
        if (clock.frame <= t.frame || clock.time + kTimeEpsilon < t.due) return false;
        due.push_back(std::move(t));
        return true;
    });
    for (Timer& t : due) {
        Component* owner = t.owner.get();
        if (!owner) continue; // gone during an earlier call of this frame
        engine.guard(owner, "delayed timer", [&] { t.done(); });
    }
}

void DelayedTimer::onSceneUnloaded() {
    std::erase_if(timers_, [](const Timer& t) { return !t.owner; });
}

} // namespace platform
