// The camera shake on a camera of its own: overlapping shakes end at the
// camera's rest, a zero direction does nothing, and the camera found or missed.
#include <gtest/gtest.h>

#include "app/components.h"
#include "games/crafts/pixel_roller/camera_shake_controller.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace {

using games::CameraShakeController;
using platform::Camera;
using platform::Vec3;

// The tests compare the camera with a known rest after each shake. The engine owns the scene, and
// the camera pointer must be set, by make() or by hand, before atRest() is called.
class ShakeTest : public ::testing::Test {
  protected:
    static constexpr float kRestSize = 8;
    // Away from the origin on all three axes, so a camera reset to zero does not pass for one at
    // its rest.
    static constexpr Vec3 kRest{1, 2, -20};

    void SetUp() override {
        app::registerAllComponents();
        engine.newScene("Shake");
    }
    // A camera and a controller on another object, started.
    CameraShakeController& make(bool orthographic, Vec3 direction) {
        auto& cameraObject = engine.createObject("Main Camera");
        cameraObject.transform().setPosition(kRest);
        camera = &cameraObject.add<Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = kRestSize;
        auto& shaker = engine.createObject("ShakeController").add<CameraShakeController>();
        // The controller sits on another object than the camera, so the handle is given here,
        // before the step that starts it.
        shaker.theCamera = camera->handleAs<Camera>();
        shaker.direction = direction;
        engine.step();
        return shaker;
    }
    // Compares exactly, with no tolerance: a shake has to put back the very values it began with,
    // and even a tiny drift left by overlapping shakes fails.
    bool atRest() const {
        return camera->orthographicSize == kRestSize && camera->transform().position() == kRest;
    }

    platform::Engine engine;
    // Points into the current scene, so a test that calls newScene again must call make() again
    // before using it.
    Camera* camera = nullptr;
};

TEST_F(ShakeTest, ThreeShakesAFewTenthsApartEndWithTheCameraAtItsRest) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine.newScene("Shake");
        auto& shaker = make(orthographic, {0.3f, 0.2f, 0.1f});
        bool moved = false;
        float leastSize = kRestSize;
        for (int tap = 0; tap < 3; ++tap) {
            shaker.Shake();
            // Looked at before any step as well, so a shake that moves the camera at once is
            // noticed too.
            moved |= !atRest();
            for (int frame = 0; frame < 18; ++frame) { // 0.3 s
                engine.step();
                moved |= !atRest();
                leastSize = std::min(leastSize, camera->orthographicSize);
            }
        }
        EXPECT_TRUE(moved);
        if (orthographic) {
            // With z = 0.1 and a magnitude of 5 the size may fall from 8 to 7.5 and no lower, even
            // while three shakes overlap.
            EXPECT_GE(leastSize, kRestSize - 5 * 0.1f) << "zooms in by at most magnitude x |z|";
            EXPECT_EQ(camera->transform().position(), kRest) << "only the size moves";
        } else {
            EXPECT_EQ(camera->orthographicSize, kRestSize);
        }
        // The last shake began 0.3 s ago and runs its whole 2 s.
        engine.runFor(1.6);
        // 0.3 + 1.6 = 1.9 s into the last shake it must still run; 0.15 s more makes 2.05 s, just
        // past its end.
        EXPECT_TRUE(shaker.shaking());
        engine.runFor(0.15);
        EXPECT_FALSE(shaker.shaking());
        EXPECT_TRUE(atRest());
        // A few more frames would show an earlier shake that still writes to the camera after the
        // last one has ended.
        engine.run(3);
        EXPECT_TRUE(atRest());
        EXPECT_EQ(engine.trace().count("error"), 0u);
    }
}

TEST_F(ShakeTest, AZeroDirectionChangesNothing) {
    for (bool orthographic : {true, false}) {
        engine.newScene("Shake");
        auto& shaker = make(orthographic, {});
        shaker.Shake();
        // 150 frames are 2.5 s, longer than the 2 s of a shake, so its end is covered as well as
        // its course.
        for (int frame = 0; frame < 150; ++frame) {
            ASSERT_TRUE(atRest()) << "frame " << frame;
            engine.step();
        }
        EXPECT_FALSE(shaker.shaking());
    }
}

TEST_F(ShakeTest, TheCameraIsTakenFromItsOwnObjectAndAMissingOneIsOneWarning) {
    auto& own = engine.createObject("ShakeController");
    camera = &own.add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kRestSize;
    auto& shaker = own.add<CameraShakeController>();
    shaker.direction = {0, 0, 1};
    engine.step();
    // The handle was left unset, so the step above must have filled it from the controller's own
    // object.
    EXPECT_EQ(shaker.theCamera.get(), camera);
    shaker.Shake();
    EXPECT_LT(camera->orthographicSize, kRestSize);

    // The scene does have a camera, on the other object, and the warning is still expected: only
    // the controller's own object counts.
    auto& bare = engine.createObject("Bare").add<CameraShakeController>();
    engine.step();
    EXPECT_TRUE(engine.trace().has("log", "CAN'T FIND THE CAMERA FOR CAMERA SHAKING"));
    bare.Shake();
    engine.step();
    EXPECT_FALSE(bare.shaking());
    EXPECT_EQ(engine.trace().count("error"), 0u);
}

// The object going off mid-shake leaves the camera at its rest all the same.
TEST_F(ShakeTest, AShakeCutShortPutsTheRestBack) {
    auto& shaker = make(true, {0, 0, 1});
    shaker.Shake();
    engine.run(5);
    // Makes sure the shake is caught with the size off its rest; otherwise the check after the
    // switch-off would prove nothing.
    ASSERT_LT(camera->orthographicSize, kRestSize);
    shaker.object().setActive(false);
    // No step lies between, so the rest has to be put back during the switch-off itself.
    EXPECT_TRUE(atRest());
    shaker.object().setActive(true);
    // A second shake after the interruption must again end at the true rest, not at a size kept
    // from the broken one.
    shaker.Shake();
    engine.runFor(2.1);
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(shaker.shaking());
}

} // namespace
