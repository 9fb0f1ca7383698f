// The three-activities hub: the activity shown by "obj", the select buttons
// that write both keys and reload, the close-up camera toggled by "camname",
// the Back button, and the road in from the selection screen.
#include "choosers_fixture.h"
#include "games/toys/pop_it_choosers/menu_selection_manager.h"

namespace {

using testing_support::ChoosersScene;

// These names do three jobs: the root objects of the scene, the values stored under "obj" and
// "camname", and the prefix of the close-up cameras, as in "red" and "red_cam".
constexpr const char* kRoots[] = {"blue", "red", "yellow"};

class Hub : public ChoosersScene {
  protected:
    // Looked up afresh on each call, because the select and Back buttons reload the scene and a
    // reference kept from before would point at the old one.
    games::Menu_SelectionManager& hub() {
        return at("Menu_SelectionManager").need<games::Menu_SelectionManager>();
    }
    // The one root that is on; "" when none or several are.
    std::string shown() {
        std::string out;
        for (const char* root : kRoots)
            if (on(root)) {
                // With blue and red both on, out is already "blue" when red is reached, so the
                // result is "" and a comparison with any root name fails.
                if (!out.empty()) return "";
                out = root;
            }
        return out;
    }
    // The activity as it first looks: its own camera is the main camera, no close-up on.
    void expectFirstLook(const std::string& root) {
        EXPECT_EQ(shown(), root);
        EXPECT_EQ(mainCamera(), root + "/Camera");
        // The loop covers all three activities, so a close-up left on for one that is not shown
        // fails too.
        for (const char* r : kRoots) {
            EXPECT_FALSE(on(std::string(r) + "_cam")) << r;
            EXPECT_FALSE(hub().closeUp(r)) << r;
        }
    }
};

struct ObjCase {
    const char* obj;
    const char* shown;
};

TEST_F(Hub, ObjShowsItsActivityAndAnyOtherValueKeepsTheSceneOnBlue) {
    // The last two rows are the fallback: "" deletes both keys and "green" stores a name that no
    // root has.
    for (ObjCase c : {ObjCase{"blue", "blue"}, ObjCase{"red", "red"}, ObjCase{"yellow", "yellow"},
                      ObjCase{"", "blue"}, ObjCase{"green", "blue"}}) {
        SCOPED_TRACE(std::string("obj \"") + c.obj + "\"");
        openHub(c.obj, c.obj);
        expectFirstLook(c.shown);
        // An assertion that stops the test, since the next two checks index the first element.
        ASSERT_EQ(liveToys().size(), 1u);
        EXPECT_EQ(&liveToys()[0]->object(), &at(std::string(c.shown) + "/Toy"));
        // Comes last because it leaves a bubble popped, and tapPops needs a toy whose count is
        // still 0.
        EXPECT_TRUE(tapPops(*liveToys()[0]));
        EXPECT_EQ(errors(), "");
    }
}

struct SelectCase {
    const char* button;
    const char* value;
    bool logsRed;
};

TEST_F(Hub, EachSelectButtonWritesBothKeysAndReloadsOnItsActivity) {
    for (SelectCase c : {SelectCase{"Blue", "blue", false}, SelectCase{"Red", "red", true},
                         SelectCase{"Yellow", "yellow", false}}) {
        SCOPED_TRACE(c.button);
        // Starting on yellow makes the Blue and Red rows change both keys. For the Yellow row the
        // keys already match, so there the scene entry and the dropped close-up show the reload.
        openHub("yellow", "yellow");
        click("Canvas/Camera"); // a close-up on, which the reload drops
        // Drops the entry of openHub's own load, so the "3 activities" found below can only come
        // from the button.
        engine.trace().clear();
        click(std::string("Canvas/") + c.button);
        EXPECT_EQ(key("obj"), c.value);
        EXPECT_EQ(key("camname"), c.value);
        EXPECT_EQ(engine.trace().has("log", "red"), c.logsRed);
        EXPECT_TRUE(engine.trace().has("scene", "3 activities"));
        engine.step();
        expectFirstLook(c.value);
        EXPECT_EQ(liveToys().size(), 1u);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(Hub, TheCameraButtonTogglesTheCloseUpOfTheActivityNamedByCamname) {
    for (const char* root : kRoots) {
        SCOPED_TRACE(root);
        openHub(root, root);
        std::string closeUp = std::string(root) + "_cam";
        click("Canvas/Camera");
        EXPECT_TRUE(on(closeUp));
        // The activity's own camera must go off as the close-up comes on, or the main camera would
        // depend on which is found first.
        EXPECT_FALSE(on(std::string(root) + "/Camera"));
        EXPECT_EQ(mainCamera(), closeUp);
        EXPECT_TRUE(hub().closeUp(root));
        ASSERT_EQ(liveToys().size(), 1u);
        EXPECT_TRUE(tapPops(*liveToys()[0])) << "through the close-up";

        click("Canvas/Camera");
        // The toy now has one bubble popped, which does not matter here: only the root and the
        // cameras are looked at.
        expectFirstLook(root);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(Hub, ACamnameNamingNoActivityLeavesTheCamerasAlone) {
    for (const char* camname : {"", "green"}) {
        SCOPED_TRACE(std::string("camname \"") + camname + "\"");
        // "obj" and "camname" differ on purpose. If the button went by "obj", the red close-up
        // would come on.
        openHub("red", camname);
        click("Canvas/Camera");
        expectFirstLook("red");
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(Hub, BackReloadsTheSameActivityAtItsFirstLook) {
    openHub("red", "red");
    click("Canvas/Camera");
    engine.trace().clear();
    click("Canvas/Back");
    // Back writes no key, so the reload finds "red" still stored and comes up on the same
    // activity.
    EXPECT_FALSE(engine.trace().has("store"));
    EXPECT_TRUE(engine.trace().has("scene", "3 activities"));
    engine.step();
    expectFirstLook("red");
    EXPECT_EQ(errors(), "");
}

TEST_F(Hub, EnteringFromTheSelectionScreenShowsBlueWhateverWasChosen) {
    loadBehindAdsFacade("selectionscreen", {});
    engine.store().setString("obj", "yellow");
    engine.store().setString("camname", "yellow");
    // The first load ran before the keys were written; this second one starts the selection screen
    // with yellow in both.
    ASSERT_TRUE(engine.loadSceneNow("selectionscreen"));
    engine.step();
    // The tile's press, wherever the list stands.
    at("SelectionSceneManager").sendMessage("OnClickLoadScene", std::string("3 activities"), true);
    ASSERT_TRUE(runUntil([&] { return engine.activeScene().name() == "3 activities"; }, 5));
    engine.step();
    expectFirstLook("blue");
    click("Canvas/Camera");
    // Shows that "camname" is blue as well as "obj": with yellow left there, the click would not
    // bring up blue_cam.
    EXPECT_EQ(mainCamera(), "blue_cam");
    EXPECT_EQ(errors(), "");
}

} // namespace
