// Popping: the held pointer pops the kernel under it, at most one a frame,
// the count falls at the hit and the variant's effect shows 0.1 s later.
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "popcorn_fixture.h"

namespace {

using platform::Handle;
using platform::RigidBody;
using platform::SceneObject;
using platform::Vec3;
using testing_support::PopcornScene;

// The root objects of the scene with this name (effect copies).
std::vector<SceneObject*> rootsNamed(platform::Engine& engine, const std::string& name) {
    // Skips objects whose destruction has been requested, so an effect that has ended counts as
    // gone even while it still sits among the roots. The pointers do not own the objects and hold
    // only until the scene destroys them.
    std::vector<SceneObject*> out;
    for (auto& r : engine.activeScene().roots())
        if (r->name == name && !r->destroyRequested()) out.push_back(r.get());
    return out;
}

TEST_F(PopcornScene, APopCountsAtTheHitAndItsEffectComesATenthOfASecondLater) {
    load();
    peelHusk();
    SceneObject& kernel = frontKernel(4);
    // hold steps twice, once with the pointer down and once on the release. The hit comes on the
    // first of these, so the checks below run one frame after it.
    hold(kernel.transform().position(), 1);
    EXPECT_TRUE(popped(kernel));
    EXPECT_FALSE(kernel.need<platform::MeshRenderer>().enabled());
    EXPECT_EQ(game().totalClicable, 107);
    auto logs = texts("log");
    EXPECT_EQ(std::vector<std::string>(logs.end() - 3, logs.end()),
              (std::vector<std::string>{"1", "2", "Clickable->107"}));
    EXPECT_TRUE(engine.trace().has("haptic", "soft"));

    // The release frame was one of the six.
    engine.run(4);
    // 0.1 s is six frames at 1/60 s. The release and these four make five, so the effect must
    // still be absent here and appear on the next step.
    EXPECT_TRUE(rootsNamed(engine, "BlastA").empty());
    engine.step();
    auto effects = rootsNamed(engine, "BlastA");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(engine.trace().has("sound", "play CornBlast"));
    // At the hit point on the kernel's face towards the camera, facing away from it.
    Vec3 at = effects[0]->transform().position();
    // The kernel faces the camera from its low z side, so a smaller z than its centre means the
    // near face. The effect's forward along +z then points away from the camera.
    EXPECT_LT(at.z, kernel.transform().position().z);
    EXPECT_NEAR(effects[0]->transform().forward().z, 1, 0.05);
    // The effect ends itself.
    engine.runFor(1.1);
    EXPECT_TRUE(rootsNamed(engine, "BlastA").empty());
}

TEST_F(PopcornScene, EachBodyOnTheRayGoesOffOneFrameAfterAnother) {
    load();
    peelHusk();
    SceneObject& kernel = frontKernel(6);
    Vec3 k = kernel.transform().position();
    // A body in front of the kernel on the same ray.
    Vec3 camera = platform::Camera::main()->transform().position();
    SceneObject& shield = engine.createObject("Shield");
    // The direction runs from the kernel to the camera, so the box sits 1.5 units nearer on the
    // very line the pointer's ray takes. At a fifth of full size it stays clear of the rest of the
    // cob.
    shield.transform().setPosition(k + (camera - k).normalized() * 1.5f);
    shield.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    shield.add<platform::BoxCollider>();
    // A kinematic body is not pulled down by gravity, so the shield stays on the ray until the
    // pointer is pressed.
    shield.add<RigidBody>().isKinematic = true;
    engine.step();

    engine.input().press(screenPoint(k));
    engine.step();
    // The first frame spends its single hit on the shield. That costs no count, which stays at
    // 108, and with the collider off the next frame's ray reaches the kernel.
    EXPECT_FALSE(shield.need<platform::BoxCollider>().enabled())
        << "any body under the finger loses its collider";
    EXPECT_FALSE(popped(kernel));
    EXPECT_EQ(game().totalClicable, 108);
    engine.step();
    EXPECT_TRUE(popped(kernel));
    EXPECT_EQ(game().totalClicable, 107);
    // Behind the kernel lies the cob's core, which has no body.
    engine.run(5);
    // The pointer is still down for these five frames, so a count that stays at 107 shows that
    // holding on one spot takes no second kernel once the ray finds nothing with a body.
    EXPECT_EQ(game().totalClicable, 107);
    engine.input().release();
    engine.step();
}

// One pass of the alternation test: the stored CornType, then the root names of the effects
// expected on the odd and on the even pops.
struct Alternation {
    int cornType;
    const char* first;
    const char* second;
};

TEST_F(PopcornScene, RedAndMetalPopsShowTheirTwoEffectsInTurn) {
    load();
    for (Alternation a : {Alternation{0, "BlastA", "BlastB"}, Alternation{4, "Bulb1A", "Bulb1B"},
                          Alternation{5, "Bulb2A", "Bulb2B"}, Alternation{6, "Bulb3A", "Bulb3B"},
                          Alternation{7, "Bulb4A", "Bulb4B"}}) {
        SCOPED_TRACE("CornType " + std::to_string(a.cornType));
        // The type is changed in the store before the scene loads again, so the new cob starts
        // with it. The reload also brings back a full count of 108 and an unpeeled husk, hence the
        // peeling in every pass.
        engine.store().setInt("CornType", a.cornType);
        ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
        engine.step();
        peelHusk();
        std::vector<std::string> shown;
        // A round takes eight frames: two in hold and six here. The effect is due on the seventh,
        // so it is there when counted. Earlier effects are still alive, since the rounds are far
        // shorter than an effect's life, so the counts add up: 1+0, 1+1, 2+1.
        for (int row : {2, 5, 8}) {
            hold(frontKernel(row).transform().position(), 1);
            engine.run(6);
            auto firsts = rootsNamed(engine, a.first).size(), seconds = rootsNamed(engine, a.second).size();
            shown.push_back(std::to_string(firsts) + "+" + std::to_string(seconds));
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"1+0", "1+1", "2+1"}));
        EXPECT_EQ(game().totalClicable, 105);
        EXPECT_EQ(engine.trace().count("sound", "play CornBlast"), 3u);
        // Without this the next pass would count this pass's three sounds as well and find six.
        engine.trace().clear();
    }
}

TEST_F(PopcornScene, APinkKernelSwellsThenItsDropFallsAndSplatsOnTheGround) {
    load({{"CornType", 2}});
    peelHusk();
    SceneObject& kernel = frontKernel(7);
    Vec3 hitAt = kernel.transform().position();
    hold(hitAt, 1);
    EXPECT_EQ(kernel.transform().localScale(), (Vec3{1.3f, 1.3f, 1.3f}));
    EXPECT_TRUE(kernel.need<platform::MeshRenderer>().enabled()) << "it swells for a moment";
    EXPECT_EQ(game().totalClicable, 107);
    // With the release frame these five make the six frames of the delay, after which the swollen
    // kernel is hidden and the drop and its splash take its place.
    engine.run(5);
    EXPECT_FALSE(kernel.need<platform::MeshRenderer>().enabled());
    auto drops = rootsNamed(engine, "PinkWaterDrop");
    auto splashes = rootsNamed(engine, "WaterSplash");
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_TRUE(engine.trace().has("sound", "play CornDrop"));
    SceneObject& drop = *drops[0];
    // The splash stands two units nearer the camera than the drop, as the camera is on the low z
    // side.
    EXPECT_NEAR(splashes[0]->transform().position().z, drop.transform().position().z - 2, 1e-3);
    ASSERT_NE(drop.get<RigidBody>(), nullptr);
    EXPECT_TRUE(has(drop.need<RigidBody>().constraints, platform::Constraints::FreezeRotation));
    auto& skin = drop.need<platform::SkinnedMeshRenderer>();
    auto& collider = drop.need<platform::MeshCollider>();
    // This holds only before the drop's first step. Its start then swaps the shared mesh for a
    // baked one, so the check must come before the step below.
    EXPECT_EQ(collider.mesh, skin.sharedMesh);
    engine.step();
    EXPECT_NE(collider.mesh, skin.sharedMesh) << "the collider takes a baked copy at start";

    ASSERT_TRUE(runUntil([&] { return engine.trace().has("log", "GroundGround"); }, 2));
    // Kept to compare by address later: the splat bakes the changed shape anew, so the collider
    // must end up with another mesh than the one it landed with.
    const platform::Mesh* landed = collider.mesh;
    std::vector<float> weights;
    for (int frame = 0; frame < 12; ++frame) {
        engine.step();
        // Blend shape 1 is the splat. It is read once a frame after the step, so the list shows
        // what each frame ended with.
        weights.push_back(skin.getBlendShapeWeight(1));
    }
    // The routine's wait takes a frame; then 0, 10, ..., 80, and the frame that
    // writes 90 reaches 100 and shows that.
    EXPECT_EQ(weights, (std::vector<float>{0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 100}));
    EXPECT_EQ(drop.get<RigidBody>(), nullptr) << "the drop stays where it landed";
    EXPECT_NE(collider.mesh, landed) << "the splat is baked again";
    EXPECT_LT(drop.transform().position().y, -2.5f);
}

TEST_F(PopcornScene, ADropSplatsOnlyOnGround) {
    load({{"CornType", 2}});
    // Only the name differs from the test above. The landing is still logged, as GroundFloor, but
    // the splat depends on the object being called Ground.
    at("Ground").name = "Floor";
    peelHusk();
    hold(frontKernel(7).transform().position(), 1);
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("log", "GroundFloor"); }, 2));
    // The splat above was complete within twelve frames of landing, so fifteen are enough to show
    // that none has begun. The drop also keeps its body, which a splat would have removed.
    engine.run(15);
    SceneObject& drop = *rootsNamed(engine, "PinkWaterDrop").at(0);
    EXPECT_EQ(drop.need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(1), 0);
    EXPECT_NE(drop.get<RigidBody>(), nullptr);
}

TEST_F(PopcornScene, LightYellowThrowsAPopcornAndGreenPuffsAir) {
    load({{"CornType", 1}});
    peelHusk();
    hold(frontKernel(3).transform().position(), 1);
    engine.run(6);
    std::vector<SceneObject*> thrown;
    // Which of the three popcorns is thrown is left open; the test asks only that the three names
    // together give exactly one.
    for (const char* name : {"PopCorn1", "PopCorn2", "PopCorn3"})
        for (SceneObject* o : rootsNamed(engine, name))
            thrown.push_back(o);
    ASSERT_EQ(thrown.size(), 1u);
    RigidBody& body = thrown[0]->need<RigidBody>();
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    // The popcorn is destroyed before the test ends, so a plain pointer would dangle. The handle
    // turns false instead and can be asked after the object is gone.
    Handle<SceneObject> popcorn = thrown[0]->handle();
    engine.runFor(0.2);
    EXPECT_GT(body.velocity().length(), 5);
    // The popcorn is one frame old when the handle is taken. With 0.2 s and 3.75 s more it is
    // about 3.97 s old and still there; the next 0.1 s takes it past 4 s.
    engine.runFor(3.75);
    EXPECT_TRUE(popcorn);
    engine.runFor(0.1);
    EXPECT_FALSE(popcorn) << "a thrown popcorn lasts 4 s";

    engine.store().setInt("CornType", 3);
    ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
    engine.step();
    peelHusk();
    hold(frontKernel(3).transform().position(), 1);
    engine.run(6);
    EXPECT_EQ(rootsNamed(engine, "Air1").size() + rootsNamed(engine, "Air2").size(), 1u);
    EXPECT_TRUE(engine.trace().has("sound", "play CornAir"));
}

TEST_F(PopcornScene, TheHundredAndEighthPopWinsAtOnceAndItsEffectStillShows) {
    load();
    peelHusk();
    // The limit of 45 s is 2700 frames. popAll returns early once the count reaches 0, and the
    // cob's own turning brings the kernels at the back round to the pointer.
    ASSERT_TRUE(popAll(45)) << game().totalClicable << " kernels left";
    auto wins = engine.trace().find("event", "ShowMyScreen");
    ASSERT_EQ(wins.size(), 1u);
    // Both entries carry the same frame number, so the win does not wait for the last kernel's
    // delayed effect.
    EXPECT_EQ(wins[0]->frame, engine.trace().find("log", "Clickable->0").at(0)->frame);
    EXPECT_EQ(poppedCount(), 108);
    EXPECT_EQ(storeInt("CornLevel"), 2);
    EXPECT_EQ(storeInt("CornType"), 1);
    std::size_t effects = rootsNamed(engine, "BlastA").size() + rootsNamed(engine, "BlastB").size();
    // Six more frames run past the 0.1 s delay of the last hit, whose effect is due after the win
    // has been sent.
    engine.run(6);
    EXPECT_GT(rootsNamed(engine, "BlastA").size() + rootsNamed(engine, "BlastB").size(), effects - 1);
    EXPECT_TRUE(picker().enabled()) << "the picker stays on after the win";
}

} // namespace
