// A scene written with every form of the scene file format loads into the
// objects, fields and references it describes.
#include "platform/loader/scene_library.h"

#include <gtest/gtest.h>

#include "loader_types.h"
#include "scene_dir.h"

namespace {

using namespace platform;
using testing_support::LoaderLamp;
using testing_support::LoaderSwitch;
using testing_support::SceneDir;

// The end screen as a stored template; its own references start with its
// own root name, whatever name a scene gives it.
const char* kEndScreen = R"({
  // a comment
  "name": "EndScreen",
  "components": [{"type": "LoaderLamp", "label": "screen", "target": "EndScreen/Panel/Next",
                  "shelves": [{"items": ["EndScreen/Panel", "EndScreen/Panel/Next"]}]}],
  "children": [
    {"name": "Panel", "active": false, "children": [
      {"name": "Next", "components": [{"type": "LoaderLamp", "label": "next", "partner": "EndScreen",
                                       "onPress": [{"target": "EndScreen", "operation": "Bump"}]}]}
    ]}
  ]
})";

// Controller refers to Board and UiCanvas, which come later in the list, so references can be
// resolved only once all objects exist. In "set" the empty path means the root of the placed
// template, and other paths start below that root. "{i}" counts from 0 unless "first" says
// otherwise.
const char* kMain = R"({
  "objects": [
    {"name": "Controller", "tag": "Player", "layer": "Balls",
     "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [
       {"type": "LoaderLamp", "count": 3, "power": 1.5, "label": "main", "lit": true,
        "offset": [1, 0, 0], "tint": "#FF0000", "target": "Board/Row 1",
        "partner": "UiCanvas/Panel/Next", "group": ["Controller", "Board"], "tone": "Beep",
        "shelves": [{"items": ["Board/Row 2", "Controller"], "size": 2}, {}]},
       {"type": "LoaderSwitch", "enabled": false}
     ],
     "children": [{"name": "Eye", "layer": 3, "active": false}]},
    {"template": "Ui/EndScreen", "name": "UiCanvas", "position": [0, 5, 0],
     "set": {"": {"LoaderLamp": {"label": "renamed"}},
             "Panel/Next": {"LoaderLamp": {"onPress": [
               {"target": "Controller", "component": "LoaderLamp", "operation": "Bump"}]}}}},
    {"name": "Board", "children": [
      {"repeat": {"count": 3, "step": [0, 1, 0]}, "name": "Row {i}", "position": [0, 10, 0],
       "children": [
         {"repeat": {"count": 6, "grid": [3, 2], "step": [[1, 0, 0], [0, 0, 2]], "first": 1},
          "name": "Pin {i}", "components": [{"type": "LoaderSwitch"}]}]}
    ]}
  ]
})";

// Writes the whole scene tree and hands the library to the engine, but loads nothing; each test
// loads the scene or the template it needs.
class SceneLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::registerLoaderTestTypes();
        dir.write("build.json", R"({"scenes": ["Main"], "layers": {"Balls": 8}})");
        dir.write("assets.json", R"({"tones": {"Beep": {"length": 0.5}}})");
        // The path below "templates", without ".json", is the name by which scenes and
        // loadTemplate ask for it: "Ui/EndScreen".
        dir.write("templates/Ui/EndScreen.json", kEndScreen);
        dir.write("Main.json", kMain);
        auto owned = std::make_unique<SceneLibrary>(dir.path());
        // Kept for the tests' own queries. The engine owns the library after the move, and this
        // pointer must not be used beyond the engine's life.
        library = owned.get();
        engine.setSceneSource(std::move(owned));
    }
    // Compares each axis with a small tolerance, since rotations in particular may not come back
    // from their conversion as the exact numbers written.
    static void expectNear(Vec3 got, Vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }

    // Members are destroyed in reverse order, so the directory, declared first, is removed after
    // the engine and the library it owns are gone.
    SceneDir dir;
    Engine engine;
    SceneLibrary* library = nullptr;
};

TEST_F(SceneLibraryTest, BuildListGivesNamesAndIndices) {
    EXPECT_EQ(library->sceneCount(), 1);
    EXPECT_EQ(library->sceneName(0), "Main");
    EXPECT_EQ(library->buildIndexOf("Main"), 0);
    // An unknown name gives -1, which cannot be mistaken for an index.
    EXPECT_EQ(library->buildIndexOf("Other"), -1);
}

// Game code sets layers by the names build.json gives them; an unknown name is
// a MissingObject, which the frame loop logs as one error line.
TEST_F(SceneLibraryTest, LayersByNameComeFromTheBuild) {
    EXPECT_EQ(layerNamed("Balls"), 8);
    EXPECT_EQ(layerNamed("Default"), 0);
    // The engine's own method answers an unknown name with an empty optional, while the free
    // function throws.
    EXPECT_EQ(engine.layerNamed("Bals"), std::nullopt);
    EXPECT_THROW(layerNamed("Bals"), MissingObject);
    Engine bare; // no scene source: only "Default" is known
    // The free function now answers for the engine made last. "Balls" was 8 a few lines above and
    // is unknown here, because this engine has no build list.
    EXPECT_EQ(layerNamed("Default"), 0);
    EXPECT_THROW(layerNamed("Balls"), MissingObject);
}

TEST_F(SceneLibraryTest, SceneWithEveryFormLoadsAsWritten) {
    // Stops the test on failure, since the checks below need the loaded objects, and prints the
    // faults that explain why the load failed.
    ASSERT_TRUE(engine.loadSceneNow("Main")) << ::testing::PrintToString(library->lastFaults());
    // The trace line holds the scene's name and its build index.
    EXPECT_TRUE(engine.trace().has("scene", "Main 0"));
    Scene& scene = engine.activeScene();

    // Object properties.
    SceneObject* controller = scene.findPath("Controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->tag, "Player");
    // "Balls" was turned into its number by build.json; Eye below gives its layer directly as a
    // number.
    EXPECT_EQ(controller->layer, 8);
    expectNear(controller->transform().localPosition(), {1, 2, 3});
    expectNear(controller->transform().localEulerAngles(), {0, 90, 0});
    expectNear(controller->transform().localScale(), {2, 2, 2});
    SceneObject* eye = scene.findPath("Controller/Eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->layer, 3);
    EXPECT_FALSE(eye->activeSelf());
    // Eye being switched off does not affect its parent.
    EXPECT_TRUE(controller->activeInHierarchy());

    // Fields, references and assets.
    auto* lamp = controller->get<LoaderLamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->count, 3);
    EXPECT_FLOAT_EQ(lamp->power, 1.5f);
    EXPECT_EQ(lamp->label, "main");
    EXPECT_TRUE(lamp->lit);
    expectNear(lamp->offset, {1, 0, 0});
    EXPECT_FLOAT_EQ(lamp->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(lamp->tint.g, 0.0f);
    // Rows are numbered from 0, so "Row 1" is the second copy. Objects made by a repeat can be
    // referred to by their expanded names.
    EXPECT_EQ(lamp->target.get(), scene.findPath("Board/Row 1"));
    // The file names an object, and the field receives the component of its own type found on that
    // object.
    EXPECT_EQ(lamp->partner.get(), scene.findPath("UiCanvas/Panel/Next")->get<LoaderLamp>());
    ASSERT_EQ(lamp->group.size(), 2u);
    EXPECT_EQ(lamp->group[1].get(), scene.findPath("Board"));
    ASSERT_NE(lamp->tone, nullptr);
    EXPECT_FLOAT_EQ(lamp->tone->length, 0.5f);
    // The empty record {} still counts as an entry, so there are two shelves.
    ASSERT_EQ(lamp->shelves.size(), 2u);
    ASSERT_EQ(lamp->shelves[0].items.size(), 2u);
    EXPECT_EQ(lamp->shelves[0].items[0].get(), scene.findPath("Board/Row 2"));
    EXPECT_EQ(lamp->shelves[0].items[1].get(), controller);
    EXPECT_EQ(lamp->shelves[0].size, 2);
    EXPECT_TRUE(lamp->shelves[1].items.empty()); // keys left out keep their defaults
    EXPECT_EQ(lamp->shelves[1].size, 0);
    // A component written with "enabled": false is still added to the object, just switched off.
    ASSERT_NE(controller->get<LoaderSwitch>(), nullptr);
    EXPECT_FALSE(controller->get<LoaderSwitch>()->enabled());
}

TEST_F(SceneLibraryTest, PlacedTemplateTakesItsNameTransformAndOverrides) {
    ASSERT_TRUE(engine.loadSceneNow("Main")) << ::testing::PrintToString(library->lastFaults());
    Scene& scene = engine.activeScene();
    SceneObject* canvas = scene.findPath("UiCanvas");
    ASSERT_NE(canvas, nullptr);
    // Searching by name alone leads to the same object as the path.
    EXPECT_EQ(engine.find("UiCanvas"), canvas);
    expectNear(canvas->transform().localPosition(), {0, 5, 0});
    // The template's "active": false survives placement, and paths still lead through an inactive
    // object.
    EXPECT_FALSE(scene.findPath("UiCanvas/Panel")->activeSelf());

    // The override of the root's field, and the template's own reference
    // resolved inside this placement.
    auto* screen = canvas->get<LoaderLamp>();
    EXPECT_EQ(screen->label, "renamed");
    // The template wrote "EndScreen/Panel/Next". Its root is called UiCanvas here, so the
    // reference must follow the placed object and not look for the old name in the scene.
    EXPECT_EQ(screen->target.get(), scene.findPath("UiCanvas/Panel/Next"));
    auto* next = scene.findPath("UiCanvas/Panel/Next")->get<LoaderLamp>();
    // The override for this object sets only "onPress", so the label keeps the template's value.
    EXPECT_EQ(next->label, "next");
    EXPECT_EQ(next->partner.get(), screen);

    // The descendant's override binds the button to the scene's controller
    // in place of the template's own binding.
    ASSERT_EQ(next->onPress.size(), 1u);
    // One entry, and it targets Controller: the overriding list replaced the template's list and
    // was not added to it.
    EXPECT_EQ(next->onPress[0].target.get(), scene.findPath("Controller"));
    invoke(next->onPress[0]);
    // The count was loaded as 3, and Bump raised it to 4 on the scene's lamp, which shows that the
    // binding works and is not merely stored.
    EXPECT_EQ(scene.findPath("Controller")->get<LoaderLamp>()->count, 4);
}

TEST_F(SceneLibraryTest, RepeatFormExpandsToNumberedSteppedObjects) {
    ASSERT_TRUE(engine.loadSceneNow("Main")) << ::testing::PrintToString(library->lastFaults());
    SceneObject* board = engine.activeScene().findPath("Board");
    ASSERT_EQ(board->childCount(), 3);
    for (int r = 0; r < 3; ++r) {
        SceneObject& row = board->child(r);
        EXPECT_EQ(row.name, "Row " + std::to_string(r));
        // The step is added to the entry's own position: 10, 11 and 12 for rows 0 to 2.
        expectNear(row.transform().localPosition(), {0, 10.0f + static_cast<float>(r), 0});
        ASSERT_EQ(row.childCount(), 6);
        for (int p = 0; p < 6; ++p) {
            SceneObject& pin = row.child(p);
            EXPECT_EQ(pin.name, "Pin " + std::to_string(p + 1));
            // The first grid axis runs fastest.
            expectNear(pin.transform().localPosition(),
                       {static_cast<float>(p % 3), 0, 2.0f * static_cast<float>(p / 3)});
            EXPECT_NE(pin.get<LoaderSwitch>(), nullptr);
        }
    }
}

TEST_F(SceneLibraryTest, StoredTemplateIsAPrototypeThatCopiesCorrectly) {
    engine.newScene("Test");
    SceneObject* proto = engine.loadTemplate("Ui/EndScreen");
    ASSERT_NE(proto, nullptr);
    // Asking again returns the same object, so a change made to the prototype would show up in
    // later uses of it.
    EXPECT_EQ(engine.loadTemplate("Ui/EndScreen"), proto);
    EXPECT_EQ(proto->name, "EndScreen");
    // The prototype is kept inactive, while a copy of it comes out active.
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_EQ(proto->get<LoaderLamp>()->target.get(), proto->findChild("Panel/Next"));
    // The references are resolved inside the prototype itself, which is what lets a copy redirect
    // them to its own objects.
    EXPECT_EQ(proto->findChild("Panel/Next")->get<LoaderLamp>()->onPress.at(0).target.get(), proto);

    SceneObject& live = engine.copy(*proto);
    EXPECT_TRUE(live.activeInHierarchy());
    // The copy must point to its own Next; a plain copy of the field would still lead to the
    // prototype's.
    EXPECT_EQ(live.get<LoaderLamp>()->target.get(), live.findChild("Panel/Next"));
    EXPECT_EQ(live.findChild("Panel/Next")->get<LoaderLamp>()->partner.get(), live.get<LoaderLamp>());
    // References inside records point into the copy too.
    const auto& shelf = live.get<LoaderLamp>()->shelves.at(0).items;
    ASSERT_EQ(shelf.size(), 2u);
    EXPECT_EQ(shelf[0].get(), live.findChild("Panel"));
    EXPECT_EQ(shelf[1].get(), live.findChild("Panel/Next"));
    // Making an active copy must not switch on the prototype.
    EXPECT_FALSE(proto->activeInHierarchy());

    // A missing template is no exception: the caller gets null and the trace one error line with
    // the name.
    EXPECT_EQ(engine.loadTemplate("Ui/Missing"), nullptr);
    EXPECT_TRUE(engine.trace().has("error", "no stored template \"Ui/Missing\""));
}

} // namespace
