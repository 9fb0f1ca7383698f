// The toy chooser: its two views chosen by "activityname" at start, the toy
// and back buttons that store their choice and reload, the thirteen variant
// operations and the two cameras.
#include "choosers_fixture.h"

namespace {

using testing_support::ChoosersScene;
using testing_support::kToyKinds;
using testing_support::ToyKind;

// Builds object paths from a row of kToyKinds. The Red row gives "Toys/Red", "Canvas/Colours/Red",
// the default "Toys/Red/red" and the copy "Toys/Red/red_copies/red 0".
class ToyChooser : public ChoosersScene {
  protected:
    static std::string toyPath(const ToyKind& k) { return std::string("Toys/") + k.object; }
    static std::string panelPath(const ToyKind& k) { return std::string("Canvas/Colours/") + k.object; }
    static std::string defaultPath(const ToyKind& k) { return toyPath(k) + "/" + k.kind; }
    static std::string copyPath(const ToyKind& k, int i) {
        return toyPath(k) + "/" + k.kind + "_copies/" + k.kind + " " + std::to_string(i);
    }
    // The copies of a kind that are on.
    std::vector<int> copiesOn(const ToyKind& k) {
        std::vector<int> out;
        // Goes upwards through the three copies, so the result is sorted and can be compared
        // directly with an expected list. A copy counts only if its parents are on too.
        for (int i = 0; i < 3; ++i)
            if (on(copyPath(k, i))) out.push_back(i);
        return out;
    }
    // Calls the kind's own operation by name instead of clicking a swatch, which lets a test pass
    // indexes that have no swatch, such as 3 and -1.
    void selectCopy(const ToyKind& k, int index) {
        at("CustomizationManager").sendMessage(k.operation, index, true);
    }
};

TEST_F(ToyChooser, ANameNoToyCarriesShowsTheToyListAndNothingElse) {
    // "" deletes the key, "null" is the text the Back button stores, and "Nobody" is a stored name
    // that matches no toy.
    for (const char* activity : {"", "null", "Nobody"}) {
        SCOPED_TRACE(std::string("activityname \"") + activity + "\"");
        openChooser(activity);
        for (const ToyKind& k : kToyKinds) {
            EXPECT_FALSE(on(toyPath(k))) << k.object;
            EXPECT_FALSE(on(panelPath(k))) << k.object;
        }
        EXPECT_TRUE(on("Canvas/pannel"));
        EXPECT_FALSE(on("Canvas/Back"));
        EXPECT_TRUE(on("Canvas/FrontCamButton"));
        EXPECT_TRUE(liveToys().empty());
        // Opening on a toy logs its name, so an empty log confirms that none was matched.
        EXPECT_FALSE(engine.trace().has("log"));
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ToyChooser, AToysNameShowsThatToyAloneWithItsPanelAndTheBackButton) {
    for (const ToyKind& shown : kToyKinds) {
        SCOPED_TRACE(shown.object);
        openChooser(shown.object);
        for (const ToyKind& k : kToyKinds) {
            // Both loops run by reference over the same array, so equal addresses mean the same
            // row. Iterating by value would break this.
            bool same = &k == &shown;
            EXPECT_EQ(on(toyPath(k)), same) << k.object;
            EXPECT_EQ(on(panelPath(k)), same) << k.object;
        }
        EXPECT_TRUE(on(defaultPath(shown)));
        EXPECT_TRUE(copiesOn(shown).empty());
        EXPECT_FALSE(on("Canvas/pannel"));
        EXPECT_TRUE(on("Canvas/Back"));
        // Compares the whole list, so a second log entry fails as well as a wrong one.
        EXPECT_EQ(texts("log"), std::vector<std::string>{shown.object});
        ASSERT_EQ(liveToys().size(), 1u);
        EXPECT_EQ(&liveToys()[0]->object(), &at(defaultPath(shown)));
        EXPECT_TRUE(tapPops(*liveToys()[0]));
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ToyChooser, AToyButtonStoresItsToyAndReloadsOnItAndBackReturnsToTheList) {
    openChooser("");
    click("Canvas/pannel/Lemon");
    EXPECT_EQ(key("activityname"), "Lemon");
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/SelectionSound play PopItChoosersSelect"));
    // The reloaded scene is looked at only after one more frame.
    engine.step();
    // One entry is from openChooser and one from the button; the trace must not be cleared between
    // them.
    EXPECT_EQ(engine.trace().count("scene", "PopIt"), 2u) << "loaded again";
    EXPECT_TRUE(on("Toys/Lemon"));
    EXPECT_FALSE(on("Canvas/pannel"));

    // Removes the toy button's sound and the earlier loads, so the checks below see only what Back
    // does.
    engine.trace().clear();
    click("Canvas/Back");
    EXPECT_EQ(key("activityname"), "null");
    EXPECT_FALSE(engine.trace().has("sound"));
    engine.step();
    EXPECT_TRUE(engine.trace().has("scene", "PopIt"));
    EXPECT_FALSE(on("Toys/Lemon"));
    EXPECT_TRUE(on("Canvas/pannel"));
    EXPECT_FALSE(on("Canvas/Back"));
    EXPECT_EQ(errors(), "");
}

TEST_F(ToyChooser, EachPanelsSwatchesShowTheirCopy) {
    for (const ToyKind& k : kToyKinds) {
        SCOPED_TRACE(k.object);
        openChooser(k.object);
        // Out of order, so that each click has to hide the copy before it, whether higher or
        // lower. It ends on 1, the copy the checks after the loop expect.
        for (int i : {2, 0, 1}) {
            engine.trace().clear();
            click(panelPath(k) + "/Variant " + std::to_string(i));
            // The trace was cleared just before the click, so this demands exactly one sound per
            // swatch.
            EXPECT_EQ(texts("sound"),
                      std::vector<std::string>{"Sounds/ColourSound play PopItChoosersColour"});
            EXPECT_EQ(copiesOn(k), std::vector<int>{i});
            EXPECT_FALSE(on(defaultPath(k)));
        }
        ASSERT_EQ(liveToys().size(), 1u);
        EXPECT_EQ(&liveToys()[0]->object(), &at(copyPath(k, 1)));
        EXPECT_TRUE(tapPops(*liveToys()[0])) << "the copy pops";
        EXPECT_EQ(errors(), "");
    }
}

// An operation's argument and the copies it should leave on; the list is empty when the index
// names no copy.
struct IndexCase {
    int index;
    std::vector<int> shown;
};

TEST_F(ToyChooser, AVariantOperationShowsOnlyItsCopyHidesTheDefaultAndShowsBackForTheFirstNine) {
    // The copy shown beforehand is never the one asked for: it is 1 when the index is 2, and 2
    // otherwise. For 3 and -1 that copy must go off with nothing replacing it.
    const IndexCase cases[] = {{0, {0}}, {1, {1}}, {2, {2}}, {3, {}}, {-1, {}}};
    for (const ToyKind& k : kToyKinds) {
        for (const IndexCase& c : cases) {
            SCOPED_TRACE(std::string(k.operation) + "(" + std::to_string(c.index) + ")");
            // Loaded again for each case, since an earlier operation has hidden the default and
            // left its own copy on.
            openChooser(k.object);
            // A copy shown before, and the back button off, to see what the operation changes.
            selectCopy(k, 2 - (c.index == 2 ? 1 : 0));
            at("Canvas/Back").setActive(false);
            engine.trace().clear();
            selectCopy(k, c.index);
            EXPECT_TRUE(engine.trace().has("sound", "Sounds/ColourSound play PopItChoosersColour"));
            EXPECT_EQ(copiesOn(k), c.shown);
            EXPECT_FALSE(on(defaultPath(k)));
            // The button was just switched off by hand, so it is on only if the operation itself
            // shows it. The last four kinds leave it off.
            EXPECT_EQ(on("Canvas/Back"), k.showsBack);
            // Indexes 3 and -1 hide the default and show no copy, so no toy at all is left on.
            EXPECT_EQ(liveToys().size(), c.shown.size());
            EXPECT_EQ(errors(), "");
        }
    }
}

TEST_F(ToyChooser, EachCameraButtonShowsItsCameraAndTheOtherButtonAndPopsGoThroughIt) {
    openChooser("Flower");
    // Held across the camera clicks below. This works because they switch objects without
    // reloading the scene; after a reload the reference would dangle.
    games::PopItToy& flower = *liveToys().at(0);
    EXPECT_EQ(mainCamera(), "Front_Cam");

    struct Step {
        const char* button;
        const char* camera;
        const char* otherButton;
    };
    // The third step clicks a button that the first one hid and the second brought back. It also
    // leaves Supportive_Cam on, so the tap at the end goes through the camera that was not the
    // first.
    for (Step s : {Step{"SupportiveCamButton", "Supportive_Cam", "FrontCamButton"},
                   Step{"FrontCamButton", "Front_Cam", "SupportiveCamButton"},
                   Step{"SupportiveCamButton", "Supportive_Cam", "FrontCamButton"}}) {
        SCOPED_TRACE(s.button);
        click(std::string("Canvas/") + s.button);
        EXPECT_EQ(mainCamera(), s.camera);
        // With the next check, this makes sure that exactly one of the two cameras is on, not just
        // that the right one is found as main.
        EXPECT_EQ(on("Front_Cam"), std::string(s.camera) == "Front_Cam");
        EXPECT_EQ(on("Supportive_Cam"), std::string(s.camera) == "Supportive_Cam");
        EXPECT_FALSE(on(std::string("Canvas/") + s.button));
        EXPECT_TRUE(on(std::string("Canvas/") + s.otherButton));
    }

    // The toy's rays leave from the camera shown.
    EXPECT_TRUE(tapPops(flower));
    EXPECT_EQ(errors(), "");
}

} // namespace
