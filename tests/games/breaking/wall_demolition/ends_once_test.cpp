// The last brick fills the bar in the very frame the countdown runs out: the
// end that runs first in that frame is the only one, whichever of the two
// components the frame runs first.
#include <gtest/gtest.h>

#include "app/components.h"
#include "games/breaking/wall_demolition/destruction_1.h"
#include "games/breaking/wall_demolition/follow_mouse.h"
#include "games/breaking/wall_demolition/hit_obj.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "shell/event_manager.h"

namespace {

using namespace platform;

// Every object the two components reach, built in code; `controllerFirst`
// decides which of them the frame runs first.
struct TwoEnds {
    // Both components share one machine, canvas, dust and bar scene, so either end acts on the
    // same objects. The two cases differ only in the order in which the components are added.
    explicit TwoEnds(bool controllerFirst) {
        app::registerAllComponents();
        engine.setFrameDelta(0.02f); // one physics step a frame
        engine.newScene("Test");
        engine.createObject("EventManager").add<shell::EventManager>();
        engine.createObject("bricks_S").add<AudioSource>();
        engine.createObject("machine_S").add<AudioSource>();
        SceneObject& machine = engine.createObject("machine");
        machine.add<BoxCollider>();
        machine.add<games::followMouse>();
        bar = &engine.createObject("Bar").add<Image>();
        // Half full, and the striker adds 0.5 a brick, so a single brick brings the bar to exactly
        // 1.
        bar->setFillAmount(0.5f);
        SceneObject& canvas = engine.createObject("Canvas");
        SceneObject& dust = engine.createObject("Dust");
        dust.add<ParticleSystem>().playOnEnable = false;

        SceneObject& fracture = engine.createObject("Voronoi_Fracture");
        brick = &engine.createObject("Brick", &fracture);
        brick->tag = "wall";
        // Well away from the striker, so that the first frame passes without a hit.
        brick->transform().setPosition({0, 10, 0});
        brick->add<BoxCollider>();
        // Kinematic, so the brick stays where it is put instead of dropping under gravity before
        // it is struck.
        brick->add<RigidBody>().isKinematic = true;

        // Both objects exist before either component is added, which keeps their creation order
        // the same in both cases.
        SceneObject& controllerObject = engine.createObject("Destruction");
        SceneObject& strikerObject = engine.createObject("Striker");
        strikerObject.add<BoxCollider>().isTrigger = true;
        strikerObject.add<RigidBody>().isKinematic = true;
        auto addController = [&] {
            controller = &controllerObject.add<games::destruction_1>();
            controller->time1 = {1.03f}; // 1 s left after the first frame, 0.99 after the second
            // The controller draws one building at random and uses the same index for the dust
            // colour, so both lists need an entry for each possible draw.
            for (int i = 0; i < 10; ++i) {
                SceneObject& b = engine.createObject("Building " + std::to_string(i));
                b.setActive(false);
                controller->buildings.push_back(b.handle());
                controller->partClr.push_back(Color::white());
            }
            controller->level = engine.createObject("Level").add<TextLabel>().handleAs<TextLabel>();
            controller->timer = engine.createObject("Timer").add<TextLabel>().handleAs<TextLabel>();
            controller->mypart = dust.handle();
            controller->machine = machine.handle();
            controller->canvas = canvas.handle();
        };
        auto addStriker = [&] {
            striker = &strikerObject.add<games::hitObj>();
            striker->bar = bar->object().handle();
            striker->machine = machine.handle();
            striker->can = canvas.handle();
            striker->mypart = dust.need<ParticleSystem>().handleAs<ParticleSystem>();
            striker->Val = 0.5f;
        };
        // The order of adding is what sets the order of running within a frame.
        if (controllerFirst) {
            addController();
            addStriker();
        } else {
            addStriker();
            addController();
        }
    }
    // The brick goes into the trigger after the first frame, so the second
    // frame's physics step fills the bar, and that frame's countdown ends.
    void lastBrickAsTheClockRunsOut() {
        // Takes the clock from 1.03 to 1.01, which still shows 1 and is no loss yet.
        engine.step();
        ASSERT_EQ(controller->secondsShown(), 1);
        // Moved between the frames, so that the touch is first seen in the second frame's physics
        // step.
        brick->transform().setPosition(striker->transform().position());
        engine.step();
        // The bar is full in both orders; what differs is which end was taken. A failed assertion
        // here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(bar->fillAmount(), 1);
    }
    std::size_t count(const char* kind, const char* text) { return engine.trace().count(kind, text); }

    Engine engine;
    Image* bar = nullptr;
    SceneObject* brick = nullptr;
    games::destruction_1* controller = nullptr;
    games::hitObj* striker = nullptr;
};

TEST(WallDemolitionEnds, TheCountdownRunFirstLosesAndTheFullBarTakesNoWin) {
    TwoEnds level(true);
    level.lastBrickAsTheClockRunsOut();
    // The second frame was counted: 1.01 - 0.02 = 0.99, which shows as 0 and loses.
    EXPECT_EQ(level.controller->secondsShown(), 0);
    EXPECT_EQ(level.count("event", "ShowLostScreen"), 1u);
    // The bar stands at 1, yet the win stays untaken because the loss came first in the frame.
    EXPECT_TRUE(level.striker->winOpen()) << "the win is not taken";
    // Longer than the three seconds between a full bar and its win event, so a win wrongly begun
    // would show up in the count below.
    level.engine.runFor(4);
    EXPECT_EQ(level.count("event", "ShowMyScreen"), 0u);
    EXPECT_EQ(level.count("error", ""), 0u) << "the drag is removed once";
}

TEST(WallDemolitionEnds, TheStrikerRunFirstWinsAndTheCountdownStops) {
    TwoEnds level(false);
    level.lastBrickAsTheClockRunsOut();
    // Closed as soon as the win is taken, well before its event is raised.
    EXPECT_FALSE(level.striker->winOpen());
    EXPECT_FALSE(level.controller->startTimer);
    // 1.01 is what the first frame left. The second frame's 0.02 was not taken off, because the
    // striker had already stopped the timer.
    EXPECT_FLOAT_EQ(level.controller->time1[0], 1.01f) << "the countdown stopped before it ran out";
    // Long enough for the delayed win to be raised, and for a late loss to appear if the countdown
    // were still running.
    level.engine.runFor(4);
    EXPECT_EQ(level.count("event", "ShowMyScreen"), 1u);
    EXPECT_EQ(level.count("event", "ShowLostScreen"), 0u);
    EXPECT_EQ(level.count("error", ""), 0u) << "the drag is removed once";
}

} // namespace
