// Catching: a pin tagged "obj" that enters the object's trigger sticks to
// MainObject where it stands, turns red and the catch sound plays; another
// tag is left alone. First on a small board, then in the scene after a push.
#include <cmath>
#include <string>

#include "games/crafts/push_pin/for_shape_making.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "push_pin_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PushPinScene;

constexpr platform::Color kRed{0.9f, 0.2f, 0.2f, 1};

bool near(Vec3 a, Vec3 b) {
    return (a - b).length() < 1e-4f;
}

SceneObject& makePin(platform::Engine& engine, SceneObject& row, const char* name, const char* tag, Vec3 at) {
    SceneObject& p = engine.createObject(name, &row);
    p.tag = tag;
    p.transform().setLocalPosition(at);
    p.add<platform::MeshFilter>();
    p.add<platform::MeshRenderer>();
    auto& box = p.add<platform::BoxCollider>();
    box.size = {0.5f, 4, 0.5f};
    box.isTrigger = true;
    return p;
}

TEST_F(PushPinScene, APinTaggedObjSticksToMainObjectWhereItStandsAndTurnsRed) {
    app::registerAllComponents();
    engine.newScene("Catch");
    SceneObject& mainObject = engine.createObject("MainObject");
    mainObject.transform().setPosition({0, 6, 0});
    SceneObject& sound = engine.createObject("Sound");
    sound.add<platform::AudioSource>();
    SceneObject& shape = engine.createObject("Shape", &mainObject);
    shape.add<platform::BoxCollider>().isTrigger = true;
    shape.transform().setLocalScale({4, 1, 4});
    auto& body = shape.add<platform::RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& catcher = shape.add<games::ForShapeMaking>();
    catcher.MainObject = mainObject.handle();
    catcher.sound = sound.handle();
    catcher.red = kRed;

    SceneObject& row = engine.createObject("Row");
    row.transform().setPosition({0.5f, 0, 1});
    row.transform().setRotation(platform::Quat::euler({0, 30, 0}));
    SceneObject& pin = makePin(engine, row, "Pin", "obj", {0.5f, 0, 0});
    SceneObject& other = makePin(engine, row, "Other", "Untagged", {-0.5f, 0, 0});
    Vec3 pinAt = pin.transform().position();
    platform::Quat pinTurn = pin.transform().rotation();
    engine.step();
    ASSERT_EQ(pin.parent(), &row);

    // The object comes down onto both pins.
    mainObject.transform().setPosition({0, 1.5f, 0});
    engine.runFor(0.1);
    EXPECT_EQ(pin.parent(), &mainObject);
    EXPECT_TRUE(near(pin.transform().position(), pinAt));
    EXPECT_TRUE(near(pin.transform().rotation() * Vec3{1, 0, 0}, pinTurn * Vec3{1, 0, 0}));
    EXPECT_EQ(pin.need<platform::MeshRenderer>().sharedMaterial()->color, kRed);
    EXPECT_EQ(engine.trace().count("sound", "Sound play"), 1u);
    EXPECT_EQ(other.parent(), &row);
    EXPECT_EQ(other.need<platform::MeshRenderer>().material()->color, platform::Color::white());

    // The caught pin now rides with MainObject: it stays inside and is not caught again.
    mainObject.transform().setPosition({0, 1, 0});
    engine.runFor(0.1);
    EXPECT_TRUE(near(pin.transform().position(), pinAt + Vec3{0, -0.5f, 0}));
    EXPECT_EQ(engine.trace().count("sound", "Sound play"), 1u);
    EXPECT_EQ(errors(), "");
}

// After a whole push of the ball: every pin under it was caught, kept its
// place on the board's grid in x and z and went down with the ball; the rest
// stand where they popped.
TEST_F(PushPinScene, ThePushCatchesThePinsUnderTheObjectAndLeavesTheRest) {
    load();
    fillBoard();
    placeObject();
    hold(50);
    ASSERT_EQ(game().moveDown(), 3);
    int caught = 0, deep = 0; // deep: gone down with the ball, caught before its last steps
    for (auto& child : mainObject().children()) {
        if (child->name.rfind("Pin ", 0) != 0) continue;
        ++caught;
        EXPECT_EQ(child->tag, "obj");
        EXPECT_NE(child->need<platform::MeshRenderer>().sharedMaterial()->color, platform::Color::white());
        Vec3 at = child->transform().position();
        EXPECT_LE(at.y, 0) << "a caught pin never rises";
        deep += at.y < -1 ? 1 : 0;
        // On the grid: x = -29 + 2i, z = -26.3 + 2j.
        EXPECT_NEAR(std::remainder(at.x + 29, 2.0f), 0, 1e-3f) << at.x;
        EXPECT_NEAR(std::remainder(at.z + 26.3f, 2.0f), 0, 1e-3f) << at.z;
    }
    EXPECT_GT(caught, 40);
    EXPECT_GT(deep, caught / 2);
    EXPECT_LT(caught, 150);
    EXPECT_EQ(engine.trace().count("sound", "Sound play PushPinCatch"), static_cast<std::size_t>(caught));

    Vec3 ball = mainObject().transform().position();
    int standing = 0;
    for (int row = 0; row < kRows; ++row) {
        SceneObject& r = at("ParentObj/Row " + std::to_string(row));
        for (auto& p : r.children()) {
            ++standing;
            Vec3 at = p->transform().position();
            EXPECT_EQ(at.y, 0);
            float dx = at.x - ball.x, dz = at.z - ball.z;
            EXPECT_GT(std::sqrt(dx * dx + dz * dz), 10) << p->path() << " stands under the ball";
        }
    }
    EXPECT_EQ(standing + caught, kRows * kPins);
    EXPECT_EQ(errors(), "");
}

} // namespace
