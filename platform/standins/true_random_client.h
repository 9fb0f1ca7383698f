// Stand-in for the true-random number client: components subscribe to its
// two reports, integer generation started (with the request id) and integer
// generation finished (with the integers and the request id). There is no
// web service here and no request is ever sent, so it never reports; it
// keeps the subscriptions so that they can be counted and dropped again.
// A subscription ends with its owner.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.h"

namespace platform {

class TrueRandomClient : public Service {
  public:
    using StartHandler = std::function<void(int requestId)>;
    using FinishedHandler = std::function<void(const std::vector<int>& integers, int requestId)>;

    // The current engine's client.
    static TrueRandomClient& get();

    void subscribeIntegerStart(Component& owner, StartHandler handler);
    void subscribeIntegerFinished(Component& owner, FinishedHandler handler);
    // Drops every subscription of `owner` to that report.
    void unsubscribeIntegerStart(const Component& owner);
    void unsubscribeIntegerFinished(const Component& owner);

    // Live subscriptions, of every owner or of one.
    int integerStartSubscribers(const Component* owner = nullptr) const;
    int integerFinishedSubscribers(const Component* owner = nullptr) const;

    void onSceneUnloaded() override;

  private:
    template <class H> struct Subscription {
        Handle<Component> owner;
        H handler;
    };
    std::vector<Subscription<StartHandler>> start_;
    std::vector<Subscription<FinishedHandler>> finished_;
};

} // namespace platform
