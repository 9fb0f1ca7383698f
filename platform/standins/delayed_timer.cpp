#include "platform/standins/delayed_timer.h"

#include <algorithm>
#include <iterator>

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
    // Take the due timers out first: the calls may register new ones. A timer
    // whose owner is gone goes out with them and is skipped below.
    auto waiting = [&](const Timer& t) {
        return t.owner && (clock.frame <= t.frame || clock.time + kTimeEpsilon < t.due);
    };
    if (std::all_of(timers_.begin(), timers_.end(), waiting)) return;
    auto firstOut = std::stable_partition(timers_.begin(), timers_.end(), waiting);
    std::vector<Timer> due(std::make_move_iterator(firstOut), std::make_move_iterator(timers_.end()));
    timers_.erase(firstOut, timers_.end());
    for (Timer& t : due) {
        Component* owner = t.owner.get();
        if (!owner) continue; // gone, before this frame or during an earlier call
        engine.guard(owner, "delayed timer", [&] { t.done(); });
    }
}

void DelayedTimer::onSceneUnloaded() {
    std::erase_if(timers_, [](const Timer& t) { return !t.owner; });
}

} // namespace platform
