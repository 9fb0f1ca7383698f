// Blend-shape weights of skinned meshes and meshes baked from them.
#include "platform/render/skinned_mesh_renderer.h"

#include "render_fixture.h"

using namespace platform;

namespace {

// Checks how a skinned renderer blends its shared mesh. The fixture's triangle has two shapes,
// "Grow" moving vertex 1 and "Splat" moving vertex 2, so the effect of each weight can be read
// from one vertex. Weights are percentages kept on the renderer, and bakeMesh() writes the blended
// result into a mesh owned by the caller.
struct SkinnedMeshTest : RenderTest {
    SkinnedMeshTest() {
        drop.name = "Drop";
        drop.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        drop.indices = {0, 1, 2};
        drop.blendShapes = {{"Grow", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
                            {"Splat", {{0, 0, 0}, {0, 0, 0}, {0, -2, 0}}}};
        skin = &engine.createObject("Drop").add<SkinnedMeshRenderer>();
        skin->sharedMesh = &drop;
    }
    Mesh drop;
    SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(SkinnedMeshTest, WeightsBlendTheVerticesAndBakeIntoANewMesh) {
    EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(1), 0) << "a weight never set is 0";
    // Setting replaces the weight and does not add to it: the last value, 50, stands, not the sum
    // of 150.
    for (int w = 0; w <= 50; w += 10)
        skin->setBlendShapeWeight(1, static_cast<float>(w));
    skin->setBlendShapeWeight(0, 100);
    EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(1), 50);

    Mesh baked;
    // Shapes put in beforehand show that baking clears what the target held.
    baked.blendShapes = drop.blendShapes;
    skin->bakeMesh(baked);

    // Vertex 1 is (1, 0, 0) + 1.0 * (1, 0, 0) = (2, 0, 0); vertex 2 is (0, 1, 0) + 0.5 * (0, -2,
    // 0) = (0, 0, 0).
    EXPECT_EQ(baked.vertices, (std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(baked.indices, drop.indices);
    EXPECT_TRUE(baked.blendShapes.empty());
    EXPECT_EQ(baked.bounds().size, Vec3(2, 0, 0));
    EXPECT_EQ(drop.vertices[1], Vec3(1, 0, 0)) << "the shared mesh is untouched";
    EXPECT_EQ(skin->localBounds().size, Vec3(2, 0, 0));
}

TEST_F(SkinnedMeshTest, WeightsAreKeptAsSet) {
    // Values below 0 and above 100 come back unclamped.
    for (float w : {-5.0f, 0.0f, 37.5f, 120.0f}) {
        skin->setBlendShapeWeight(0, w);
        EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(0), w);
    }
}

TEST_F(SkinnedMeshTest, AShapeThatIsNotThereIsAMissingObject) {
    // The mesh has shapes 0 and 1, so 2 is the first number past the end.
    EXPECT_THROW(skin->setBlendShapeWeight(2, 10), MissingObject);
    EXPECT_THROW(skin->getBlendShapeWeight(-1), MissingObject);
    skin->sharedMesh = nullptr;
    EXPECT_THROW(skin->setBlendShapeWeight(0, 10), MissingObject);
    Mesh baked;
    // Without a shared mesh, baking gives an empty mesh where the weight calls throw.
    skin->bakeMesh(baked);
    EXPECT_TRUE(baked.vertices.empty());
}

TEST_F(SkinnedMeshTest, SceneFieldsSetMeshAndWeights) {
    ASSERT_TRUE(catalogue(R"({ "meshes": { "SkinnedMeshTest.Box": { "primitive": "Cube",
        "blendShapes": [ { "name": "Fold", "scale": [1, 0, 1] } ] } } })")
                    .empty());
    EXPECT_TRUE(setField(*skin, "mesh", R"("SkinnedMeshTest.Box")").empty());
    EXPECT_TRUE(setField(*skin, "blendShapeWeights", "[100]").empty());
    EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(0), 100);
    EXPECT_EQ(skin->localBounds().size, Vec3(1, 0, 1)) << "folded flat";
}

} // namespace
