// Normals and texture coordinates made for meshes that have none: edges stay
// sharp past the crease angle, curved surfaces look round.
#include <gtest/gtest.h>

#include "app/window/surface.h"
#include "platform/render/mesh.h"

using namespace app::window;
using platform::Vec3;

namespace {
float angleDegrees(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(platform::dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) *
           platform::kRadToDeg;
}
} // namespace

TEST(Surface, ACubeKeepsItsEdgesAndASphereLooksRound) {
    Surface cube;
    const platform::Mesh& c = *platform::Mesh::primitive("Cube");
    buildSurface(c.vertices, c.indices, cube);
    ASSERT_EQ(cube.triangleCount(), 12);
    for (std::size_t i = 0; i < cube.positions.size(); i += 3) {
        Vec3 face = platform::cross(cube.positions[i + 1] - cube.positions[i],
                                    cube.positions[i + 2] - cube.positions[i]);
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(angleDegrees(cube.normals[i + k], face), 0.01f) << "corner " << i + k;
    }

    Surface sphere;
    const platform::Mesh& s = *platform::Mesh::primitive("Sphere");
    buildSurface(s.vertices, s.indices, sphere);
    // Away from the poles a corner's normal points out from the centre, up to
    // the sign that the winding gives.
    for (std::size_t i = 0; i < sphere.positions.size(); ++i) {
        Vec3 p = sphere.positions[i];
        if (std::fabs(p.y) > 0.4f) continue;
        float off = angleDegrees(sphere.normals[i], p);
        EXPECT_TRUE(off < 8 || off > 172) << "corner " << i << " is " << off << " degrees off";
    }
}

TEST(Surface, TextureCoordinatesSpanTheMeshsTwoLongestSides) {
    struct Case {
        const char* primitive;
        int u, v; // 0 x, 1 y, 2 z
    };
    for (Case c : {Case{"Quad", 0, 1}, Case{"Plane", 0, 2}}) {
        const platform::Mesh& m = *platform::Mesh::primitive(c.primitive);
        Surface s;
        buildSurface(m.vertices, m.indices, s);
        platform::Bounds b = m.bounds();
        for (std::size_t i = 0; i < s.positions.size(); ++i) {
            Vec3 p = s.positions[i] - b.min();
            float want[3] = {p.x / std::max(b.size.x, 1e-6f), p.y / std::max(b.size.y, 1e-6f),
                             p.z / std::max(b.size.z, 1e-6f)};
            EXPECT_FLOAT_EQ(s.uvs[2 * i], want[c.u]) << c.primitive;
            EXPECT_FLOAT_EQ(s.uvs[2 * i + 1], want[c.v]) << c.primitive;
        }
    }
}

TEST(Surface, TrianglesWithAnIndexPastTheVerticesAreLeftOut) {
    std::vector<Vec3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    Surface s;
    buildSurface(vertices, {0, 1, 2, 0, 1, 7, 2, 1}, s); // a bad index, and a last triangle cut short
    EXPECT_EQ(s.triangleCount(), 1);
    buildSurface({}, {0, 1, 2}, s);
    EXPECT_EQ(s.triangleCount(), 0);
}

TEST(Surface, EachPartOfAMeshIsARunOfTheSurfacesTriangles) {
    platform::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.setParts({{0, 1, 2, 0, 1, 9}, {2, 1, 3}}); // the first part's second triangle is bad
    Surface s;
    buildSurface(mesh.vertices, mesh.indices, s, mesh.parts);
    ASSERT_EQ(s.parts.size(), 2u);
    EXPECT_EQ(s.part(0).firstTriangle, 0);
    EXPECT_EQ(s.part(0).triangleCount, 1);
    EXPECT_EQ(s.part(1).firstTriangle, 1);
    EXPECT_EQ(s.part(1).triangleCount, 1);
    EXPECT_EQ(s.positions[3], (Vec3{0, 1, 0})); // the second part starts where the first left off
    EXPECT_EQ(s.part(2).triangleCount, 0);

    buildSurface(mesh.vertices, {0, 1, 2, 2, 1, 3}, s); // without parts: one run of all
    ASSERT_EQ(s.parts.size(), 1u);
    EXPECT_EQ(s.part(0).triangleCount, 2);

    // The cache sees parts that change as a change of the mesh.
    SurfaceCache cache;
    EXPECT_EQ(cache.of(mesh).part(1).triangleCount, 1);
    cache.endFrame();
    mesh.setParts({{0, 1, 2}, {2, 1, 3, 0, 1, 3}});
    EXPECT_EQ(cache.of(mesh).part(1).triangleCount, 2);
}

TEST(Surface, TheCacheMakesAMeshAgainOnlyWhenItChanges) {
    platform::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.indices = {0, 1, 2};
    SurfaceCache cache;
    const Surface* first = &cache.of(mesh);
    EXPECT_EQ(first->positions[1], (Vec3{1, 0, 0}));
    cache.endFrame();
    EXPECT_EQ(&cache.of(mesh), first);
    mesh.vertices[1] = {2, 0, 0}; // edited by game code between frames
    cache.endFrame();
    EXPECT_EQ(cache.of(mesh).positions[1], (Vec3{2, 0, 0}));
    // A mesh not drawn for a long while is let go.
    for (int i = 0; i < 200; ++i)
        cache.endFrame();
    EXPECT_EQ(cache.size(), 0u);
}
