// What a frame shows: the shapes of active objects with their renderers on,
// as their materials, weights and settings say, and the UI on top in canvas
// and tree order; all read without changing the game.
#include <gtest/gtest.h>

#include "app/window/draw_list.h"
#include "platform/builtins.h"
#include "platform/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/material_instances.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

using namespace platform;
using namespace app::window;

namespace {

// The renderers are given the addresses of these three materials, so a test that changes one sees
// it in the next list it builds. Each test gets a fresh engine with a 540 by 960 screen and a
// store kept in memory.
struct DrawListTest : ::testing::Test {
    DrawListTest() : engine(EngineOptions{":memory:", 1, {540, 960}, false}) {
        registerPlatformComponents();
        engine.newScene("Test");
        red.color = {1, 0, 0, 1};
        glass.color = {0.5f, 0.5f, 1, 0.4f};
        glass.shader = "transparent";
        flat.shader = "unlit";
    }

    // The tag is what makes this the main camera; a test that skips this helper gets no view and
    // an empty solid list. The default place is 10 units in front of the origin, where shapes are
    // created.
    SceneObject& camera(Vec3 at = {0, 0, -10}) {
        auto& o = engine.createObject("Main Camera");
        o.tag = "MainCamera";
        o.transform().setPosition(at);
        o.add<Camera>().backgroundColor = {0.1f, 0.2f, 0.3f, 1};
        return o;
    }
    // Returns the renderer, not the object, so that callers can set the material slot or sorting
    // order directly and reach the object through it. A null parent puts the cube at the top of
    // the tree.
    MeshRenderer& cube(const std::string& name, Material* m, SceneObject* parent = nullptr) {
        auto& o = engine.createObject(name, parent);
        o.add<MeshFilter>().mesh = Mesh::primitive("Cube");
        auto& r = o.add<MeshRenderer>();
        r.setMaterial(m);
        return r;
    }
    Canvas& canvas(const std::string& name, int order) {
        auto& c = engine.createObject(name).add<Canvas>();
        c.sortOrder = order;
        return c;
    }
    // A UI element by its bottom-left corner and size in canvas units.
    SceneObject& element(const std::string& name, SceneObject& parent, Vec2 corner, Vec2 size) {
        auto& o = engine.createObject(name, &parent);
        auto& r = o.add<UiRect>();
        // With both anchors and the pivot on the same corner, the position is the offset from the
        // parent's bottom-left corner and the size does not stretch with the parent. The pixel
        // numbers in the tests below rely on this.
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.position = corner;
        r.size = size;
        return o;
    }
    static std::vector<std::string> paths(const std::vector<WorldItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(i.objectPath);
        return out;
    }
    static std::vector<std::string> paths(const std::vector<UiItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(i.objectPath);
        return out;
    }

    Engine engine;
    Material red, glass, flat;
};

} // namespace

TEST_F(DrawListTest, OnlyActiveObjectsWithTheirRendererOnAreDrawn) {
    camera();
    cube("Shown", &red);
    cube("Switched off", &red).object().setActive(false);
    cube("Renderer off", &red).setEnabled(false);
    auto& parent = engine.createObject("Parent");
    cube("Child", &red, &parent);
    // Only the parent is switched off; the child's own flag stays on, so the list has to follow
    // the whole chain of parents. That is also why switching the parent back on is enough to show
    // the child again.
    parent.setActive(false);
    engine.createObject("No mesh").add<MeshRenderer>();
    DrawList list = buildDrawList(engine);
    EXPECT_EQ(paths(list.solid), (std::vector<std::string>{"Shown"}));
    EXPECT_TRUE(list.blended.empty());
    // One cube is six faces of two triangles, so a hidden cube that slipped in would raise the
    // count to 24.
    EXPECT_EQ(list.triangleCount(), 12);

    parent.setActive(true);
    EXPECT_EQ(paths(buildDrawList(engine).solid), (std::vector<std::string>{"Shown", "Parent/Child"}));
}

TEST_F(DrawListTest, TheMainCameraGivesTheViewAndWithoutOneOnlyTheUiIsDrawn) {
    cube("Cube", &red);
    auto& ui = canvas("Canvas", 0);
    element("Panel", ui.object(), {0, 0}, {100, 100}).add<Image>();
    DrawList none = buildDrawList(engine);
    EXPECT_FALSE(none.view);
    EXPECT_TRUE(none.solid.empty());
    EXPECT_EQ(none.ui.size(), 1u);
    EXPECT_EQ(none.background, (Color{0, 0, 0, 1}));

    auto& cam = camera({0, 1, -10});
    cam.get<Camera>()->orthographic = true;
    DrawList seen = buildDrawList(engine);
    ASSERT_TRUE(seen.view);
    EXPECT_TRUE(seen.view->orthographic);
    EXPECT_EQ(seen.view->position, (Vec3{0, 1, -10}));
    EXPECT_EQ(seen.background, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(seen.screen, (Vec2{540, 960}));
    // The cube is at the origin and the camera at (0, 1, -10), so the distance is the root of 0 +
    // 1 + 100. It is measured in a straight line to the camera, not as depth along the view, which
    // would be 10, even for an orthographic camera.
    EXPECT_FLOAT_EQ(seen.solid.at(0).distance, std::sqrt(101.0f));
}

TEST_F(DrawListTest, MaterialsDecideLightColourAndSeeThroughShapesComeFarToNear) {
    camera();
    Texture tan;
    tan.color = {1, 0.5f, 0.5f, 1};
    red.mainTexture = &tan; // a texture without pixels shows its colour
    cube("Red", &red);
    cube("Flat", &flat);
    cube("Near glass", &glass).transform().setPosition({0, 0, -5});
    cube("Far glass", &glass).transform().setPosition({0, 0, 5});
    auto& front = cube("Sorted first", &glass);
    // At z -8 this cube is only 2 units from the camera, nearer than the others at 5 and 15, so
    // distance alone would put it last. Coming first shows that the sorting order outranks
    // distance.
    front.sortingOrder = -1;
    front.transform().setPosition({0, 0, -8});
    DrawList list = buildDrawList(engine);
    ASSERT_EQ(paths(list.solid), (std::vector<std::string>{"Red", "Flat"}));
    EXPECT_TRUE(list.solid[0].look.lit);
    // Red times the texture's colour is 1 × 1, 0 × 0.5 and 0 × 0.5, which is red again; a texture
    // colour that replaced the material's would give (1, 0.5, 0.5).
    EXPECT_EQ(list.solid[0].look.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.solid[0].look.texture, nullptr);
    EXPECT_FALSE(list.solid[1].look.lit);
    EXPECT_EQ(paths(list.blended), (std::vector<std::string>{"Sorted first", "Far glass", "Near glass"}));
    EXPECT_FLOAT_EQ(list.blended[1].look.color.a, 0.4f);

    tan.width = tan.height = 1;
    // The pixel count has to match width times height, here 1. The look then carries the texture
    // itself, and its colour stays the material's red rather than taking the green of the pixel.
    tan.pixels = {Color{0, 1, 0, 1}}; // painted: now it shows its pixels
    EXPECT_EQ(buildDrawList(engine).solid[0].look.texture, &tan);
    EXPECT_EQ(buildDrawList(engine).solid[0].look.color, (Color{1, 0, 0, 1}));
}

TEST_F(DrawListTest, ASkinnedMeshIsDrawnWithItsBlendShapeWeights) {
    camera();
    Mesh drop;
    drop.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    drop.indices = {0, 1, 2};
    drop.blendShapes.push_back({"Splat", {{0, 0, 0}, {1, 0, 0}, {0, -2, 0}}});
    auto& skin = engine.createObject("Drop").add<SkinnedMeshRenderer>();
    skin.sharedMesh = &drop;
    // Weights are percentages: 50 adds half of each offset to its vertex. The second vertex goes
    // from x 1 to 1 + 0.5 × 1 = 1.5, and the third from y 1 to 1 - 0.5 × 2 = 0.
    skin.setBlendShapeWeight(0, 50);
    DrawList list = buildDrawList(engine);
    const auto& item = std::get<MeshItem>(list.solid.at(0).shape);
    EXPECT_EQ(item.vertices(), (std::vector<Vec3>{{0, 0, 0}, {1.5f, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(drop.vertices[1], (Vec3{1, 0, 0})); // the mesh itself is as it was
}

// A mesh in parts is drawn part by part, each with its slot's material;
// further slots draw the last part again, and parts without a slot are plain.
TEST_F(DrawListTest, EachPartOfAMeshIsDrawnWithTheMaterialOfItsSlot) {
    camera();
    Material black;
    black.color = {0, 0, 0, 1};
    Mesh stick;
    stick.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // The parts have one and two triangles, so the count tells which were drawn: both once give 3,
    // and a third slot that repeats the last part gives 1 + 2 + 2 = 5.
    stick.setParts({{0, 1, 2}, {2, 1, 3, 0, 1, 3}});
    auto& o = engine.createObject("Stick");
    o.add<MeshFilter>().mesh = &stick;
    auto& r = o.add<MeshRenderer>();
    struct Case {
        const char* name;
        std::vector<Material*> slots;
        std::vector<int> parts;     // drawn, item by item
        std::vector<Color> colours; // of each item
        int triangles;
    };
    // White is expected in two situations: for a part that has no slot, and for the unlit
    // material, whose colour the fixture leaves at its default.
    const Color white = Color::white(), redC{1, 0, 0, 1}, blackC{0, 0, 0, 1};
    const Case cases[] = {
        {"two slots", {&red, &black}, {0, 1}, {redC, blackC}, 3},
        {"swapped", {&black, &red}, {0, 1}, {blackC, redC}, 3},
        {"one slot", {&red}, {0, 1}, {redC, white}, 3},
        {"three slots", {&red, &black, &flat}, {0, 1, 1}, {redC, blackC, white}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.setMaterials(c.slots);
        DrawList list = buildDrawList(engine);
        // The loop below indexes the list by the expected parts, so a list of another length has
        // to end the test here.
        ASSERT_EQ(list.solid.size(), c.parts.size());
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            EXPECT_EQ(std::get<MeshItem>(list.solid[i].shape).part, c.parts[i]);
            EXPECT_EQ(list.solid[i].look.color, c.colours[i]);
        }
        EXPECT_EQ(list.triangleCount(), c.triangles);
    }
    // A see-through slot sends its part to the blended shapes alone.
    r.setMaterials({&red, &glass});
    DrawList list = buildDrawList(engine);
    ASSERT_EQ(list.solid.size(), 1u);
    ASSERT_EQ(list.blended.size(), 1u);
    EXPECT_EQ(std::get<MeshItem>(list.blended[0].shape).part, 1);
}

TEST_F(DrawListTest, SpritesLinesAndParticlesAreDrawnAsTheirSettingsSay) {
    camera();
    Texture sheet;
    sheet.width = 4;
    sheet.height = 2;
    sheet.pixels.assign(8, Color::white());
    Sprite star;
    star.texture = &sheet;
    // The rectangle is in pixels of the sheet: 2 by 2, starting at x 2. At one pixel per unit the
    // sprite is 2 units each way around its centre, hence corners at -1 and 1.
    star.rect = {2, 0, 2, 2};
    star.pixelsPerUnit = 1;
    auto& sr = engine.createObject("Star").add<SpriteRenderer>();
    sr.sprite = &star;
    sr.color = {1, 1, 0, 1};
    sr.flipX = true;

    auto& line = engine.createObject("Line").add<LineRenderer>();
    line.transform().setPosition({0, 5, 0});
    line.useWorldSpace = false;
    line.positions = {{0, 0, 0}, {1, 0, 0}};
    line.color = {0, 1, 0, 1};
    auto& single = engine.createObject("One point").add<LineRenderer>();
    // A single point makes no segment, so this line must not appear; the solid list checked
    // further down holds the other line alone.
    single.positions = {{0, 0, 0}};

    auto& smoke = engine.createObject("Smoke").add<ParticleSystem>();
    // Stopped first, so that the particles are exactly the three emitted by hand.
    smoke.stop();
    smoke.emit(3);

    DrawList list = buildDrawList(engine);
    ASSERT_EQ(paths(list.blended).size(), 2u); // sprite and particles blend; the opaque line does not
    const WorldItem* spriteItem = nullptr;
    const WorldItem* particleItem = nullptr;
    // The two items are looked up by the kind of shape they hold, so this test does not depend on
    // the order in which they blend.
    for (const auto& i : list.blended) {
        if (std::holds_alternative<SpriteItem>(i.shape)) spriteItem = &i;
        if (std::holds_alternative<ParticlesItem>(i.shape)) particleItem = &i;
    }
    ASSERT_TRUE(spriteItem && particleItem);
    const auto& s = std::get<SpriteItem>(spriteItem->shape);
    EXPECT_EQ(s.lo, (Vec2{-1, -1}));
    EXPECT_EQ(s.hi, (Vec2{1, 1}));
    // Unmirrored, the texture runs from 2/4 = 0.5 to 4/4 = 1 across the sheet. Flipping swaps
    // these two ends and leaves the corners of the sprite where they were.
    EXPECT_EQ(s.uvLo, (Vec2{1, 0})); // the right half of the sheet, mirrored
    EXPECT_EQ(s.uvHi, (Vec2{0.5f, 1}));
    EXPECT_EQ(spriteItem->look.color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(spriteItem->look.texture, &sheet);
    EXPECT_EQ(std::get<ParticlesItem>(particleItem->shape).particles->size(), 3u);
    EXPECT_TRUE(s.outline.empty());

    // With an outline only that polygon shows, each corner at its place on the sheet.
    sr.outline = {{-1, -1}, {0, -1}, {0, 1}};
    // Replacing the list ends the life of the items that `s`, `spriteItem` and `particleItem`
    // refer to, so nothing after this line may use them.
    list = buildDrawList(engine);
    for (const auto& i : list.blended)
        if (auto* cut = std::get_if<SpriteItem>(&i.shape)) {
            EXPECT_EQ(cut->outline, (std::vector<Vec2>{{-1, -1}, {0, -1}, {0, 1}}));
            // Across the mirrored sprite the texture goes from 1 at x -1 to 0.5 at x 1, so a
            // corner at x 0 falls halfway, at 0.75. The outline itself is not mirrored.
            EXPECT_EQ(cut->outlineUv, (std::vector<Vec2>{{1, 0}, {0.75f, 0}, {0.75f, 1}}));
            EXPECT_EQ(cut->hi, (Vec2{0, 1}));
        }
    // The cut sprite is one triangle, the single line segment two, and each of the three particles
    // two: 9 in all.
    EXPECT_EQ(list.triangleCount(), 1 + 2 * 1 + 2 * 3);

    ASSERT_EQ(paths(list.solid), (std::vector<std::string>{"Line"}));
    const auto& l = std::get<LineItem>(list.solid[0].shape);
    EXPECT_EQ(l.points, (std::vector<Vec3>{{0, 5, 0}, {1, 5, 0}})); // its own space, placed in the world
    EXPECT_EQ(list.solid[0].look.color, (Color{0, 1, 0, 1}));
}

TEST_F(DrawListTest, ParticlesAreTintedByTheirRenderersMaterialAndHiddenWithIt) {
    camera();
    // Builds a new list on each call, so a change to the renderer shows without stepping the
    // engine. The look is returned by value because the list is gone when the call ends.
    auto particleLook = [&]() -> std::optional<Look> {
        for (const auto& i : buildDrawList(engine).blended)
            if (i.objectPath == "Burst") return i.look;
        return std::nullopt;
    };
    auto& burst = engine.createObject("Burst");
    auto& ps = burst.add<ParticleSystem>();
    ps.stop();
    ps.emit(3);
    ASSERT_TRUE(particleLook());
    EXPECT_EQ(particleLook()->color, Color::white()) << "without a renderer: the particles' own colours";

    auto& r = burst.add<ParticleRenderer>();
    r.setMaterial(&red);
    EXPECT_EQ(particleLook()->color, red.color);
    r.setMaterial(&glass); // swapped by code
    ASSERT_TRUE(particleLook());
    EXPECT_EQ(particleLook()->color, glass.color);
    EXPECT_FALSE(particleLook()->lit);
    EXPECT_TRUE(particleLook()->blended);

    r.setEnabled(false);
    EXPECT_FALSE(particleLook()) << "the renderer off hides the particles";
    // Hiding affects the drawing alone; the system keeps its particles.
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(DrawListTest, TheUiComesInCanvasOrderThenTreeOrderWithFillClipAndTextSize) {
    auto& top = canvas("Top", 1);
    auto& under = canvas("Under", -1);
    element("Back", under.object(), {0, 0}, {1080, 1920}).add<Image>();
    auto& bar = element("Bar", top.object(), {100, 100}, {400, 50});
    auto& fill = bar.add<Image>();
    fill.color = {1, 0.5f, 0, 1};
    fill.setFillAmount(0.25f);
    auto& label = element("Label", bar, {0, 0}, {400, 50}).add<TextLabel>();
    label.text = "<b>Level</b> 3";
    label.fontSize = 40;
    element("Empty", bar, {0, 0}, {10, 10}).add<TextLabel>();
    element("Hidden", top.object(), {0, 0}, {10, 10}).add<Image>().setEnabled(false);
    // Three elements must leave no item: a label without text, an image switched off and an image
    // filled to nothing. The scroll view adds none of its own either, but it clips its children.
    element("Nothing", top.object(), {0, 0}, {10, 10}).add<Image>().setFillAmount(0);

    auto& view = element("View", top.object(), {0, 1000}, {200, 200});
    view.add<ScrollView>();
    // The tile reaches from 150 to 250 in a view 200 wide, so it sticks out. It stays in the list
    // at full size, and the clip rectangle is what hides the overhang.
    element("Tile", view, {150, 150}, {100, 100}).add<Image>();

    DrawList list = buildDrawList(engine);
    EXPECT_EQ(paths(list.ui),
              (std::vector<std::string>{"Under/Back", "Top/Bar", "Top/Bar/Label", "Top/View/Tile"}));
    // The screen is half the reference size: a canvas unit is half a pixel.
    const auto& bar1 = std::get<UiImageItem>(list.ui[1].shape);
    EXPECT_EQ(bar1.rect.min, (Vec2{50, 50}));
    // The bar starts at pixel 50 and is 400 units, or 200 pixels, wide; a quarter of that ends at
    // 100. The texture is cut at 0.25 as well, so the picture is cropped and not squeezed.
    EXPECT_EQ(bar1.rect.max, (Vec2{100, 75})); // a quarter of its 200 pixels
    EXPECT_EQ(bar1.uvHi.x, 0.25f);
    EXPECT_EQ(bar1.color, (Color{1, 0.5f, 0, 1}));
    const auto& text = std::get<UiTextItem>(list.ui[2].shape);
    EXPECT_EQ(text.text, "Level 3");
    EXPECT_EQ(text.pixelSize, 20);
    // The label lies over the whole bar, up to (100 + 400) / 2 = 250, because the bar's fill does
    // not shrink the space of its children.
    EXPECT_EQ(text.rect.max, (Vec2{250, 75}));
    EXPECT_FALSE(list.ui[1].clip);
    ASSERT_TRUE(list.ui[3].clip);
    // The view's own rectangle in pixels: from (0, 1000) with size 200 by 200 in canvas units, all
    // halved.
    EXPECT_EQ(list.ui[3].clip->min, (Vec2{0, 500}));
    EXPECT_EQ(list.ui[3].clip->max, (Vec2{100, 600}));
}

TEST_F(DrawListTest, AButtonsPictureDarkensWhileHeldAndFadesWhenItCannotBePressed) {
    auto& ui = canvas("Canvas", 0);
    auto& play = element("Play", ui.object(), {0, 0}, {400, 200});
    play.add<Image>().color = {1, 1, 1, 1};
    auto& button = play.add<Button>();
    auto colour = [&] { return std::get<UiImageItem>(buildDrawList(engine).ui.at(0).shape).color; };
    EXPECT_EQ(colour(), (Color{1, 1, 1, 1}));
    // The press is given in screen pixels; the button covers 200 by 100 of them from the corner.
    // The step after it is what lets the button take notice.
    engine.input().press({50, 50});
    engine.step();
    EXPECT_EQ(colour(), (Color{0.78f, 0.78f, 0.78f, 1}));
    engine.input().release();
    engine.step();
    EXPECT_EQ(colour(), (Color{1, 1, 1, 1}));
    button.interactable = false;
    // No step is needed here: the list reads whether the button can be pressed at the moment it is
    // built.
    EXPECT_EQ(colour(), (Color{0.78f, 0.78f, 0.78f, 0.5f}));
}

TEST_F(DrawListTest, BuildingTheListChangesNothingInTheGame) {
    camera();
    cube("Cube", &red);
    auto& ui = canvas("Canvas", 0);
    element("Panel", ui.object(), {0, 0}, {100, 100}).add<Image>();
    // One frame runs before the counts are taken, so that nothing the scene does on its first
    // frame is blamed on the list.
    engine.step();
    std::size_t copies = materialInstances().size();
    std::size_t traced = engine.trace().lines().size();
    long frame = engine.clock().frame;
    // Read through the shared slot, since asking a renderer for a material of its own could make
    // the very copy this test rules out.
    Material* slot = engine.find("Cube")->get<MeshRenderer>()->sharedMaterial();
    buildDrawList(engine);
    EXPECT_EQ(materialInstances().size(), copies); // no renderer was given its own material copy
    EXPECT_EQ(engine.find("Cube")->get<MeshRenderer>()->sharedMaterial(), slot);
    EXPECT_EQ(engine.trace().lines().size(), traced);
    EXPECT_EQ(engine.clock().frame, frame);
}
