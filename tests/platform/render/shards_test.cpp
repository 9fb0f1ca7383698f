// Shards: a solid split into closed convex cells that fill it without
// overlapping, their faces sorted into inner and outer ones; and the
// catalogue's "shards" section that makes them once, as meshes of their own.
#include "platform/render/shards.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/render/render_assets.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Measures the cells of splitIntoShards with geometry worked out separately here, then checks the
// catalogue section built on it. solidFaces() turns the scaled solid into outward planes, where
// dot(n, p) = d on the plane and is larger outside, volumeOf() adds up signed volumes, and
// onSurface() tells outer triangles from cut ones. The parametrised test combines them: cells that
// all lie inside the solid and add up to its volume cannot overlap. The catalogue tests compare a
// loaded set with a direct split of the same input.
struct Face {
    Vec3 n; // unit
    float d;
};

// The planes of the solid's triangles, facing out (the primitives are convex).
std::vector<Face> solidFaces(const Mesh& solid, Vec3 size) {
    std::vector<Face> out;
    Vec3 middle;
    // The mean of the vertices lies inside a convex solid, which makes it a fixed point to turn
    // the normals away from.
    for (Vec3 v : solid.vertices)
        middle += scale(v, size) / static_cast<float>(solid.vertices.size());
    for (std::size_t i = 0; i + 2 < solid.indices.size(); i += 3) {
        Vec3 a = scale(solid.vertices[solid.indices[i]], size),
             b = scale(solid.vertices[solid.indices[i + 1]], size),
             c = scale(solid.vertices[solid.indices[i + 2]], size);
        Vec3 n = cross(b - a, c - a);
        // A triangle without area has no normal to normalize, so it gives no plane.
        if (n.length() < 1e-6f) continue;
        n = n.normalized();
        // If the middle lies on the normal's positive side the normal points inward and is
        // flipped, so the winding of the primitive does not matter. The top of a unit cube gives n
        // = (0, 1, 0), d = 0.5.
        if (dot(n, middle - a) > 0) n = -n;
        out.push_back({n, dot(n, a)});
    }
    return out;
}

// Signed volume of a closed mesh, positive when its triangles face out.
double volumeOf(const std::vector<Vec3>& v, std::span<const unsigned> indices) {
    double sum = 0;
    // Each triangle spans a tetrahedron with the origin, of signed volume dot(a, cross(b, c)) / 6.
    // In a closed mesh the pieces outside it cancel, so the origin may lie anywhere.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        sum += dot(v[indices[i]], cross(v[indices[i + 1]], v[indices[i + 2]]));
    return sum / 6;
}

// Whether the triangle (in the solid's frame) lies in one of the solid's face planes.
bool onSurface(const std::vector<Face>& faces, Vec3 a, Vec3 b, Vec3 c, float tolerance) {
    // All three corners must lie in the same plane; a cut triangle whose corners touch different
    // faces of the solid does not count.
    for (const Face& f : faces)
        if (std::fabs(dot(f.n, a) - f.d) < tolerance && std::fabs(dot(f.n, b) - f.d) < tolerance &&
            std::fabs(dot(f.n, c) - f.d) < tolerance)
            return true;
    return false;
}

// One case of the split test: `size` scales the primitive on each axis before it is cut.
struct Split {
    const char* primitive;
    Vec3 size;
    int count;
    std::uint32_t seed;
};

class ShardSplit : public ::testing::TestWithParam<Split> {};

TEST_P(ShardSplit, CellsAreClosedConvexAndFillTheSolidWithoutOverlapping) {
    const Split& split = GetParam();
    const Mesh& solid = *Mesh::primitive(split.primitive);
    auto shards = splitIntoShards(solid, split.size, split.count, split.seed);
    ASSERT_EQ(shards.size(), static_cast<std::size_t>(split.count));
    std::vector<Face> faces = solidFaces(solid, split.size);
    // The allowance grows with the longest side: a solid 1.9 high gets 1.9e-4.
    float tolerance = 1e-4f * std::max({split.size.x, split.size.y, split.size.z});

    double total = 0;
    for (std::size_t k = 0; k < shards.size(); ++k) {
        SCOPED_TRACE("shard " + std::to_string(k));
        const Mesh& m = *shards[k].mesh;
        ASSERT_EQ(m.partCount(), 2);
        // Shard vertices are stored relative to this point, so adding it brings them back into the
        // solid's frame.
        Vec3 centre = shards[k].centre;

        // Closed: each edge is met once each way.
        std::map<std::pair<unsigned, unsigned>, int> edges;
        // Counts edges with their direction: triangle 0, 1, 2 gives 0-1, 1-2 and 2-0. A neighbour
        // wound the same way runs the shared edge backwards, so its reverse must exist too. This
        // also needs inner and outer faces to share vertex indices along the seam; doubled
        // vertices would look like a gap.
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
            for (int e = 0; e < 3; ++e)
                edges[{m.indices[i + e], m.indices[i + (e + 1) % 3]}] += 1;
        for (auto& [edge, uses] : edges) {
            EXPECT_EQ(uses, 1);
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
        }

        // Convex, its triangles facing out: every vertex behind every face.
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec3 a = m.vertices[m.indices[i]];
            // The normal comes from the winding alone, so a triangle wound inward fails below as
            // surely as a dent does.
            Vec3 n = cross(m.vertices[m.indices[i + 1]] - a, m.vertices[m.indices[i + 2]] - a);
            if (n.length() < 1e-6f) continue;
            n = n.normalized();
            for (Vec3 v : m.vertices)
                ASSERT_LE(dot(n, v - a), tolerance);
        }

        // Inside the solid; outer faces on its surface, inner ones not.
        for (Vec3 v : m.vertices)
            for (const Face& f : faces)
                ASSERT_LE(dot(f.n, v + centre) - f.d, tolerance);
        // Part 0 holds the inner faces made by cutting and part 1 the outer ones. An uncut solid
        // still has both parts, with no inner face of any area.
        for (int part = 0; part < 2; ++part) {
            auto list = m.partIndices(part);
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                Vec3 a = m.vertices[list[i]] + centre, b = m.vertices[list[i + 1]] + centre,
                     c = m.vertices[list[i + 2]] + centre;
                // Slivers are left out, as a triangle with almost no area can pass for lying in a
                // plane it does not belong to.
                if (cross(b - a, c - a).length() < 1e-5f) continue;
                EXPECT_EQ(onSurface(faces, a, b, c, tolerance), part == 1) << "part " << part;
            }
        }

        // About its own centre of volume.
        double volume = volumeOf(m.vertices, m.indices);
        EXPECT_GT(volume, 0);
        Vec3 moment;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                 c = m.vertices[m.indices[i + 2]];
            // A tetrahedron from the origin has its centroid at (a + b + c) / 4 and its volume is
            // dot(a, cross(b, c)) / 6, hence the 24. The sum divided by the volume is the cell's
            // centroid, which should be near zero here.
            moment += (a + b + c) * (dot(a, cross(b, c)) / 24);
        }
        EXPECT_LT((moment / static_cast<float>(volume)).length(), tolerance * 10);
        total += volume;
    }

    // All inside, so together they fill the solid only if no two overlap.
    std::vector<Vec3> scaled;
    for (Vec3 v : solid.vertices)
        scaled.push_back(scale(v, split.size));
    // Takes the absolute value, so the primitive's own winding does not affect the comparison.
    double solidVolume = std::fabs(volumeOf(scaled, solid.indices));
    EXPECT_NEAR(total, solidVolume, 1e-4 * solidVolume);
}

// The edge cases are a count of 1, which leaves the solid whole, and a seed of 4294967295, the
// largest that 32 bits hold.
INSTANTIATE_TEST_SUITE_P(Primitives, ShardSplit,
                         ::testing::Values(Split{"Sphere", {1.5f, 1.9f, 1.5f}, 12, 7},
                                           Split{"Cube", {1, 1, 1}, 8, 1}, Split{"Cube", {2, 0.5f, 1}, 1, 0},
                                           Split{"Cylinder", {1, 1, 1}, 20, 3},
                                           Split{"Capsule", {0.6f, 1, 0.6f}, 5, 4294967295u}));

TEST(ShardSplitSeed, TheSameSeedGivesTheSameSplitAndAnotherSeedAnother) {
    const Mesh& sphere = *Mesh::primitive("Sphere");
    auto a = splitIntoShards(sphere, Vec3::one(), 6, 11);
    auto b = splitIntoShards(sphere, Vec3::one(), 6, 11);
    auto c = splitIntoShards(sphere, Vec3::one(), 6, 12);
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Compares exactly, without tolerance: equal input must repeat to the last bit.
        EXPECT_EQ(a[k].centre, b[k].centre);
        EXPECT_EQ(a[k].mesh->vertices, b[k].mesh->vertices);
        EXPECT_EQ(a[k].mesh->indices, b[k].mesh->indices);
        EXPECT_EQ(a[k].mesh->parts, b[k].mesh->parts);
    }
    EXPECT_NE(a[0].centre, c[0].centre);
}

TEST(ShardSplitSeed, ASolidWithoutVolumeOrACountOutOfRangeIsRefused) {
    // A quad is flat from the start, and the cube below becomes flat through its zero scale. The
    // counts tried are one below and one above the allowed range.
    EXPECT_THROW(splitIntoShards(*Mesh::primitive("Quad"), Vec3::one(), 4, 0), std::invalid_argument);
    EXPECT_THROW(splitIntoShards(*Mesh::primitive("Cube"), {1, 0, 1}, 4, 0), std::invalid_argument);
    EXPECT_THROW(splitIntoShards(*Mesh::primitive("Cube"), Vec3::one(), 0, 0), std::invalid_argument);
    EXPECT_THROW(splitIntoShards(*Mesh::primitive("Cube"), Vec3::one(), kMaxShards + 1, 0),
                 std::invalid_argument);
}

using ShardCatalogueTest = RenderTest;

TEST_F(ShardCatalogueTest, AShardSetMakesItsMeshesOnceUnderTheSetsName) {
    ASSERT_TRUE(catalogue(R"({ "shards": {
        "ShardsTest.Pot": { "primitive": "Sphere", "scale": [1, 1.4, 1], "count": 5, "seed": 3 } } })")
                    .empty());
    auto* set = assets().find<ShardSet>("ShardsTest.Pot");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->meshes.size(), 5u);
    auto same = splitIntoShards(*Mesh::primitive("Sphere"), {1, 1.4f, 1}, 5, 3);
    for (std::size_t k = 0; k < 5; ++k) {
        Mesh* mesh = assets().find<Mesh>("ShardsTest.Pot/" + std::to_string(k));
        // The set points at the catalogue's own meshes, named by set and number from 0 to 4, so an
        // instance found by name is the one the set uses.
        ASSERT_EQ(mesh, set->meshes[k]);
        EXPECT_EQ(mesh->partCount(), 2);
        EXPECT_EQ(mesh->vertices, same[k].mesh->vertices);
        EXPECT_EQ(set->centres[k], same[k].centre);
    }
    EXPECT_FALSE(assets().find<Mesh>("ShardsTest.Pot/5"));
}

TEST_F(ShardCatalogueTest, FaultyShardSetsNameTheirFault) {
    struct Case {
        const char* entry;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"primitive": "Teapot", "count": 3})", "no primitive named \"Teapot\""},
        {R"({"primitive": "Cube"})", "a shard set needs a count"},
        {R"({"primitive": "Cube", "count": 0})", "1 to 256 shards"},
        {R"({"primitive": "Plane", "count": 3})", "encloses no volume"},
        {R"({"primitive": "Cube", "count": 3, "seed": -1})", "seed"},
        {R"({"primitive": "Cube", "count": 3, "size": 2})", "unknown key \"size\""},
    };
    for (const Case& c : cases) {
        // The name is used again for each case, and each must report just its own fault.
        auto faults = catalogue(std::string(R"({"shards": {"ShardsTest.Bad": )") + c.entry + "}}");
        ASSERT_EQ(faults.size(), 1u) << c.entry;
        EXPECT_NE(faults[0].find("shards/ShardsTest.Bad: "), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
    // A mesh already holds the name of the set's second shard. The set needs /0 and /1, and the
    // clash on /1 must leave /0 unregistered as well.
    EXPECT_TRUE(catalogue(R"({"meshes": {"ShardsTest.Taken/1": {"primitive": "Cube"}}})").empty());
    auto faults = catalogue(R"({"shards": {"ShardsTest.Taken": {"primitive": "Cube", "count": 2}}})");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("\"ShardsTest.Taken/1\" already names an asset"), std::string::npos)
        << faults[0];
    EXPECT_FALSE(assets().find<Mesh>("ShardsTest.Taken/0"));
}

} // namespace
