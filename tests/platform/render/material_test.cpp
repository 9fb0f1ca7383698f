// Material slots of renderers: own copies against shared materials, material
// lists, texture offsets, scene fields and copies of objects.
#include "platform/render/material.h"

#include "platform/physics/particle_system.h"
#include "platform/render/material_instances.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Checks how renderers hold their materials. material() and materials() replace shared materials
// in the slots with copies belonging to the renderer, while sharedMaterial() and sharedMaterials()
// return what the slots hold without copying. The fixture loads a small catalogue, looks up three
// shared materials in it, and renderer() creates an object showing one of them. Most tests then
// write through one path and check who else sees the change.
struct MaterialTest : RenderTest {
    MaterialTest() {
        // EXPECT is used because ASSERT contains a return that does not compile in a constructor.
        // A faulty catalogue is therefore reported, but the test body still runs.
        EXPECT_TRUE(catalogue(R"({
            "textures": { "MaterialTest.Belt": { "width": 64, "height": 32 } },
            "materials": {
                "MaterialTest.Red": { "color": [1, 0, 0] },
                "MaterialTest.Wood": { "color": "#806040", "texture": "MaterialTest.Belt" },
                "MaterialTest.Black": { "color": [0, 0, 0] }
            } })")
                        .empty());
        red = assets().find<Material>("MaterialTest.Red");
        wood = assets().find<Material>("MaterialTest.Wood");
        black = assets().find<Material>("MaterialTest.Black");
    }
    MeshRenderer& renderer(const std::string& name, Material* m) {
        auto& r = engine.createObject(name).add<MeshRenderer>();
        r.setMaterial(m);
        return r;
    }
    // Borrowed from the catalogue: writing through these pointers changes the shared material
    // itself, and the fixture does not free them.
    Material* red = nullptr;
    Material* wood = nullptr;
    Material* black = nullptr;
};

TEST_F(MaterialTest, OwnMaterialIsACopyAndLeavesTheSharedOneAlone) {
    auto& a = renderer("A", red);
    auto& b = renderer("B", red);

    // The first call makes the copy and puts it in the slot, so the writes below must not reach
    // red or renderer B.
    Material* own = a.material();
    own->color = {0, 0, 1};
    own->mainTextureOffset = {3, 0};

    EXPECT_NE(own, red);
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    EXPECT_EQ(a.sharedMaterial(), own) << "the slot now shows the copy";
    EXPECT_EQ(red->color, Color(1, 0, 0));
    EXPECT_EQ(red->mainTextureOffset, Vec2(0, 0));
    EXPECT_EQ(b.sharedMaterial(), red);
}

TEST_F(MaterialTest, ChangingASharedMaterialReachesEveryRendererShowingIt) {
    auto& a = renderer("A", wood);
    auto& b = renderer("B", wood);
    float offset = 0;
    for (int frame = 0; frame < 3; ++frame) {
        offset -= 0.002f;
        // Must go through sharedMaterial(): material() would give A its own copy, and B would stop
        // following. Three rounds of -0.002 add up to the -0.006 checked on B.
        a.sharedMaterial()->mainTextureOffset = {0, offset};
    }
    EXPECT_FLOAT_EQ(b.sharedMaterial()->mainTextureOffset.y, -0.006f);
    EXPECT_EQ(b.sharedMaterial()->mainTexture, assets().find<Texture>("MaterialTest.Belt"));
    // wood is the catalogue's own object, so its offset is put back instead of being left changed.
    wood->mainTextureOffset = {0, 0};
}

TEST_F(MaterialTest, MaterialListsGiveOwnCopiesAndTakeWhatIsSetBack) {
    auto& r = engine.createObject("Stick").add<MeshRenderer>();
    r.setMaterials({wood, black});

    List<Material*> slots = r.materials();
    ASSERT_EQ(slots.count(), 2);
    EXPECT_NE(slots[0], wood);
    EXPECT_NE(slots[1], black);
    EXPECT_EQ(slots[1]->color, black->color);

    slots[0] = red;
    // Stores the pointers as given, without copying: slot 0 now shows the shared red, and slot 1
    // keeps the copy made by materials() above.
    r.setMaterials(slots);
    EXPECT_EQ(r.sharedMaterial(), red);
    EXPECT_EQ(r.sharedMaterials()[1], slots[1]) << "the own copy in slot 1 stays";
    r.materials()[1]->color = {0, 1, 0};
    EXPECT_EQ(black->color, Color(0, 0, 0));
    EXPECT_EQ(r.materials()[1], slots[1]) << "no second copy of an own copy";

    // The list has two entries, so index 2 is out of range and must throw instead of reading past
    // the end.
    EXPECT_THROW(slots[2], MissingObject);
}

TEST_F(MaterialTest, ARendererWithoutMaterialGetsAPlainOne) {
    auto& r = engine.createObject("Bare").add<MeshRenderer>();
    // Checked first, because reading the shared slot creates nothing, while the material() call
    // below fills the empty slot and brings the count to 1.
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    ASSERT_NE(r.material(), nullptr);
    EXPECT_EQ(r.material()->color, Color::white());
    EXPECT_EQ(r.materialCount(), 1);
}

TEST_F(MaterialTest, MainTexturePropertyIsTheMainTexture) {
    Texture cover;
    Material m;
    m.setTexture("_MainTex", &cover);
    EXPECT_EQ(m.mainTexture, &cover);
    EXPECT_EQ(m.getTexture("_MainTex"), &cover);
    // A name that was not set gives null, not an error.
    EXPECT_EQ(m.getTexture("_Detail"), nullptr);
}

TEST_F(MaterialTest, OwnCopiesOutliveTheirRendererUntilTheSceneUnloads) {
    auto& o = engine.createObject("Ball");
    Material* own = o.add<MeshRenderer>().material();
    // Counted while the copy exists, so the drop by one at the end is this copy going away.
    std::size_t before = materialInstances().size();
    engine.destroy(o);
    engine.step();
    own->color = {0.5f, 0.5f, 0.5f}; // still a live material
    // Unloading the scene releases the copy, so own must not be used after this line.
    engine.newScene("Next");
    EXPECT_EQ(materialInstances().size(), before - 1);
}

TEST_F(MaterialTest, SceneFieldsSetTheSlots) {
    auto& r = engine.createObject("Bg").add<MeshRenderer>();
    EXPECT_TRUE(setField(r, "materials", R"(["MaterialTest.Wood", "MaterialTest.Black"])").empty());
    // Replaces slot 0 only: the list was wood and black, and becomes red and black.
    EXPECT_TRUE(setField(r, "material", R"("MaterialTest.Red")").empty());
    EXPECT_TRUE(setField(r, "sortingLayerName", R"("Foreground")").empty());
    EXPECT_EQ(r.sharedMaterials(), (List<Material*>{red, black}));
    EXPECT_EQ(r.sortingLayerName, "Foreground");

    // An unknown name comes back as a single fault that quotes it, so a scene author can find the
    // entry.
    auto faults = setField(r, "material", R"("MaterialTest.Nothing")");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("MaterialTest.Nothing"), std::string::npos);
}

TEST_F(MaterialTest, ACopyOfAnObjectKeepsItsMaterialsAndMeshes) {
    auto& band = engine.createObject("Band");
    band.add<MeshFilter>().mesh = Mesh::primitive("Cube");
    auto& r = band.add<MeshRenderer>();
    r.setMaterials({red, wood});
    // Slot 0 now holds the renderer's own blue copy while slot 1 still shows the shared wood, so
    // the object copy is tested with both kinds.
    r.material()->color = {0, 0, 1};
    auto& skin = engine.createObject("Skin", &band).add<SkinnedMeshRenderer>();
    Mesh shaped;
    shaped.vertices = {{0, 0, 0}};
    shaped.blendShapes = {{"Bend", {{0, 1, 0}}}};
    skin.sharedMesh = &shaped;
    skin.setBlendShapeWeight(0, 40);

    SceneObject& copy = engine.copy(band);

    // Compares pointers, so this needs Mesh::primitive to return the same mesh for the same name
    // each time.
    EXPECT_EQ(copy.need<MeshFilter>().mesh, Mesh::primitive("Cube"));
    auto& cr = copy.need<MeshRenderer>();
    ASSERT_EQ(cr.materialCount(), 2);
    EXPECT_EQ(cr.sharedMaterial()->color, Color(0, 0, 1));
    EXPECT_EQ(cr.sharedMaterials()[1], wood);
    // Asking the copied object for its material must give it one of its own, or this green would
    // also show on the original.
    cr.material()->color = {0, 1, 0};
    EXPECT_EQ(r.sharedMaterial()->color, Color(0, 0, 1)) << "the copy's own material is its own";

    auto& cs = copy.child(0).need<SkinnedMeshRenderer>();
    EXPECT_EQ(cs.sharedMesh, &shaped);
    EXPECT_FLOAT_EQ(cs.getBlendShapeWeight(0), 40);
}

TEST_F(MaterialTest, AParticleRendererTakesItsMaterialFromTheSceneAndFromCode) {
    auto& spray = engine.createObject("Spray");
    spray.setActive(false);
    auto& ps = spray.add<ParticleSystem>();
    // With no automatic start there are no particles until emit is called, so the bounds can be
    // checked empty first. A start speed of 0 then keeps the emitted ones at the emitter, which
    // makes (1, 2, 3) the centre.
    ps.playOnEnable = false;
    ps.startSpeed = 0;
    auto& r = spray.add<ParticleRenderer>();
    EXPECT_TRUE(setField(r, "material", R"("MaterialTest.Red")").empty());
    spray.transform().setPosition({1, 2, 3});
    spray.setActive(true);

    // Code reaches it as the object's renderer, like a mesh's.
    Renderer& found = spray.need<Renderer>();
    // Looking up the base type has to find the very same component, so a material set through
    // either reference shows in both.
    EXPECT_EQ(&found, &r);
    EXPECT_EQ(found.sharedMaterial(), red);
    found.setMaterial(black);
    EXPECT_EQ(r.sharedMaterial(), black);
    r.material()->color = {0, 1, 0};
    EXPECT_EQ(black->color, Color(0, 0, 0)) << "its own copy leaves the catalogue's alone";

    // Its bounds are the live particles' box.
    EXPECT_EQ(r.bounds().size, (Vec3{0, 0, 0}));
    ps.emit(2);
    EXPECT_EQ(r.bounds().center, (Vec3{1, 2, 3}));

    // A copy of the object shows the same material.
    SceneObject& copy = engine.copy(spray);
    // The slot holds the renderer's own copy by now, and the copied object points at that same
    // material instead of getting a new one.
    EXPECT_EQ(copy.need<ParticleRenderer>().sharedMaterial(), r.sharedMaterial());
}

} // namespace
