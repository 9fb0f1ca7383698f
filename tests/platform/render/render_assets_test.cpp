// The rendering sections of the asset catalogue.
#include "platform/render/render_assets.h"

#include <filesystem>
#include <fstream>

#include "app/window/png_file.h"
#include "platform/asset_directory.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

using namespace platform;

namespace {

using RenderAssetsTest = RenderTest;

// Feeds JSON text to the catalogue loader and checks both what it builds and what it refuses.
// catalogue() returns the list of faults, empty when the text is good, and the tests then look
// entries up by name through assets() to compare their fields. That library lies outside the
// fixture, so the tests use entry names of their own. The picture test also points the asset
// directory at a temporary folder while it loads.
TEST_F(RenderAssetsTest, EntriesNameTexturesOfTheSameCatalogue) {
    // The parsed JSON object keeps its keys sorted, so "materials" and "sprites" come before
    // "textures" however the text is written. The references to the cover must resolve all the
    // same.
    ASSERT_TRUE(catalogue(R"({
        "textures": { "AssetsTest.Cover": { "width": 512, "height": 128, "color": "#FF0000" } },
        "materials": { "AssetsTest.Box": { "texture": "AssetsTest.Cover", "offset": [0.5, 0],
                                           "scale": [2, 1], "shader": "unlit", "color": [0, 1, 0, 0.5] } },
        "sprites": { "AssetsTest.Pic": { "texture": "AssetsTest.Cover" } } })")
                    .empty());
    auto* cover = assets().find<Texture>("AssetsTest.Cover");
    auto* box = assets().find<Material>("AssetsTest.Box");
    auto* pic = assets().find<Sprite>("AssetsTest.Pic");
    // Stops here if an entry is missing, because the checks below dereference all three.
    ASSERT_TRUE(cover && box && pic);
    EXPECT_EQ(cover->width, 512);
    EXPECT_EQ(cover->color, Color(1, 0, 0));
    EXPECT_EQ(box->mainTexture, cover);
    EXPECT_EQ(box->mainTextureOffset, Vec2(0.5f, 0));
    EXPECT_EQ(box->mainTextureScale, Vec2(2, 1));
    EXPECT_EQ(box->shader, "unlit");
    EXPECT_EQ(box->color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(pic->texture, cover);
    // The sprite gives no rect, so it takes the texture's full width of 512.
    EXPECT_FLOAT_EQ(pic->rect.width, 512);
}

// A picture texture takes its size and pixels from a PNG file of the scenes
// directory, rows kept from the bottom as painted pixels are; a file that is
// no PNG is the entry's fault.
TEST_F(RenderAssetsTest, APictureIsReadFromTheScenesDirectory) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "assets-pictures";
    std::filesystem::create_directories(dir / "pictures");
    app::window::RgbImage png;
    png.width = 3;
    png.height = 2;
    // Three bytes a pixel with the top row first: 3 x 2 x 3 = 18 bytes.
    png.rgb = {255, 0,   0,   0, 255, 0, 0,   0,   255, // top row: red, green, blue
               255, 255, 255, 0, 0,   0, 255, 255, 0};  // bottom row: white, black, yellow
    std::string error;
    ASSERT_TRUE(app::window::writePng((dir / "pictures/tile.png").string(), png, error)) << error;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the catalogue reads it.
    std::ofstream(dir / "pictures/text.png") << "not a picture";
    const std::filesystem::path before = assetDirectory();
    setAssetDirectory(dir);
    auto faults = catalogue(R"({ "textures": { "AssetsTest.Picture": { "picture": "pictures/tile.png" },
                                               "AssetsTest.Text": { "picture": "pictures/text.png" } } })");
    // The asset directory is shared state. It is put back before the first assertion that could
    // leave the test early, so a failure does not carry the temporary folder into other tests.
    setAssetDirectory(before);

    // One bad entry costs one fault, and its neighbour in the same section still loads.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("textures/AssetsTest.Text: picture:"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("is not a PNG picture"), std::string::npos) << faults[0];
    auto* picture = assets().find<Texture>("AssetsTest.Picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    ASSERT_EQ(picture->pixels.size(), 6u);
    // Index is row * 3 + column counted from the bottom, so the file's second row fills 0 to 2 and
    // its first row 3 to 5.
    EXPECT_EQ(picture->pixels[0], Color(1, 1, 1)); // bottom left
    EXPECT_EQ(picture->pixels[2], Color(1, 1, 0)); // bottom right
    EXPECT_EQ(picture->pixels[3], Color(1, 0, 0)); // top left
    EXPECT_EQ(picture->pixels[5], Color(0, 0, 1)); // top right
    std::filesystem::remove_all(dir);
}

TEST_F(RenderAssetsTest, MeshesFromVerticesOrPrimitivesWithBlendShapes) {
    ASSERT_TRUE(catalogue(R"({ "meshes": {
        "AssetsTest.Tri": { "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "indices": [0, 1, 2],
                            "blendShapes": [ { "name": "Up", "deltas": [[0, 0, 1], [0, 0, 1], [0, 0, 1]] } ] },
        "AssetsTest.Drop": { "primitive": "Sphere",
                             "blendShapes": [ { "name": "Splat", "scale": [2, 0, 2], "offset": [0, -1, 0] } ] } } })")
                    .empty());
    auto* tri = assets().find<Mesh>("AssetsTest.Tri");
    auto* drop = assets().find<Mesh>("AssetsTest.Drop");
    ASSERT_TRUE(tri && drop);
    EXPECT_EQ(tri->blendShapeIndex("Up"), 0);
    EXPECT_EQ(tri->blendShapes[0].deltas[2], Vec3(0, 0, 1));

    const Mesh* sphere = Mesh::primitive("Sphere");
    ASSERT_EQ(drop->vertices.size(), sphere->vertices.size());
    // The entry is a mesh of its own, so its blend shape is not added to the shared primitive.
    EXPECT_NE(drop, sphere);
    Mesh splat;
    // Adding the deltas gives the shape at full weight. Scale and offset become delta = v * scale
    // + offset - v: the vertex (0.5, 0, 0) gets (0.5, -1, 0) and lands at (1, -1, 0). The sphere
    // of width 1 thus becomes a disc 2 wide, 0 high, at y = -1.
    for (std::size_t i = 0; i < drop->vertices.size(); ++i)
        splat.vertices.push_back(drop->vertices[i] + drop->blendShapes[0].deltas[i]);
    Bounds b = splat.bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-5);
    EXPECT_NEAR(b.size.y, 0, 1e-5);
    EXPECT_NEAR(b.center.y, -1, 1e-5);
}

TEST_F(RenderAssetsTest, AMeshInPartsKeepsEveryTriangleAndOneListASlot) {
    ASSERT_TRUE(catalogue(R"({ "meshes": { "AssetsTest.TwoSlots": {
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]],
        "parts": [[0, 1, 2], [2, 1, 3, 0, 1, 3]] } } })")
                    .empty());
    auto* m = assets().find<Mesh>("AssetsTest.TwoSlots");
    ASSERT_TRUE(m);
    // The parts are joined in order into one index list, 3 + 6 = 9 entries, and part 1 is the
    // stretch from 3 to 8.
    EXPECT_EQ(m->indices, (std::vector<unsigned>{0, 1, 2, 2, 1, 3, 0, 1, 3}));
    ASSERT_EQ(m->partCount(), 2);
    auto second = m->partIndices(1);
    EXPECT_EQ(std::vector<unsigned>(second.begin(), second.end()), (std::vector<unsigned>{2, 1, 3, 0, 1, 3}));
    // Two parts make 0 and 1 the valid numbers; one past the end and a negative number are both
    // refused.
    EXPECT_THROW(m->partIndices(2), MissingObject);
    EXPECT_THROW(m->partIndices(-1), MissingObject);

    // A mesh without parts is one part of every triangle.
    EXPECT_EQ(Mesh::primitive("Cube")->partCount(), 1);
    // Six faces of two triangles, three indices each: 6 * 2 * 3 = 36.
    EXPECT_EQ(Mesh::primitive("Cube")->partIndices(0).size(), 36u);

    // Triangles taken away behind the parts' back cut the parts, never past the end.
    Mesh edited = *m;
    // Part 1 covered indices 3 to 8; with 6 left it keeps 3 to 5, while part 0 is still whole. The
    // edit is made on a copy, so the catalogue's mesh keeps its triangles.
    edited.indices.resize(6);
    EXPECT_EQ(edited.partIndices(0).size(), 3u);
    EXPECT_EQ(edited.partIndices(1).size(), 3u);
    edited.indices.clear();
    EXPECT_TRUE(edited.partIndices(1).empty());
    // Two indices do not make a triangle, so setParts refuses the list.
    EXPECT_THROW(edited.setParts({{0, 1}}), std::invalid_argument);
}

TEST_F(RenderAssetsTest, PrimitivesAreLibraryMeshes) {
    for (const char* kind : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}) {
        // Compares pointers: the catalogue and Mesh::primitive hand out the same object, not equal
        // copies.
        EXPECT_EQ(assets().find<Mesh>(kind), Mesh::primitive(kind)) << kind;
        EXPECT_FALSE(Mesh::primitive(kind)->indices.empty()) << kind;
    }
    EXPECT_EQ(Mesh::primitive("Torus"), nullptr);
}

TEST_F(RenderAssetsTest, FaultyEntriesAreNamedAndSkipped) {
    struct Case {
        const char* section;
        const char* entry;
        const char* fault;
    };
    // Each entry must yield exactly one fault containing the given words. With a single vertex the
    // sole valid index is 0, which is why 1 and 3 are past the end, and a Quad has 4 vertices, so
    // one delta is too few.
    const Case cases[] = {
        {"textures", R"({ "width": 0 })", "above 0"},
        {"textures", R"({ "depth": 2 })", "unknown key \"depth\""},
        {"textures", R"({ "picture": "../outside.png" })", "inside the scenes directory"},
        {"textures", R"({ "picture": "/etc/outside.png" })", "inside the scenes directory"},
        {"textures", R"({ "picture": "pictures/tile.jpg" })", "a .png path"},
        {"textures", R"({ "picture": "pictures/AssetsTest.Missing.png" })", "cannot read"},
        {"textures", R"({ "picture": "pictures/tile.png", "width": 4 })", "no width or height"},
        {"materials", R"({ "shader": "glass" })", "shader \"glass\""},
        {"materials", R"({ "texture": "AssetsTest.NoSuchTexture" })", "AssetsTest.NoSuchTexture"},
        {"materials", R"({ "color": "red" })", "color"},
        {"meshes", R"({ "primitive": "Torus" })", "no primitive named \"Torus\""},
        {"meshes", R"({ "vertices": [[0, 0, 0]], "indices": [0, 1, 2] })", "index 1 is past"},
        {"meshes", R"({ "vertices": [[0, 0, 0]], "indices": [0, 0] })", "three per triangle"},
        {"meshes", R"({ "vertices": [[0, 0, 0]], "parts": [[0, 0, 0], [0]] })", "part 1: indices come three"},
        {"meshes", R"({ "vertices": [[0, 0, 0]], "parts": [[0, 0, 3]] })", "index 3 is past"},
        {"meshes", R"({ "vertices": [[0, 0, 0]], "indices": [0, 0, 0], "parts": [[0, 0, 0]] })",
         "indices or parts"},
        {"meshes", R"({ "primitive": "Cube", "parts": [[0, 1, 2]] })", "a primitive or vertices"},
        {"meshes", R"({ "primitive": "Quad", "blendShapes": [ { "name": "A", "deltas": [[0, 0, 0]] } ] })",
         "1 deltas for 4 vertices"},
        {"meshes", R"({ "primitive": "Quad", "blendShapes": [ { "scale": [1, 1, 1] } ] })", "needs a name"},
        {"sprites", R"({ "rect": [0, 0, 10] })", "rect is"},
        {"sprites", R"({ "pixelsPerUnit": 0 })", "pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        // Cases of one section share a name. That works because a refused entry leaves nothing
        // under it, as the last check of each round confirms.
        std::string name = std::string("AssetsTest.Bad.") + c.section;
        // The first case becomes { "textures": { "AssetsTest.Bad.textures": { "width": 0 }} }.
        auto faults =
            catalogue(std::string(R"({ ")") + c.section + R"(": { ")" + name + R"(": )" + c.entry + "} }");
        ASSERT_EQ(faults.size(), 1u) << c.entry;
        EXPECT_NE(faults[0].find(std::string(c.section) + "/" + name), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_EQ(assets().findAny(name), nullptr) << c.entry;
    }
}

} // namespace
