// A solid split into shards: the Voronoi cells of points drawn inside it
// from a seed, each cell cut by the solid's own faces. Shards are made once,
// when the asset catalogue is read (its "shards" section, render_assets.h),
// so that breaking a model at run time only lets pieces that already exist
// fall.
//
// Each shard is a closed convex mesh in two parts: part 0 holds its inner
// faces (those against a neighbouring shard), part 1 its outer faces (those
// on the solid's surface). Its vertices are about the shard's own centre (the
// cell's centroid), so that a piece standing at that centre in the solid's
// frame sits where the cell was, and its body turns about its middle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/asset.h"
#include "platform/math.h"
#include "platform/render/mesh.h"

namespace platform {

// The most shards one split makes.
constexpr int kMaxShards = 256;

struct Shard {
    std::unique_ptr<Mesh> mesh;
    Vec3 centre; // in the solid's frame
};

// Splits the solid (its vertices times `scale`) into `count` shards, seeded
// by `seed`: the same arguments always give the same shards. The solid is
// taken as the intersection of its triangles' half-spaces, which is the
// solid itself when it is convex, as the primitives are. A solid without
// volume or a count outside 1..kMaxShards is a std::invalid_argument.
std::vector<Shard> splitIntoShards(const Mesh& solid, Vec3 scale, int count, std::uint32_t seed);

// The shards of one catalogue entry: its meshes are assets of their own,
// named "<set>/<k>" for k from 0.
class ShardSet : public Asset {
  public:
    std::vector<Mesh*> meshes;
    std::vector<Vec3> centres; // shard k's centre in the solid's frame
};

} // namespace platform
