// The position clamp: each local coordinate into its axis's range, every
// frame while enabled.
#include <gtest/gtest.h>

#include "shell/object_limit_roller.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

TEST_F(ShellTest, TheClampKeepsTheLocalPositionInsideItsLimits) {
    struct Case {
        Vec3 from;
        float minX, maxX; // y and z keep the start limits 0..1
        Vec3 to;
    };
    const Case cases[] = {
        {{2, -1, 0.5f}, 0, 1, {1, 0, 0.5f}},
        {{-5, 0.25f, 1}, 0, 1, {0, 0.25f, 1}},
        // Minimum above the maximum: every value ends at one of the two limits.
        {{0.5f, 0, 0}, 2, 1, {2, 0, 0}},
        {{3, 0, 0}, 2, 1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto& clamp = make<ObjectLimitRoller>("Stick", [&](ObjectLimitRoller& r) {
            r.minX = c.minX;
            r.maxX = c.maxX;
        });
        clamp.transform().setLocalPosition(c.from);
        engine.step();
        Vec3 p = clamp.transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, c.to.x);
        EXPECT_FLOAT_EQ(p.y, c.to.y);
        EXPECT_FLOAT_EQ(p.z, c.to.z);
        destroy(clamp.object());
    }
}

TEST_F(ShellTest, ADisabledClampLeavesThePositionAlone) {
    auto& clamp = make<ObjectLimitRoller>("Stick");
    clamp.setEnabled(false);
    clamp.transform().setLocalPosition({5, 5, 5});
    engine.run(3);
    EXPECT_FLOAT_EQ(clamp.transform().localPosition().x, 5);
    clamp.setEnabled(true);
    engine.step();
    EXPECT_FLOAT_EQ(clamp.transform().localPosition().x, 1);
}
