/*
 * Keeps two independent lists of handlers, each entry tied to its component by a handle.
 * Subscribing appends without looking for duplicates, so a component that subscribes twice counts
 * twice, and one unsubscribe removes both entries. Entries whose owner is gone can linger until an
 * unsubscribe on the same list or a scene unload sweeps them out, so counting has to test each
 * handle.
 */
#include "platform/standins/true_random_client.h"

#include <algorithm>

namespace platform {

namespace {

template <class List> int countLive(const List& list, const Component* owner) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& s) {
        return s.owner && (!owner || s.owner.get() == owner);
    }));
}

// Besides the given owner's entries this removes those of owners already gone, whoever is
// unsubscribing.
template <class List> void dropOwner(List& list, const Component& owner) {
    std::erase_if(list, [&](const auto& s) { return !s.owner || s.owner.get() == &owner; });
}

} // namespace

TrueRandomClient& TrueRandomClient::get() {
    return Engine::current().service<TrueRandomClient>();
}

void TrueRandomClient::subscribeIntegerStart(Component& owner, StartHandler handler) {
    start_.push_back({owner.handle(), std::move(handler)});
}

void TrueRandomClient::subscribeIntegerFinished(Component& owner, FinishedHandler handler) {
    finished_.push_back({owner.handle(), std::move(handler)});
}

void TrueRandomClient::unsubscribeIntegerStart(const Component& owner) {
    dropOwner(start_, owner);
}

void TrueRandomClient::unsubscribeIntegerFinished(const Component& owner) {
    dropOwner(finished_, owner);
}

int TrueRandomClient::integerStartSubscribers(const Component* owner) const {
    return countLive(start_, owner);
}

int TrueRandomClient::integerFinishedSubscribers(const Component* owner) const {
    return countLive(finished_, owner);
}

void TrueRandomClient::onSceneUnloaded() {
    std::erase_if(start_, [](const auto& s) { return !s.owner; });
    std::erase_if(finished_, [](const auto& s) { return !s.owner; });
}

} // namespace platform
