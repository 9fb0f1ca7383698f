// Sphere painters painting paintable textures, on a unit quad with a 16 by 16
// texture: texel (i, j) has its centre at (-0.5 + (i + 0.5) / 16, -0.5 + (j + 0.5) / 16, 0).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/window/surface.h"
#include "platform/render/material.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/sphere_painter.h"
#include "platform/render/texture.h"
#include "platform/scene_object.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Paints a small quad and compares its texels with distances worked out here. PaintedQuad holds
// the scene, brushAt() places the brush and steps the engine once, and texel() reads the painted
// copy, which exists after the first paint has landed. A stroke runs on from one brushAt() to the
// next until the brush is set inactive, so tests that need a separate stamp switch it off in
// between. Tables of cases build a FreshQuad per case, so that no case inherits another's changes.
constexpr int kSide = 16;
const Color kBase{0.2f, 0.3f, 0.4f, 1};
const Color kRed{1, 0, 0, 1};

Vec3 texelCentre(int i, int j) {
    return {-0.5f + (i + 0.5f) / kSide, -0.5f + (j + 0.5f) / kSide, 0};
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    // Clamping keeps the nearest point between a and b, so the ends are round. The two must
    // differ, or the division is by zero.
    float t = std::clamp(dot(p - a, ab) / ab.lengthSquared(), 0.0f, 1.0f);
    return (p - (a + ab * t)).length();
}

// The quad with its texture in group 2, and a brush of group 2, off until it is first put down.
struct PaintedQuad {
    explicit PaintedQuad(Engine& e) : engine(e) {
        base.name = "Base";
        base.width = base.height = kSide;
        // The base has a flat colour and no pixels, so the painter's copy has to fill them in.
        base.color = kBase;
        look.name = "Look";
        quad = &engine.createObject("Quad");
        quad->add<MeshFilter>().mesh = Mesh::primitive("Quad");
        renderer = &quad->add<MeshRenderer>();
        renderer->setMaterial(&look);
        paintable = &quad->add<PaintableTexture>();
        paintable->group = 2;
        paintable->setTexture(&base);
        brush = &engine.createObject("Brush");
        painter = &brush->add<SpherePainter>();
        painter->group = 2;
        painter->radius = 0.2f;
        painter->setBlendMode(PaintBlend::kColour, nullptr, kRed);
        // Left active, the brush would begin its stroke at its starting position on the first
        // step.
        brush->setActive(false);
    }

    // Puts the brush at `p` and lets a frame pass.
    void brushAt(Vec3 p) {
        // The position is set before the brush is switched on, so the first stamp falls at `p`.
        brush->transform().setPosition(p);
        brush->setActive(true);
        engine.step();
    }
    // Rows run from the bottom: texel (8, 8) is pixel 8 * 16 + 8 = 136.
    Color texel(int i, int j) const { return paintable->painted()->pixels.at(j * kSide + i); }

    Engine& engine;
    Texture base;
    Material look;
    SceneObject* quad = nullptr;
    MeshRenderer* renderer = nullptr;
    PaintableTexture* paintable = nullptr;
    SceneObject* brush = nullptr;
    SpherePainter* painter = nullptr;
};

// RenderTest comes first among the bases because PaintedQuad's constructor creates objects on its
// engine. Both have a member named `engine`, and the using declaration picks the one meant.
struct TexturePaintingTest : RenderTest, PaintedQuad {
    TexturePaintingTest() : PaintedQuad(RenderTest::engine) {}
    using PaintedQuad::engine;
};

// A quad on an engine of its own, for a table of cases.
struct FreshEngine {
    FreshEngine() {
        registerRenderComponents();
        engine.newScene("Test");
    }
    Engine engine;
};
// The engine sits in a base and not in a member, since members are built after all bases and
// PaintedQuad needs a ready scene.
struct FreshQuad : FreshEngine, PaintedQuad {
    FreshQuad() : PaintedQuad(FreshEngine::engine) {}
    using PaintedQuad::engine;
};

TEST_F(TexturePaintingTest, AStampPaintsTheTexelsWithinItsRadiusAndNoOther) {
    // The centre floats 0.05 above the quad, so the distance in space decides: in the plane the
    // disc's radius is sqrt(0.2 * 0.2 - 0.05 * 0.05), about 0.194.
    const Vec3 centre{0.1f, -0.2f, 0.05f};
    brushAt(centre);

    ASSERT_NE(paintable->painted(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture, paintable->painted())
        << "the renderer's own material shows it";
    EXPECT_NE(renderer->sharedMaterial(), &look);
    EXPECT_EQ(look.mainTexture, nullptr) << "the shared material is untouched";
    EXPECT_TRUE(base.pixels.empty()) << "the base is copied, not painted";
    int painted = 0;
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            bool within = distance(texelCentre(i, j), centre) <= painter->radius;
            EXPECT_EQ(texel(i, j), within ? kRed : kBase) << i << "," << j;
            painted += within;
        }
    // The disc covers about 30 texels. This keeps the loop from passing with nothing painted.
    EXPECT_GT(painted, 20);
}

TEST_F(TexturePaintingTest, AFastStrokeLeavesNoGap) {
    painter->radius = 0.1f;
    const Vec3 from{-0.45f, -0.1f, 0}, to{0.45f, 0.2f, 0};
    brushAt(from);
    // The move is about 0.95 long against a radius of 0.1, so stamps at the two ends alone would
    // leave most of it bare.
    brushAt(to); // the whole way in one frame
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            float d = distanceToSegment(texelCentre(i, j), from, to);
            // The band between 0.095 and 0.1 is not checked, so a row of overlapping round stamps,
            // whose outline dips between centres, passes too.
            if (d <= 0.95f * painter->radius) {
                EXPECT_EQ(texel(i, j), kRed) << i << "," << j;
            } else if (d > painter->radius) {
                EXPECT_EQ(texel(i, j), kBase) << i << "," << j;
            }
        }
}

TEST_F(TexturePaintingTest, OtherGroupsInactiveObjectsAndStillPaintersAddNothing) {
    struct Case {
        const char* what;
        void (*set)(PaintedQuad&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"a painter of another group", [](PaintedQuad& t) { t.painter->group = 3; }},
        {"a texture on an inactive object", [](PaintedQuad& t) { t.quad->setActive(false); }},
        {"a texture switched off", [](PaintedQuad& t) { t.paintable->setEnabled(false); }},
        {"a painter switched off", [](PaintedQuad& t) { t.painter->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        FreshQuad t;
        c.set(t);
        // Two positions try both a first stamp and a move. brushAt() switches on the brush object
        // alone, so what the case turned off stays off.
        t.brushAt({0, 0, 0});
        t.brushAt({0.3f, 0, 0});
        EXPECT_EQ(t.paintable->painted(), nullptr) << c.what;
        EXPECT_EQ(t.renderer->sharedMaterial(), &t.look) << c.what;
    }

    // Standing still: no stamp after the first, so paint made meanwhile stays.
    brushAt({0, 0, 0});
    // Wiping the copy by hand makes a further stamp visible as red.
    paintable->painted()->pixels.assign(kSide * kSide, kBase);
    engine.run(3);
    for (const Color& c : paintable->painted()->pixels)
        ASSERT_EQ(c, kBase);
    // A position that is no number paints nothing.
    brushAt({std::nanf(""), 0, 0});
    for (const Color& c : paintable->painted()->pixels)
        ASSERT_EQ(c, kBase);
    // Off and on again, it stamps where it appears.
    brush->setActive(false);
    brushAt({0, 0, 0});
    // The point (0, 0) is where four texels meet; the centre of (8, 8) is 0.03125 away on both
    // axes, well within the radius.
    EXPECT_EQ(texel(8, 8), kRed);
}

TEST_F(TexturePaintingTest, ModeNineCopiesThePatternsTexelAtTheSameCoordinate) {
    Texture pattern;
    pattern.width = pattern.height = kSide;
    // Neighbouring texels differ in colour, so a copy shifted by one texel would show.
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
            pattern.pixels.push_back({i / 16.0f, j / 16.0f, (i + j) % 2 ? 1.0f : 0.5f, 1});
    painter->setBlendMode(PaintBlend::kTextureTimesColour, &pattern, {0.5f, 1, 1, 0.8f});
    painter->radius = 0.3f;
    brushAt({0, 0, 0});
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            if (distance(texelCentre(i, j), {}) > painter->radius) continue;
            Color p = pattern.pixels[j * kSide + i];
            // The product is taken channel by channel. For texel (8, 8) the pattern is (0.5, 0.5,
            // 0.5, 1) and the result (0.25, 0.5, 0.5, 0.8).
            EXPECT_EQ(texel(i, j), Color(p.r * 0.5f, p.g, p.b, 0.8f)) << i << "," << j;
        }

    // A pattern without pixels gives its flat colour.
    Texture flat;
    flat.color = {0, 0.5f, 1, 1};
    painter->setBlendMode(PaintBlend::kTextureTimesColour, &flat, Color::white());
    // The brush has to move a little, as a painter standing still adds no stamp.
    brushAt({0.05f, 0, 0});
    EXPECT_EQ(texel(8, 8), flat.color);
}

TEST_F(TexturePaintingTest, AnUnknownModePaintsNothingWithOneErrorLine) {
    painter->setBlendMode(4, nullptr, kRed);
    brushAt({0, 0, 0});
    brushAt({0.2f, 0, 0});
    EXPECT_EQ(paintable->painted(), nullptr);
    // Two frames with two positions still log the error once.
    EXPECT_EQ(engine.trace().count("error"), 1u);
}

TEST_F(TexturePaintingTest, ANewBaseStartsOver) {
    brushAt({-0.3f, 0, 0});
    Texture second;
    second.width = second.height = 8;
    second.color = {0, 1, 0, 1};
    paintable->setTexture(&second);
    EXPECT_EQ(paintable->painted(), nullptr);
    // The shared material has no main texture, so null is what was shown before painting.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture, nullptr) << "the material shows what it showed before";

    // Without this the stroke would run on from -0.3 to 0.3 and cover the left texel checked
    // below.
    brush->setActive(false); // a fresh stroke
    brushAt({0.3f, 0, 0});
    const Texture& copy = *paintable->painted();
    ASSERT_EQ(copy.width, 8);
    ASSERT_EQ(copy.pixels.size(), 64u);
    // On the 8 by 8 copy, column 1 has its centre at x = -0.3125, under the old stamp, and column
    // 6 at 0.3125, under the new one.
    EXPECT_EQ(copy.pixels[4 * 8 + 1], second.color) << "the old stamp is gone";
    EXPECT_EQ(copy.pixels[4 * 8 + 6], kRed);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture, &copy);
}

TEST_F(TexturePaintingTest, WithoutABaseTheFirstPaintCopiesTheMaterialsTexture) {
    Texture shown;
    shown.width = shown.height = 4;
    shown.pixels.assign(16, {0, 0, 1, 1});
    struct Case {
        const char* what;
        Texture* main;
        int side;
        Color away;
    };
    const Case cases[] = {{"the material's main texture", &shown, 4, {0, 0, 1, 1}},
                          {"plain white without one", nullptr, 256, Color::white()}};
    for (const Case& c : cases) {
        FreshQuad t;
        t.look.mainTexture = c.main;
        // Takes away the base that PaintedQuad set, so the first paint has to look to the
        // material.
        t.paintable->setTexture(nullptr);
        // The brush is near the top right corner, so the last pixel is painted and the first,
        // bottom left, keeps the copied colour at both sizes.
        t.brushAt({0.4f, 0.4f, 0});
        const Texture& copy = *t.paintable->painted();
        EXPECT_EQ(copy.width, c.side) << c.what;
        EXPECT_EQ(copy.pixels.front(), c.away) << c.what;
        EXPECT_EQ(copy.pixels.back(), kRed) << c.what;
        EXPECT_EQ(t.look.mainTexture, c.main) << c.what;
    }
}

// The texel the window shows at a world point of the quad: the surface's
// interpolated coordinate, moved by the material's offset and scale and wrapped.
std::pair<int, int> drawnTexel(const MeshRenderer& r, Vec3 world) {
    const Mesh& mesh = *r.object().get<MeshFilter>()->mesh;
    app::window::Surface s;
    app::window::buildSurface(mesh.vertices, mesh.indices, s);
    // Compares in the quad's own frame, where it is flat in z, so x and y are enough below.
    Vec3 p = r.transform().inverseTransformPoint(world);
    for (int t = 0; t < s.triangleCount(); ++t) {
        Vec3 a = s.positions[3 * t], b = s.positions[3 * t + 1], c = s.positions[3 * t + 2];
        // det is twice the triangle's signed area, and u and v are the point's weights towards b
        // and c. Dividing by det gives them the right sign for either winding.
        float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        float u = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / det;
        float v = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / det;
        // A negative weight or a sum above 1 puts the point outside this triangle; the next one is
        // tried.
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float* uv = &s.uvs[6 * t];
        // uv holds the pairs of a, b and c in turn, so the result is a's coordinate plus u and v
        // times the steps to b and c.
        float tu = uv[0] + u * (uv[2] - uv[0]) + v * (uv[4] - uv[0]);
        float tv = uv[1] + u * (uv[3] - uv[1]) + v * (uv[5] - uv[1]);
        const Material& m = *r.sharedMaterial();
        tu = m.mainTextureOffset.x + tu * m.mainTextureScale.x;
        tv = m.mainTextureOffset.y + tv * m.mainTextureScale.y;
        // C++ keeps the sign in %, hence the added kSide: -0.1 gives floor(-1.6) = -2, then 14,
        // while 1.3 gives 20, then 4.
        auto wrap = [](float x) { return (static_cast<int>(std::floor(x * kSide)) % kSide + kSide) % kSide; };
        return {wrap(tu), wrap(tv)};
    }
    // The point lies off the quad; callers test for a negative index.
    return {-1, -1};
}

TEST_F(TexturePaintingTest, APaintedTexelLiesWhereTheWindowDrawsIt) {
    quad->transform().setPosition({2, 1, -1});
    quad->transform().setEulerAngles({0, 90, 30});
    quad->transform().setLocalScale({2, 1, 1});
    look.mainTextureOffset = {0.25f, 0};
    // The texture repeats twice up the quad, so one texel shows at two heights half a quad apart.
    // The points tried below keep clear of that second place.
    look.mainTextureScale = {1, 2};
    painter->radius = 0.1f;
    for (Vec3 local : {Vec3{0.21f, -0.33f, 0}, Vec3{-0.4f, 0.07f, 0}}) {
        Vec3 world = quad->transform().transformPoint(local);
        brushAt(world);
        auto [i, j] = drawnTexel(*renderer, world);
        ASSERT_GE(i, 0);
        EXPECT_EQ(texel(i, j), kRed) << "under the stamp, at " << local.x << "," << local.y;
        // With the quad's scale of 2 on x these lie 0.5, 0.2 and about 0.22 from the stamp in the
        // world, all beyond the radius of 0.1.
        for (Vec3 away : {Vec3{0.25f, 0, 0}, Vec3{0, 0.2f, 0}, Vec3{-0.1f, -0.1f, 0}}) {
            auto [ai, aj] = drawnTexel(*renderer, quad->transform().transformPoint(local + away));
            // The second start with the last step ends at x = -0.5, right on the edge, where
            // rounding may put it off the quad.
            if (ai >= 0) {
                EXPECT_EQ(texel(ai, aj), kBase) << "beside the stamp, at " << local.x << "," << local.y;
            }
        }
        // Wiping the paint and ending the stroke let the second point start clean, with no line
        // drawn from the first.
        paintable->painted()->pixels.assign(kSide * kSide, kBase);
        brush->setActive(false);
    }
}

} // namespace
