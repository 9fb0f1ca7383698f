// What runs every frame from the start: the stack's spin (1.5 degrees a
// frame, 1 for an object with fewer than three children, from the yaw it
// started at) and the chain's scroll of one unit a frame and its blink.
#include "chainsaw_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ChainsawScene;

struct SpinCase {
    int children;
    float startYaw;
    float step;
};

TEST_F(ChainsawScene, SpinsByTheFrameFromTheYawItStartedAt) {
    load();
    const SpinCase cases[] = {{0, 0, 1}, {2, 30, 1}, {3, 30, 1.5f}, {5, 350, 1.5f}};
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children");
        SceneObject& spinner = engine.createObject("Spinner");
        spinner.transform().setEulerAngles({0, c.startYaw, 0});
        for (int i = 0; i < c.children; ++i)
            engine.createObject("Part", &spinner);
        auto& spin = spinner.add<games::RotateSlice>();
        engine.step(); // its start
        float started = spin.yaw();
        EXPECT_NEAR(started, c.startYaw - c.step, 1e-4f);
        engine.run(10);
        EXPECT_NEAR(spin.yaw(), started - 10 * c.step, 1e-4f);
        Vec3 facing = spinner.transform().forward();
        EXPECT_LT(distance(facing, platform::Quat::euler({0, spin.yaw(), 0}) * Vec3::forward()), 1e-4f);
        engine.destroy(spinner);
    }
    // The stack itself, with its forty slices.
    float yaw = spin();
    engine.run(4);
    EXPECT_NEAR(spin(), yaw - 6, 1e-4f);
}

TEST_F(ChainsawScene, TheChainScrollsAndBlinksEveryFrame) {
    load();
    float offset = chainOffset();
    std::vector<float> alphas;
    for (int frame = 0; frame < 8; ++frame) {
        engine.step();
        alphas.push_back(chainAlpha());
        EXPECT_EQ(chainOffset(), offset + static_cast<float>(frame + 1));
    }
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        EXPECT_TRUE(alphas[i] == 0 || alphas[i] == 1) << alphas[i];
        EXPECT_NE(alphas[i], alphas[i - 1]);
    }
    // The chain's own material: the catalogue's keeps its look.
    auto* shared = platform::assets().find<platform::Material>("ChainsawChain");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->color.a, 1);
    EXPECT_EQ(shared->mainTextureOffset.x, 0);
}

} // namespace
