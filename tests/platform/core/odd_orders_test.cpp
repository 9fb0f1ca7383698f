// Handlers that change the tree while the engine walks it: re-parenting during
// activation and destruction, components added in creation and destruction
// handlers, copies whose fields point into the copied tree.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"
#include "platform/fields.h"
#include "probe.h"

using namespace platform;
using testing_support::callLog;
using testing_support::Probe;

namespace {

// Runs a given action in one of its handlers.
class Hook : public Component {
  public:
    std::function<void(Hook&)> create, enable, disable, destroyed;
    void onCreate() override { run(create); }
    void onEnable() override { run(enable); }
    void onDisable() override { run(disable); }
    void onDestroy() override { run(destroyed); }

  private:
    void run(const std::function<void(Hook&)>& f) {
        if (f) f(*this);
    }
};

struct OddOrderTest : ::testing::Test {
    void SetUp() override {
        registry().add<Probe>("Probe");
        callLog().clear();
        engine.newScene("T");
    }
    // Parent "P" with children "A" (hooked), "B" and "C" (probes "b", "c").
    Hook& family(bool active) {
        parent = &engine.createObject("P");
        parent->setActive(active);
        Hook& hook = engine.createObject("A", parent).add<Hook>();
        for (const char* n : {"B", "C"})
            engine.createObject(n, parent).add<Probe>().label = std::string(1, static_cast<char>(n[0] + 32));
        callLog().clear();
        return hook;
    }
    Engine engine;
    SceneObject* parent = nullptr;
};

} // namespace

TEST_F(OddOrderTest, ReparentingDuringActivationReachesEverySibling) {
    Hook& a = family(false);
    a.enable = [](Hook& h) { h.object().setParent(nullptr); };
    parent->setActive(true);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"b:create", "b:enable", "c:create", "c:enable"}));
    EXPECT_EQ(a.object().parent(), nullptr);

    a.object().setParent(parent); // back under P, first again
    a.object().setSiblingIndex(0);
    a.disable = [](Hook& h) { h.object().setParent(nullptr); };
    callLog().clear();
    parent->setActive(false);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"b:disable", "c:disable"}));
    EXPECT_TRUE(a.object().activeInHierarchy());
}

TEST_F(OddOrderTest, ATreeBeingDestroyedCannotBeReparented) {
    Hook& a = family(true);
    SceneObject& outside = engine.createObject("Outside");
    a.disable = [&](Hook& h) {
        h.object().setParent(nullptr);                             // out of the dying tree
        parent->child(1).setParent(&outside);                      // a sibling out of it
        engine.createObject("D", &outside).setParent(&h.object()); // into it
    };
    engine.step();
    callLog().clear();
    destroy(*parent);
    engine.step();
    engine.step(); // nothing of the tree is left to run
    EXPECT_EQ(callLog(), (std::vector<std::string>{"b:frame", "c:frame", "b:late", "c:late", "b:disable",
                                                   "b:destroy", "c:disable", "c:destroy"}));
    EXPECT_EQ(outside.childCount(), 1); // only D's first place
    EXPECT_EQ(engine.activeScene().roots().size(), 1u);
    EXPECT_EQ(engine.trace().count("error", "being destroyed"), 3u);
}

TEST_F(OddOrderTest, ComponentsAddedInCreationAndDestructionHandlers) {
    SceneObject& x = engine.createObject("X");
    x.setActive(false);
    Hook& h = x.add<Hook>();
    auto addProbe = [](SceneObject& o, const char* label) {
        auto p = std::make_unique<Probe>();
        p->label = label;
        o.attach(std::move(p), typeid(Probe));
    };
    h.create = [&](Hook& self) { addProbe(self.object(), "late"); };
    h.destroyed = [&](Hook& self) {
        for (int i = 0; i < 8; ++i) // enough to move the component list
            addProbe(self.object(), "never");
    };
    x.setActive(true);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"late:create", "late:enable"}));
    engine.step();
    EXPECT_EQ(callLog().at(2), "late:start");
    callLog().clear();
    destroy(x);
    engine.step();
    EXPECT_EQ(callLog(),
              (std::vector<std::string>{"late:frame", "late:late", "late:disable", "late:destroy"}));
}

namespace {
// A component whose fields point at objects and components of its own tree.
class Linked : public Component {
  public:
    Handle<SceneObject> self, child, outside;
    Handle<Probe> probe;
    List<Handle<SceneObject>> list;
    Vec3 seenAt; // world position when creation ran
    void onCreate() override { seenAt = transform().position(); }
    static void describe(Describe<Linked>& d) {
        d.field("self", &Linked::self)
            .field("child", &Linked::child)
            .field("outside", &Linked::outside)
            .field("probe", &Linked::probe)
            .field("list", &Linked::list);
    }
};
} // namespace

TEST_F(OddOrderTest, ACopyPointsIntoItselfAndIsPlacedBeforeItsCreation) {
    registry().add<Linked>("Linked");
    SceneObject& outside = engine.createObject("Outside");
    SceneObject& tpl = engine.createObject("Tpl");
    tpl.transform().setLocalPosition({1, 2, 3});
    SceneObject& leaf = engine.createObject("Leaf", &tpl);
    Linked& l = tpl.add<Linked>();
    l.self = tpl.handle();
    l.child = leaf.handle();
    l.outside = outside.handle();
    l.probe = leaf.add<Probe>().handleAs<Probe>();
    l.list = {leaf.handle(), outside.handle()};

    SceneObject& holder = engine.createObject("Holder");
    holder.transform().setPosition({10, 0, 0});
    for (SceneObject* under : {static_cast<SceneObject*>(nullptr), &holder}) {
        SceneObject& c = copy(tpl, under);
        Linked& cl = *c.get<Linked>();
        SceneObject& cleaf = c.child(0);
        EXPECT_EQ(cl.self.get(), &c);
        EXPECT_EQ(cl.child.get(), &cleaf);
        EXPECT_EQ(cl.probe.get(), cleaf.get<Probe>());
        EXPECT_EQ(cl.outside.get(), &outside);
        ASSERT_EQ(cl.list.size(), 2u);
        EXPECT_EQ(cl.list[0].get(), &cleaf);
        EXPECT_EQ(cl.list[1].get(), &outside);
        Vec3 expected = under ? Vec3{11, 2, 3} : Vec3{1, 2, 3}; // the local placement under a parent
        EXPECT_EQ(c.transform().position(), expected);
        EXPECT_EQ(cl.seenAt, expected);
    }
}
