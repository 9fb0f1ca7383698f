// The true-random client stand-in keeps subscriptions per owner and never reports.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/standins/true_random_client.h"

using namespace platform;

namespace {

struct Listener : Component {};

TEST(TrueRandomClient, SubscriptionsArePerOwnerAndEndWithTheOwner) {
    Engine engine;
    engine.newScene("Test");
    Listener& a = engine.createObject("a").add<Listener>();
    Listener& b = engine.createObject("b").add<Listener>();
    auto& client = TrueRandomClient::get();
    int reports = 0; // kept outside the listeners, one of which is destroyed below
    client.subscribeIntegerStart(a, [&](int) { ++reports; });
    client.subscribeIntegerFinished(a, [&](const std::vector<int>&, int) { ++reports; });
    client.subscribeIntegerStart(b, [&](int) { ++reports; });
    EXPECT_EQ(client.integerStartSubscribers(), 2);
    EXPECT_EQ(client.integerFinishedSubscribers(&a), 1);

    client.unsubscribeIntegerStart(a);
    EXPECT_EQ(client.integerStartSubscribers(&a), 0);
    EXPECT_EQ(client.integerFinishedSubscribers(&a), 1);
    // Dropping an owner that never subscribed changes nothing.
    client.unsubscribeIntegerFinished(b);
    EXPECT_EQ(client.integerStartSubscribers(&b), 1);

    destroy(b.object());
    engine.run(60);
    EXPECT_EQ(client.integerStartSubscribers(), 0);
    EXPECT_EQ(reports, 0) << "no request is ever sent, so nothing reports";
}

} // namespace
