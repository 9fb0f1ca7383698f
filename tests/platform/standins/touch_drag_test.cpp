// The touch-drag switch and its translate component: the object follows the
// finger while the switch is on and the translate component enabled.
#include <gtest/gtest.h>

#include "platform/builtins.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/standins/touch_drag.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

using namespace platform;

namespace {

// Drives a simulated finger through the engine's input and checks where the touch-drag components
// leave a box. The constructor builds a camera, the gesture switch and a box with the translate
// component, then runs one frame so that no test presses before the scene has been stepped. The
// tests take the box position from boxAt before and after a drag and compare the two.
struct TouchDragTest : ::testing::Test {
    TouchDragTest() {
        registerPlatformComponents();
        engine.newScene("Test");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.add<Camera>();
        gesture = &engine.createObject("gestureInput").add<TouchDrag>();
        SceneObject& box = engine.createObject("Box");
        box.transform().setPosition({1, 2, 0});
        translate = &box.add<TouchDragTranslate>();
        engine.step();
    }
    Vec2 screenOf(Vec3 world) const {
        Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vec3 boxAt() const { return translate->transform().position(); }
    // Press at `from`, move in two steps to `to`, release.
    void drag(Vec2 from, Vec2 to) {
        // Every input change gets a frame of its own, so press, two moves and release are seen one
        // by one. From (300, 900) to (420, 700) the middle stop is (360, 800).
        engine.input().press(from);
        engine.step();
        engine.input().moveTo((from + to) * 0.5f);
        engine.step();
        engine.input().moveTo(to);
        engine.step();
        engine.input().release();
        engine.step();
    }

    Engine engine;
    Camera* camera = nullptr;
    TouchDrag* gesture = nullptr;
    TouchDragTranslate* translate = nullptr;
};

TEST_F(TouchDragTest, TheObjectFollowsTheFingerAtItsOwnDepth) {
    Vec2 start{300, 900};
    Vec3 before = boxAt();
    drag(start, start + Vec2{120, -200});
    Vec3 after = boxAt();
    EXPECT_NEAR(after.z, before.z, 1e-4);
    // Comparing in pixels takes the camera out of the sum: the finger went 120 across and 200
    // down, so the projected box must have done the same.
    Vec2 moved = screenOf(after) - screenOf(before);
    EXPECT_NEAR(moved.x, 120, 0.01);
    EXPECT_NEAR(moved.y, -200, 0.01);
}

TEST_F(TouchDragTest, NothingMovesWithTheSwitchOffOrTheTranslateOff) {
    Vec3 before = boxAt();
    gesture->object().setActive(false);
    drag({300, 900}, {600, 900});
    EXPECT_EQ(boxAt(), before);

    gesture->object().setActive(true);
    translate->setEnabled(false);
    drag({300, 900}, {600, 900});
    EXPECT_EQ(boxAt(), before);

    // A finger already down when the switch comes on starts no drag.
    translate->setEnabled(true);
    gesture->object().setActive(false);
    // This press is stepped while the switch is off, so its first frame has passed before the
    // gesture becomes active and only the move remains to be seen.
    engine.input().press({300, 900});
    engine.step();
    gesture->object().setActive(true);
    engine.input().moveTo({600, 900});
    engine.step();
    EXPECT_EQ(boxAt(), before);
}

TEST_F(TouchDragTest, ADragThatBeginsOverTheUiMovesNothing) {
    SceneObject& canvas = engine.createObject("Canvas");
    canvas.add<Canvas>();
    SceneObject& panel = engine.createObject("Panel", &canvas);
    auto& rect = panel.add<UiRect>();
    rect.size = {400, 400};
    panel.add<Image>();
    engine.step();
    Vec3 before = boxAt();
    drag({540, 960}, {540, 1400});
    EXPECT_EQ(boxAt(), before);
    // Repeating the same drag with the check off must move the box, which proves that the panel
    // held back the first one.
    gesture->ignoreStartedOverUi = false;
    drag({540, 960}, {540, 1400});
    EXPECT_NE(boxAt(), before);
}

} // namespace
