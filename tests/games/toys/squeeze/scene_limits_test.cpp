// Changed on purpose: a scene that breaks the game's limits (no object, no
// background, a liquid level without its colour) writes one error line, and
// the rest of the game goes on as far as it can.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/components.h"
#include "games/toys/squeeze/squize_3d.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"

namespace {

using platform::Material;
using platform::SceneObject;

// One broken scene: how much of each list it gets, the level stored, and what should come of it.
// Each row breaks a single limit, so exactly one error line can be expected.
struct LimitRow {
    const char* name;
    int objects;
    int backgrounds;
    int colours;
    int level;
    // Only a part of the error line, searched for within its text.
    const char* error;
    // Whether a hold still leads to a win and the end screen.
    bool plays;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in LimitRow's namespace.
// Without it a failure would print the row's raw bytes.
void PrintTo(const LimitRow& row, std::ostream* os) {
    *os << row.name;
}

// In the last row level 3 has its object, as there are six, but only colours 0 and 1 exist. The
// first row has colours to spare, so the missing object is its one fault.
const LimitRow kLimits[] = {
    {"no object", 0, 2, 5, 0, "Objects is empty", false},
    {"no background", 3, 0, 5, 1, "BackGrounds is empty", true},
    {"a liquid level without its colour", 6, 2, 2, 3, "index 3 past the end of 2", true},
};

// The controller's scene built by hand, with as many objects, backgrounds and
// liquid colours as the row gives.
class SqueezeLimits : public ::testing::TestWithParam<LimitRow> {
  protected:
    // The order matters: parts first, then the stored level, then the controller with its fields
    // filled, and only then is it switched on and stepped once.
    void SetUp() override {
        const LimitRow& row = GetParam();
        app::registerAllComponents();
        mesh.vertices = platform::Mesh::primitive("Cube")->vertices;
        mesh.indices = platform::Mesh::primitive("Cube")->indices;
        // A blend shape needs one offset per vertex, hence the count taken from the copied cube.
        mesh.blendShapes.push_back(
            {"Squash", std::vector<platform::Vec3>(mesh.vertices.size(), {0, -0.1f, 0})});
        ownLiquid.color = {0.1f, 0.2f, 0.3f, 1};
        // Both start with the same colour, so the test can compare the spray with whichever
        // material the liquids should have.
        ownSpray.color = ownLiquid.color;
        // Sized once, before pointers into it are handed out, since a later resize could move the
        // sprites. The extra last one is BG's own, so back() is valid even with no backgrounds.
        sprites.resize(row.backgrounds + 1);
        colours.resize(row.colours);
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i].color = {0.2f * static_cast<float>(i), 0.5f, 0.5f, 1};

        engine.newScene("Limits");
        engine.createObject("EventManager").add<shell::EventManager>();
        engine.createObject("BG").add<platform::SpriteRenderer>().sprite = &sprites.back();
        engine.createObject("LevelText").add<platform::TextLabel>();
        engine.createObject("box");
        for (const char* name : {"sound", "objbreak", "CatSound"})
            engine.createObject(name).add<platform::AudioSource>();
        engine.createObject("taptap");
        engine.createObject("taphold").setActive(false);
        skinned("Hand");
        for (const char* name : {"water1", "water2", "water3"})
            skinned(name).setActive(false);
        SceneObject& spray = engine.createObject("watrpt");
        // Kept silent at the start, so the spray runs only when the game plays it.
        spray.add<platform::ParticleSystem>().playOnEnable = false;
        spray.add<platform::ParticleRenderer>().setMaterial(&ownSpray);

        engine.store().setInt("SqueezeLevel", row.level);
        SceneObject& host = engine.createObject("Squize3D");
        // Off while the component is added and its fields are filled; otherwise onCreate could run
        // with empty handles and lists and report errors the row doesn't mean.
        host.setActive(false);
        games::Squize3D& g = host.add<games::Squize3D>();
        g.BG = at("BG").handle();
        g.Hand = at("Hand").handle();
        g.box = at("box").handle();
        g.water1 = at("water1").handle();
        g.water2 = at("water2").handle();
        g.water3 = at("water3").handle();
        g.LevelText = at("LevelText").handle();
        g.sound = at("sound").handle();
        g.objbreak = at("objbreak").handle();
        g.CatSound = at("CatSound").handle();
        g.taptap = at("taptap").handle();
        g.taphold = at("taphold").handle();
        g.watrpt = spray.need<platform::ParticleSystem>().handleAs<platform::ParticleSystem>();
        for (int i = 0; i < row.objects; ++i)
            g.Objects.push_back(skinned("Object " + std::to_string(i)).handle());
        // Stops before the last sprite: BG's own must not be among the choices, or the test
        // couldn't tell it from a picked one.
        for (int i = 0; i < row.backgrounds; ++i)
            g.BackGrounds.push_back(&sprites[i]);
        for (auto& c : colours)
            g.objcolours.push_back(&c);
        host.setActive(true);
        game = &g;
        engine.step();
    }

    // Every skinned object shares one mesh and ownLiquid. A liquid that still has ownLiquid
    // afterwards was therefore never given a level colour.
    SceneObject& skinned(const std::string& name) {
        SceneObject& o = engine.createObject(name);
        auto& r = o.add<platform::SkinnedMeshRenderer>();
        r.sharedMesh = &mesh;
        r.setMaterial(&ownLiquid);
        return o;
    }
    // The name must exist, as the result is dereferenced unchecked. All objects here sit at the
    // top of the scene, so a bare name is the whole path.
    SceneObject& at(const std::string& name) { return *engine.activeScene().findPath(name); }

    platform::Engine engine;
    platform::Mesh mesh;
    Material ownLiquid, ownSpray;
    std::vector<platform::Sprite> sprites; // the backgrounds, then the scene's own
    std::vector<Material> colours;
    games::Squize3D* game = nullptr;
};

TEST_P(SqueezeLimits, OneErrorLineAndTheRestGoesOn) {
    const LimitRow& row = GetParam();
    engine.input().press({540, 960});
    // A liquid level wins in the 57th frame of a hold, so 90 leaves room; the row without objects
    // never wins and uses up all of them.
    for (int frame = 0; frame < 90 && !game->won(); ++frame)
        engine.step();
    engine.input().release();
    // The end screen comes a second after the win, so 1.2 s is enough to see it.
    engine.runFor(1.2);

    auto errors = engine.trace().find("error");
    // Exactly one line after well over a hundred frames also shows that the error isn't repeated
    // each frame. The assertion guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]->text.find(row.error), std::string::npos) << errors[0]->text;
    EXPECT_NE(errors[0]->text.find("Squize3D.onCreate"), std::string::npos) << errors[0]->text;

    EXPECT_EQ(engine.trace().has("log", "Tap"), row.plays);
    EXPECT_EQ(game->won(), row.plays);
    EXPECT_EQ(engine.trace().has("event", "ShowMyScreen"), row.plays);
    EXPECT_EQ(at("LevelText").need<platform::TextLabel>().text, "Level:1");

    const platform::Sprite* bg = at("BG").need<platform::SpriteRenderer>().sprite;
    // Checks both directions: with no backgrounds BG must keep its sprite, and with some it must
    // have lost it.
    EXPECT_EQ(bg == &sprites.back(), row.backgrounds == 0) << "without backgrounds BG keeps its sprite";
    // The liquids take the level's colour only when there is a level and its colour.
    bool coloured = row.objects > 0 && row.level < row.colours;
    // Row by row: no objects gives ownLiquid despite five colours, level 1 of five gives
    // colours[1], and level 3 of two gives ownLiquid.
    const Material* liquid = coloured ? &colours[row.level] : &ownLiquid;
    for (const char* name : {"water1", "water2", "water3"})
        EXPECT_EQ(at(name).need<platform::SkinnedMeshRenderer>().sharedMaterial(), liquid);
    EXPECT_TRUE(at("watrpt").need<platform::ParticleRenderer>().material()->color == liquid->color);
    for (int i = 0; i < row.objects; ++i)
        EXPECT_EQ(at("Object " + std::to_string(i)).activeSelf(), i == row.level);
    EXPECT_FALSE(at("taphold").activeSelf() && row.plays) << "the win hides the hint";
}

INSTANTIATE_TEST_SUITE_P(Rows, SqueezeLimits, ::testing::ValuesIn(kLimits), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in these names, so "no object"
    // becomes "no_object". The cast is needed because isalnum is undefined for negative char
    // values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
