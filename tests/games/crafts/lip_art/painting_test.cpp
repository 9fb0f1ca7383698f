// The paint: the lipstick paints the lips clear only once their paintable
// model is on; the spray paints the stencil with the level's pattern in the
// level's colour, and no other level's.
#include <stdexcept>
#include <string>

#include "lip_art_fixture.h"
#include "platform/render/paintable_model.h"
#include "platform/render/renderer.h"
#include "platform/render/sphere_painter.h"

namespace {

using platform::Color;
using platform::Vec3;
using testing_support::LipArtScene;

// The tool's own position that puts its painter at `spot`.
Vec3 toolFor(platform::SceneObject& tool, const std::string& painter, Vec3 spot) {
    for (auto& c : tool.children())
        if (c->name == painter) return spot + (tool.transform().position() - c->transform().position());
    throw std::runtime_error("no painter " + painter);
}

TEST_F(LipArtScene, TheLipstickPaintsTheLipsClearOnlyFromTheLipstickStage) {
    load({{"damageVal", 1}});
    auto& lipstick = at("Lipstick");
    const Vec3 rest = lipstick.transform().position();
    // Shown early by hand, its stroke over the lips leaves them unpainted.
    lipstick.setActive(true);
    dragWorld(rest, toolFor(lipstick, "Brush", kMouth), 20);
    EXPECT_EQ(paintable("Lips").painted(), nullptr);
    lipstick.setActive(false);

    clickDoneWhenShown(11);
    ASSERT_TRUE(at("Lips").need<platform::PaintableModel>().enabled());
    dragWorld(rest, toolFor(lipstick, "Brush", kMouth + Vec3{-1, 0, 0}), 20);
    const platform::Texture* painted = paintable("Lips").painted();
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(at("Lips").need<platform::MeshRenderer>().sharedMaterial()->mainTexture, painted);
    // The lips' middle (its texture's middle) is clear; their left corner is not.
    auto texel = [&](float u, float v) {
        return painted->pixels[static_cast<int>(v * painted->height) * painted->width +
                               static_cast<int>(u * painted->width)];
    };
    EXPECT_EQ(texel(0.3f, 0.5f).a, 0) << "under the stroke's end";
    EXPECT_EQ(texel(0.02f, 0.5f), Color::white()) << "beyond it";
}

TEST_F(LipArtScene, TheSprayPaintsTheStencilInItsLevelsColourOnly) {
    for (int level : {2, 1}) {
        SCOPED_TRACE("content " + std::to_string(level));
        load({{"LipArtLevels", level}, {"damageVal", 1}});
        const int num = game().num;
        clickDoneWhenShown(11);
        clickDoneWhenShown(8);
        auto& machine = at("SprayMachine");
        const std::string painter = "Paint " + std::to_string(num);
        const Color colour = at("SprayMachine/" + painter).need<platform::SpherePainter>().blendMode().color;
        dragWorld(machine.transform().position(), toolFor(machine, painter, kMouth + Vec3{0.5f, 0, 0}), 20);
        const platform::Texture* painted = paintable("Stencil").painted();
        ASSERT_NE(painted, nullptr);
        const platform::Texture& stencil = *game().covers[num];
        ASSERT_EQ(painted->width, stencil.width) << "a copy of the level's stencil";
        int inColour = 0, clear = 0, unpainted = 0;
        for (std::size_t i = 0; i < painted->pixels.size(); ++i) {
            const Color& c = painted->pixels[i];
            if (c == colour)
                ++inColour;
            else if (c.a == 0)
                ++clear;
            else if (c == stencil.pixels[i])
                ++unpainted;
            else
                ADD_FAILURE() << "texel " << i << " is neither the stencil, nor clear, nor the colour";
        }
        EXPECT_GT(inColour, 100);
        EXPECT_GT(clear, 100);
        EXPECT_GT(unpainted, inColour + clear) << "only under the stroke";
        EXPECT_EQ(errors(), "");
    }
}

} // namespace
