// Pointer handling of the UI system through injected input: clicks on
// buttons, pointer down and up bindings of each finger, which element is on top, the
// pointer-over-UI test and the selected element.
#include <gtest/gtest.h>

#include <optional>

#include "platform/input.h"
#include "platform/tween/scene_json.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_bindings.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

using namespace platform;
using Calls = std::vector<std::string>;

namespace {

struct UiPointer : ::testing::Test, testing_support::UiFixture {
    Button& button(const std::string& name, Vec2 corner, Binding binding) {
        auto& b = element(name, corner, {200, 100}).add<Button>();
        b.onPress.push_back(std::move(binding));
        return b;
    }
    UiSystem& ui() { return engine.service<UiSystem>(); }
};

TEST_F(UiPointer, ClickCallsTheBoundOperationWithItsArgumentOnRelease) {
    auto& b = button("Tile", {100, 100}, bind("Name", std::string("Match3D")));
    b.onPress.push_back(bind("Take", 7));
    b.onPress.push_back(bind("Ping"));

    press({150, 150});
    EXPECT_TRUE(probe->calls.empty()) << "a press alone is no click";
    EXPECT_EQ(ui().pressedObject(), &b.object());
    release();
    EXPECT_EQ(probe->calls, (Calls{"Name Match3D", "Take 7", "Ping"}));

    tap({50, 50}); // beside the button
    EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(UiPointer, PressAndReleaseMustBeOnTheSameButton) {
    button("A", {100, 100}, bind("Take", 1));
    button("B", {400, 100}, bind("Take", 2));

    press({150, 150});
    moveTo({450, 150});
    release();
    press({450, 150});
    moveTo({150, 150});
    release();
    press({150, 150});
    moveTo({150, 600}); // off every element
    release();
    EXPECT_TRUE(probe->calls.empty());

    // Leaving and coming back over the same button still clicks it.
    press({150, 150});
    moveTo({450, 150});
    moveTo({160, 150});
    release();
    EXPECT_EQ(probe->calls, (Calls{"Take 1"}));
}

TEST_F(UiPointer, SwitchedOffButtonsDoNotClick) {
    auto& off = button("Off", {100, 100}, bind("Take", 1));
    off.interactable = false;
    auto& hidden = button("Hidden", {400, 100}, bind("Take", 2));
    hidden.object().setActive(false);
    auto& disabled = button("Disabled", {700, 100}, bind("Take", 3));
    disabled.setEnabled(false);
    tap({150, 150});
    tap({450, 150});
    tap({750, 150});
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UiPointer, TheTopmostElementTakesThePress) {
    // Later siblings are drawn over earlier ones, and their children over both.
    button("Under", {100, 100}, bind("Take", 1));
    button("Over", {150, 100}, bind("Take", 2));
    tap({200, 150});
    EXPECT_EQ(probe->calls, (Calls{"Take 2"}));

    // A plain image over a button blocks it; one that is no raycast target does not.
    auto& cover = element("Cover", {0, 0}, {1080, 400});
    tap({200, 150});
    EXPECT_EQ(probe->calls.size(), 1u);
    cover.get<Image>()->raycastTarget = false;
    tap({200, 150});
    EXPECT_EQ(probe->calls, (Calls{"Take 2", "Take 2"}));

    // A canvas of a higher sort order is on top of one made after it... or before.
    auto& front = engine.createObject("Front").add<Canvas>();
    front.sortOrder = 5;
    canvas->sortOrder = 10;
    auto& popup = element("Popup", {0, 0}, {1080, 400}, &front.object());
    popup.add<Button>().onPress.push_back(bind("Take", 9));
    tap({200, 150});
    EXPECT_EQ(probe->calls.back(), "Take 2");
    canvas->sortOrder = 0;
    tap({200, 150});
    EXPECT_EQ(probe->calls.back(), "Take 9");
}

TEST_F(UiPointer, ButtonOnAParentTakesPressesOnItsChildren) {
    auto& tile = button("Tile", {100, 100}, bind("Take", 4));
    element("Icon", {120, 120}, {40, 40}, &tile.object());
    tap({130, 130});
    EXPECT_EQ(probe->calls, (Calls{"Take 4"}));
}

TEST_F(UiPointer, PointerBindingsFireOnDownAndOnUpWherever) {
    auto& pad = element("Pad", {100, 100}, {200, 200}).add<PointerBindings>();
    pad.onDown.push_back(bind("Take", 1));
    pad.onUp.push_back(bind("Take", 2));

    press({150, 150});
    EXPECT_EQ(probe->calls, (Calls{"Take 1"}));
    moveTo({900, 1500});
    EXPECT_EQ(probe->calls.size(), 1u);
    release();
    EXPECT_EQ(probe->calls, (Calls{"Take 1", "Take 2"}));

    tap({900, 1500});
    EXPECT_EQ(probe->calls.size(), 2u);
}

// Two pads held by two fingers: each finger's lift fires the up of the pad it
// went down on, wherever it is and whatever the other finger does.
TEST_F(UiPointer, PointerBindingsFollowEachFingerOnItsOwn) {
    auto pad = [&](const std::string& name, Vec2 corner, int down, int up) {
        auto& b = element(name, corner, {200, 200}).add<PointerBindings>();
        b.onDown.push_back(bind("Take", down));
        b.onUp.push_back(bind("Take", up));
    };
    pad("Green", {100, 100}, 0, 1);
    pad("Orange", {600, 100}, 2, 3);
    auto finger = [&](int id, std::optional<Vec2> down) {
        if (down)
            engine.input().press(*down, id);
        else
            engine.input().release(id);
        engine.step();
    };

    finger(0, Vec2{150, 150});
    finger(1, Vec2{650, 150});
    EXPECT_EQ(probe->calls, (Calls{"Take 0", "Take 2"}));
    engine.input().moveTo({150, 150}, 1); // the second finger slides onto the other pad
    finger(0, std::nullopt);
    EXPECT_EQ(probe->calls, (Calls{"Take 0", "Take 2", "Take 1"}));
    finger(1, std::nullopt);
    EXPECT_EQ(probe->calls, (Calls{"Take 0", "Take 2", "Take 1", "Take 3"}));

    // The second finger down first, the primary one later on the same pad: two presses, two lifts.
    probe->calls.clear();
    finger(3, Vec2{150, 150});
    finger(0, Vec2{160, 160});
    finger(3, std::nullopt);
    finger(0, std::nullopt);
    EXPECT_EQ(probe->calls, (Calls{"Take 0", "Take 0", "Take 1", "Take 1"}));

    // With multi-touch off only the primary pointer reaches the pads.
    probe->calls.clear();
    engine.input().setMultiTouchEnabled(false);
    finger(1, Vec2{650, 150});
    finger(1, std::nullopt);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UiPointer, ButtonsFollowThePrimaryPointerOnly) {
    auto& b = button("B", {100, 100}, bind("Ping"));
    engine.input().press({150, 150}, 1);
    engine.step();
    EXPECT_EQ(ui().pressedObject(), nullptr);
    engine.input().release(1);
    engine.step();
    EXPECT_TRUE(probe->calls.empty()) << "a second finger clicks no button";

    // A second finger's tap elsewhere leaves the primary press and its click alone.
    press({150, 150});
    engine.input().press({900, 1500}, 1);
    engine.step();
    engine.input().release(1);
    engine.step();
    EXPECT_EQ(ui().pressedObject(), &b.object());
    release();
    EXPECT_EQ(probe->calls, (Calls{"Ping"}));
}

TEST_F(UiPointer, UiPressesStayVisibleToInputReads) {
    button("B", {100, 100}, bind("Ping"));
    press({150, 150});
    EXPECT_TRUE(Input::mouseDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Ui::pointerOverUi());
    release();
    EXPECT_TRUE(Input::mouseUp(0));
}

TEST_F(UiPointer, PointerOverUiSeesHittableElementsOnly) {
    auto& img = element("Img", {100, 100}, {200, 200});
    auto over = [&](Vec2 at) {
        engine.input().moveTo(at);
        engine.step();
        return Ui::pointerOverUi();
    };
    EXPECT_TRUE(over({150, 150}));
    EXPECT_FALSE(over({500, 500}));
    img.get<Image>()->raycastTarget = false;
    EXPECT_FALSE(over({150, 150}));
    img.get<Image>()->raycastTarget = true;
    img.setActive(false);
    EXPECT_FALSE(over({150, 150}));
    img.setActive(true);
    canvas->object().setActive(false);
    EXPECT_FALSE(over({150, 150}));
}

TEST_F(UiPointer, SelectedObjectIsTheLastPressedControl) {
    auto& b = button("B", {100, 100}, bind("Ping"));
    element("Backdrop", {0, 600}, {1080, 200});
    EXPECT_EQ(Ui::selectedObject(), nullptr);
    tap({150, 150});
    EXPECT_EQ(Ui::selectedObject(), &b.object()) << "stays selected after the release";
    tap({500, 700}); // an image that is no control
    EXPECT_EQ(Ui::selectedObject(), nullptr);
    tap({150, 150});
    tap({500, 1500}); // nothing at all
    EXPECT_EQ(Ui::selectedObject(), nullptr);
    b.interactable = false;
    tap({150, 150});
    EXPECT_EQ(Ui::selectedObject(), nullptr);
}

TEST_F(UiPointer, AFailingBindingIsLoggedAndTheRestRun) {
    auto& target = engine.createObject("Gone");
    auto& b = button("B", {100, 100}, Binding{target.handle(), "UiProbe", "Ping", {}});
    b.onPress.push_back(bind("Take", 3));
    engine.destroy(target);
    engine.step();
    tap({150, 150});
    EXPECT_EQ(probe->calls, (Calls{"Take 3"}));
    EXPECT_TRUE(engine.trace().has("error"));
}

TEST_F(UiPointer, ButtonFieldsLoadFromSceneJson) {
    auto& b = element("Tile", {100, 100}, {200, 100}).add<Button>();
    testing_support::SceneJson json;
    json.load(b, {{"interactable", true},
                  {"onPress", {{{"target", "Probe"}, {"operation", "Name"}, {"argument", "Cuting"}}}}});
    EXPECT_TRUE(json.errors.empty());
    tap({150, 150});
    EXPECT_EQ(probe->calls, (Calls{"Name Cuting"}));
}

} // namespace
