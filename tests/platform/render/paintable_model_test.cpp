// The paintable-model switch: a painter's strokes reach an object's
// paintable texture only while the object's PaintableModel is on.
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/paintable_model.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/sphere_painter.h"
#include "platform/render/texture.h"
#include "platform/scene_object.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Sets up a quad that can take paint and a brush beside it on the fixture's engine, and checks
// that the model component gates the strokes. stroke() moves the brush and steps the engine, and
// the tests then read paintable->painted(), which is null until paint has arrived. The quad has
// its mesh, renderer, texture and model components before the first step.
struct PaintableModelTest : RenderTest {
    PaintableModelTest() {
        quad.add<MeshFilter>().mesh = Mesh::primitive("Quad");
        quad.add<MeshRenderer>().setMaterial(&look);
        paintable = &quad.add<PaintableTexture>();
        model = &quad.add<PaintableModel>();
        painter = &brush.add<SpherePainter>();
        painter->radius = 0.2f;
        // Alpha 0 marks the stroke, since the untouched copy of a material without a texture is
        // opaque white.
        painter->setBlendMode(PaintBlend::kColour, nullptr, {1, 0, 0, 0});
    }
    // One stroke across the quad's middle.
    void stroke() {
        for (float x : {-0.3f, 0.0f, 0.3f}) {
            brush.transform().setPosition({x, 0, 0});
            engine.step();
        }
    }

    Material look;
    SceneObject& quad = engine.createObject("Quad");
    SceneObject& brush = engine.createObject("Brush");
    PaintableTexture* paintable = nullptr;
    PaintableModel* model = nullptr;
    SpherePainter* painter = nullptr;
};

TEST_F(PaintableModelTest, PaintReachesTheTextureOnlyWhileTheModelIsOn) {
    model->setEnabled(false);
    stroke();
    EXPECT_EQ(paintable->painted(), nullptr) << "nothing painted, nothing copied";
    EXPECT_EQ(quad.get<MeshRenderer>()->sharedMaterial(), &look);

    model->setEnabled(true);
    stroke();
    ASSERT_NE(paintable->painted(), nullptr);
    const Texture& copy = *paintable->painted();
    // Row height / 2, column width / 2 is the texel just past the middle, under the stroke's stop
    // at 0.
    EXPECT_EQ(copy.pixels[copy.height / 2 * copy.width + copy.width / 2].a, 0) << "the clear colour";

    // Off again: what was painted stays, nothing more is added.
    model->setEnabled(false);
    // `copy` refers to this same texture, so its size holds, and a later stamp would show as a
    // texel that is not white.
    paintable->painted()->pixels.assign(copy.pixels.size(), Color::white());
    stroke();
    for (const Color& c : paintable->painted()->pixels)
        ASSERT_EQ(c, Color::white());
}

TEST_F(PaintableModelTest, AnObjectWithoutAModelIsAlwaysPainted) {
    destroy(*model);
    // A frame passes between the removal and the stroke, and `model` is not read again.
    engine.step();
    stroke();
    EXPECT_NE(paintable->painted(), nullptr);
}

} // namespace
