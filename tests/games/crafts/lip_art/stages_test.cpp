// The repair's hits, and the three Done presses: what each stage shows and
// hides, the level's materials and stencil, the pointer's effects, the win.
#include <string>
#include <vector>

#include "games/crafts/lip_art/hit_damage.h"
#include "lip_art_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/paintable_model.h"
#include "platform/render/renderer.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::LipArtScene;

// Drives the repair, lipstick and spray stages through the scene's own objects and checks which of
// them are active after each press of Done. The hit counter is a static of face2Lip, shared by the
// sponge's hits and the rule that shows Done, so a test can set it directly instead of sweeping
// again. Without damageVal the first stage ends by hits; with damageVal at 1 these tests just wait
// for Done. Sounds, haptics and events are read from the engine's trace, which is cleared wherever
// an earlier entry could satisfy a later check.
class LipArtStages : public LipArtScene {
  protected:
    // A collider of this tag put inside the sponge's trigger, for a frame.
    SceneObject& intoTheSponge(const std::string& tag) {
        SceneObject& piece = engine.createObject("Piece " + tag);
        piece.tag = tag;
        // The sponge's own position guarantees an overlap wherever the sponge stands, without a
        // drag.
        piece.transform().setPosition(at("Sponge").transform().position());
        piece.add<platform::BoxCollider>();
        engine.step();
        engine.step();
        return piece;
    }
    // The index is not checked, so a caller asking for a second slot must assert the material
    // count first. Comparing the returned pointer tests that it is the very same material, not an
    // equal one.
    platform::Material* slot(const std::string& path, int i) {
        return at(path).need<platform::MeshRenderer>().sharedMaterials()[i];
    }
    // Keeps the order of the list given, so expected lists must follow kStageObjects. It goes by
    // on(), so an object under an inactive parent counts as hidden.
    std::vector<std::string> shown(const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths)
            if (on(p)) out.push_back(p);
        return out;
    }
    // An object missing from this list escapes the stage checks; the Done button, hearts and
    // sparkles are checked separately.
    const std::vector<std::string> kStageObjects = {
        "DamagedLips",   "DryLips",      "Sponge", "BowlShelf/Bowl", "Lipstick", "Canvas/RepairHint",
        "LipstickStand", "LipstickLips", "Lips",   "PatrenLips",     "Stencil",  "SprayMachine"};
};

TEST_F(LipArtStages, SweepingTheSpongeHitsEveryFlakeAndShowsDone) {
    load();
    const SceneObject& flakes = at("DamagedLips");
    // Fatal on mismatch, because the hit count below is worked out from this total.
    ASSERT_EQ(flakes.childCount(), 1800);
    sweepUntilDone();
    ASSERT_TRUE(on("Canvas/Done"));
    int left = 0;
    // Reads each flake's own switch rather than on(), so a hidden parent would not pass for hits.
    // With 60 flakes left, for example, the counter must be 1740.
    for (const auto& flake : flakes.children())
        left += flake->activeSelf() ? 1 : 0;
    EXPECT_EQ(games::face2Lip::countHit, 1800 - left) << "each hit switches its flake off";
    EXPECT_GE(games::face2Lip::countHit, games::face2Lip::kHitsForDone);
    EXPECT_EQ(texts("haptic", "preset light").size(), static_cast<std::size_t>(games::face2Lip::countHit));
    // An exact comparison: the sweep has stepped only two frames since the pointer was released.
    EXPECT_EQ(at("Sponge").transform().localPosition(), Vec3(-3.55f, -1.5f, -1)) << "back at its rest";
    EXPECT_EQ(errors(), "");
}

TEST_F(LipArtStages, The1700thHitOfAnyTagShowsDoneOncePerPlayInWhicheverStage) {
    load();
    // Two short of the threshold, so the first piece makes 1699 and the second 1700. The differing
    // tags show that the tag does not matter.
    games::face2Lip::countHit = games::face2Lip::kHitsForDone - 2;
    SceneObject& first = intoTheSponge("Untagged");
    EXPECT_FALSE(first.activeSelf()) << "the piece is switched off";
    EXPECT_FALSE(on("Canvas/Done"));
    intoTheSponge("Player");
    EXPECT_EQ(games::face2Lip::countHit, games::face2Lip::kHitsForDone);
    EXPECT_TRUE(on("Canvas/Done"));
    click("Canvas/Done");
    intoTheSponge("None"); // the sponge has gone with the stage: nothing more is hit
    // Takes the counter from 1700 to 1705, so a rule that only compared it with the threshold
    // would show Done again. Three frames are far too few for the stage's own 7 s wait to show it.
    games::face2Lip::countHit += 5;
    engine.run(3);
    EXPECT_FALSE(on("Canvas/Done")) << "once a play";

    // A replay counts again from 0; its gloss variant shows Done at 10 s, and
    // hits reached in the lipstick stage show it early.
    load();
    // The counter is static and stood at 1705, so only a reset during loading can bring it to 0.
    EXPECT_EQ(games::face2Lip::countHit, 0);
    clickDoneWhenShown(11);
    ASSERT_TRUE(on("Lipstick"));
    engine.runFor(1);
    games::face2Lip::countHit = games::face2Lip::kHitsForDone;
    engine.step();
    EXPECT_TRUE(on("Canvas/Done")) << "1 s into the 7 s of the lipstick stage";
}

TEST_F(LipArtStages, EachDoneMovesToTheNextStageAndTheThirdWinsThreeSecondsLater) {
    load({{"LipArtLevels", 3}}); // content 3
    const int num = 3;
    auto& game = this->game();
    const auto& g = game;
    // The level's number indexes all three lists. The entries are read before any press, to be
    // compared with what the stages put on the objects.
    auto lipstick = g.lipstickColors[num], spray = g.particlecolour[num], pattern = g.paternmats[num];
    EXPECT_EQ(shown(kStageObjects),
              (std::vector<std::string>{"DamagedLips", "Sponge", "Canvas/RepairHint", "Lips"}));
    // The lips are visible from the start, but take no paint and have no active collider until the
    // first Done press switches both on.
    EXPECT_FALSE(at("Lips").need<platform::PaintableModel>().enabled());
    EXPECT_FALSE(at("Lips").need<platform::MeshCollider>().enabled());
    EXPECT_EQ(game.pointerEffect(), 1);

    sweepUntilDone();
    // Moves the face off its place first, so the position checked after the click can only come
    // from the click.
    at("Head/Face").transform().setLocalPosition({});
    engine.trace().clear();
    click("Canvas/Done");
    EXPECT_EQ(game.doneClicks(), 1);
    EXPECT_EQ(shown(kStageObjects),
              (std::vector<std::string>{"Lipstick", "LipstickStand", "LipstickLips", "Lips"}));
    EXPECT_TRUE(at("Lips").need<platform::PaintableModel>().enabled());
    EXPECT_TRUE(at("Lips").need<platform::MeshCollider>().enabled());
    EXPECT_EQ(slot("LipstickLips", 0), lipstick);
    // The patterned lips are still hidden at this point, yet already carry the lipstick's material
    // for the stage that shows them.
    EXPECT_EQ(slot("PatrenLips", 0), lipstick);
    EXPECT_EQ(at("Head/Face").transform().localPosition(), Vec3(-0.34f, -3.33f, 0.48f));
    EXPECT_TRUE(engine.trace().has("sound", "CompleteSound play LipArtComplete"));
    EXPECT_TRUE(at("Hearts").need<platform::ParticleSystem>().isPlaying());
    EXPECT_FALSE(on("Canvas/Done"));
    // Together with the wait of up to 0.2 s, this brackets the 7 s delay: nothing at 6.9 s, Done
    // by 7.1 s.
    engine.runFor(6.9);
    EXPECT_FALSE(on("Canvas/Done"));
    clickDoneWhenShown(0.2);

    EXPECT_EQ(game.doneClicks(), 2);
    EXPECT_EQ(game.pointerEffect(), 2);
    EXPECT_EQ(shown(kStageObjects), (std::vector<std::string>{"PatrenLips", "Stencil", "SprayMachine"}));
    auto& stencil = at("Stencil").need<platform::MeshRenderer>();
    EXPECT_EQ(stencil.sharedMaterial()->mainTexture, g.covers[num]);
    EXPECT_EQ(at("Stencil").need<platform::MeshRenderer>().sharedMaterial()->mainTexture, g.covers[num]);
    EXPECT_EQ(paintable("Stencil").group, num);
    EXPECT_EQ(at("SprayMachine/ParticleForPatren1").need<platform::Renderer>().sharedMaterial(), spray);
    engine.runFor(6.9);
    EXPECT_FALSE(on("Canvas/Done"));
    clickDoneWhenShown(0.2);

    EXPECT_EQ(game.doneClicks(), 3);
    EXPECT_EQ(shown(kStageObjects), (std::vector<std::string>{"PatrenLips"}));
    auto& finished = at("PatrenLips").need<platform::MeshRenderer>();
    // Guards the read of slot 1 below. The pattern lies in a second slot, and the lipstick keeps
    // the first.
    ASSERT_EQ(finished.materialCount(), 2);
    EXPECT_EQ(slot("PatrenLips", 0), lipstick);
    EXPECT_EQ(slot("PatrenLips", 1), pattern);
    // Cleared so that the win event can only come from after the third press; the waits of 2.9 s
    // and 0.2 s then bracket its 3 s delay.
    engine.trace().clear();
    engine.runFor(2.9);
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen"));
    engine.runFor(0.2);
    EXPECT_TRUE(engine.trace().has("event", "ShowMyScreen"));
    EXPECT_TRUE(on("UiCanvas/Win"));
    EXPECT_FALSE(on("Canvas/Done"));
    EXPECT_EQ(errors(), "");
}

// The press and release play the stage's particles and sound: the sparkles
// until the spray stage, then the spray.
TEST_F(LipArtStages, ThePointerPlaysTheSparklesThenTheSpray) {
    load({{"damageVal", 1}});
    // Both references are taken up front, the spray's while its machine is still hidden, and stay
    // usable because the scene is not loaded again in this test.
    auto& sparkles = at("Lips/Sparkles").need<platform::ParticleSystem>();
    auto& spray = at("SprayMachine/ParticleForPatren1").need<platform::ParticleSystem>();
    // A point 5.5 above the mouth's middle: the effects follow the press itself, not a touch on
    // the lips.
    engine.input().press(screenPoint({0, 4, 0}));
    engine.step();
    EXPECT_TRUE(sparkles.isPlaying());
    EXPECT_TRUE(engine.trace().has("sound", "Lips/Sparkles play LipArtRub"));
    engine.input().release();
    engine.step();
    EXPECT_FALSE(sparkles.isPlaying());
    EXPECT_TRUE(engine.trace().has("sound", "Lips/Sparkles stop"));

    // The Done button's release of the second press is heard by the spray:
    // the sparkles its press started go with the lips.
    clickDoneWhenShown(11);
    clickDoneWhenShown(8);
    EXPECT_FALSE(on("Lips/Sparkles"));
    engine.input().press(screenPoint({0, 4, 0}));
    engine.step();
    EXPECT_TRUE(spray.isPlaying());
    EXPECT_TRUE(engine.trace().has("sound", "ParticleForPatren1 play LipArtSpraying"));
    engine.input().release();
    engine.step();
    EXPECT_FALSE(spray.isPlaying());
}

} // namespace
