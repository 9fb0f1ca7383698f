// The fragments are the body's shards: each piece stands at its shard's
// centre, shows and collides with its shard's mesh, and waits as a kinematic
// body; together they fill the body's shape.
#include "grenade_fixture.h"
#include "platform/asset.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/shards.h"

namespace testing_support {
namespace {

TEST_F(GrenadeScene, EachFragmentIsAShardOfTheBodyAtItsCentre) {
    load();
    auto* shards = platform::assets().find<platform::ShardSet>("GrenadeShards");
    ASSERT_TRUE(shards);
    ASSERT_EQ(shards->meshes.size(), static_cast<std::size_t>(kPieces));
    ASSERT_EQ(game().fragObjects.count(), kPieces);
    ASSERT_EQ(game().bombFragments.count(), kPieces);
    SceneObject& body = at("Grenade/Body");
    EXPECT_EQ(body.need<platform::MeshFilter>().mesh, platform::Mesh::primitive("Sphere"));
    EXPECT_EQ(body.transform().localScale(), Vec3(1.5f, 1.9f, 1.5f));
    for (int k = 0; k < kPieces; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        SceneObject& p = piece(k);
        EXPECT_EQ(game().fragObjects[k].get(), &p);
        EXPECT_EQ(&game().bombFragments[k]->object(), &p);
        EXPECT_LT(distance(p.transform().localPosition(), shards->centres[static_cast<std::size_t>(k)]),
                  1e-3f);
        EXPECT_EQ(p.need<platform::MeshFilter>().mesh, shards->meshes[static_cast<std::size_t>(k)]);
        auto& collider = p.need<platform::MeshCollider>();
        EXPECT_EQ(collider.mesh, shards->meshes[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(collider.convex);
        EXPECT_TRUE(p.need<platform::RigidBody>().isKinematic);
        EXPECT_TRUE(p.need<platform::RigidBody>().useGravity);
    }
}

} // namespace
} // namespace testing_support
