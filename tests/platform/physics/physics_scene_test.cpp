// Scene-file fields of the physics components, and the same trace on every run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "physics_recorder.h"
#include "platform/builtins.h"
#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"

namespace {

using namespace platform;
using namespace physics_testing;

// Checks that scene fields reach the physics components and survive activation and copying, and
// that a seeded simulation repeats itself exactly. setField finds a field's loader through the
// type registry and runs it against a FakeLoad, which gathers error messages, runs deferred work
// at once and resolves no object references. playPile runs a whole scene and flattens it into one
// string, so two runs compare with a single equality.
struct FakeLoad : LoadContext {
    std::vector<std::string> errors;
    void error(const std::string& m) override { errors.push_back(m); }
    void defer(std::function<void()> f) override { f(); }
    SceneObject* resolve(std::string_view) override { return nullptr; }
};

// Needs the component types to be registered first, as the lookup goes by the dynamic type of c. A
// failed ASSERT returns from this helper only: the failure is recorded, but the calling test
// carries on.
void setField(Component& c, const std::string& name, const Json& value, FakeLoad& ctx) {
    const TypeInfo* t = registry().find(std::type_index(typeid(c)));
    ASSERT_NE(t, nullptr);
    const FieldInfo* found = nullptr;
    t->forEachField([&](const FieldInfo& f) {
        // The address is used after the walk, so forEachField has to pass fields that outlive it.
        if (f.name == name) found = &f;
    });
    ASSERT_NE(found, nullptr) << name;
    found->load(c, value, ctx);
}

TEST(PhysicsFields, SceneFieldsSetBodiesAndKeepGivenSizes) {
    registerPlatformComponents();
    Engine engine;
    engine.newScene("Test");
    // The mesh spans 6 units on each axis, so a collider fitted to it could not be mistaken for
    // the (1, 2, 3) set below.
    Mesh mesh;
    mesh.vertices = {{-3, -3, -3}, {3, 3, 3}};
    SceneObject& o = engine.createObject("Piece");
    o.setActive(false);
    o.add<MeshFilter>().mesh = &mesh;
    auto& box = o.add<BoxCollider>();
    auto& rb = o.add<RigidBody>();
    FakeLoad ctx;
    setField(box, "size", Json::array({1, 2, 3}), ctx);
    setField(box, "isTrigger", true, ctx);
    setField(rb, "mass", 4, ctx);
    setField(rb, "isKinematic", true, ctx);
    setField(rb, "useGravity", false, ctx);
    setField(rb, "constraints", Json::array({"FreezeRotation", "FreezePositionY"}), ctx);
    EXPECT_TRUE(ctx.errors.empty());
    o.setActive(true);
    EXPECT_EQ(box.size, (Vec3{1, 2, 3})); // not fitted to the mesh: the scene gave a size
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(rb.mass, 4);
    EXPECT_TRUE(rb.isKinematic && !rb.useGravity);
    EXPECT_EQ(rb.constraints, Constraints::FreezeRotation | Constraints::FreezePositionY);
    setField(rb, "constraints", "Sideways", ctx);
    EXPECT_EQ(ctx.errors.size(), 1u);

    // A copy carries the sizes and does not fit either.
    SceneObject& copy = engine.copy(o);
    EXPECT_EQ(copy.get<BoxCollider>()->size, (Vec3{1, 2, 3}));
    EXPECT_TRUE(copy.get<RigidBody>()->isKinematic);
}

// A seeded pile of boxes and balls falling on a floor, with every event recorded.
std::string playPile(std::uint64_t seed) {
    EngineOptions options;
    options.seed = seed;
    Engine engine(options);
    engine.newScene("Pile");
    box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20}, Body::None).add<EventRecorder>();
    for (int i = 0; i < 30; ++i) {
        // Braces evaluate left to right, so x is drawn before z on every run. Heights climb by 1.2
        // for boxes 1 high, from 1 for b0 to 35.8 for b29, so none overlap at the start.
        Vec3 at{Random::range(-2.0f, 2.0f), 1 + 1.2f * i, Random::range(-2.0f, 2.0f)};
        SceneObject& b = box(engine, "b" + std::to_string(i), at);
        b.transform().setRotation(Quat::euler(0, Random::range(0.0f, 90.0f), 0));
        b.add<EventRecorder>();
    }
    ParticleSystem& ps = engine.createObject("Spray").add<ParticleSystem>();
    ps.transform().setPosition({0, 8, -8});
    ps.collision = true;
    ps.rate = 30;
    ps.object().add<EventRecorder>();
    engine.runFor(3.0);
    std::string out;
    for (auto& l : engine.trace().lines())
        out += l.format() + "\n";
    // End positions catch a difference in motion that changed no event.
    for (int i = 0; i < 30; ++i) {
        Vec3 p = find("b" + std::to_string(i))->transform().position();
        out += std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z) + "\n";
    }
    return out;
}

TEST(PhysicsDeterminism, SameSeedAndScriptGiveTheSameTrace) {
    std::string first = playPile(7);
    // Without these two checks, runs that recorded no contacts or particle hits could still match.
    EXPECT_NE(first.find("contactEnter"), std::string::npos);
    EXPECT_NE(first.find("particleHit"), std::string::npos);
    EXPECT_EQ(playPile(7), first);
    EXPECT_NE(playPile(8), first);
}

} // namespace
