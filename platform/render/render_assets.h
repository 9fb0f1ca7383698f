// The rendering asset kinds of the catalogue (scenes/assets.json). Every
// entry is an object keyed by the asset's name; every key is optional
// unless said otherwise, and an unknown key is a fault.
//
//   "textures":  { "Cover1": { "width": 512, "height": 256, "color": "#D0A070" } }
//                width and height default to 256, color to white.
//   "materials": { "Belt": { "color": [1, 1, 1, 1], "texture": "Cover1",
//                            "offset": [0, 0], "scale": [1, 1], "shader": "lit" } }
//                shader is "lit" (the default), "unlit" or "transparent".
//   "meshes":    { "Tri":  { "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "indices": [0, 1, 2] },
//                  "Drop": { "primitive": "Sphere",
//                            "blendShapes": [ { "name": "Splat", "scale": [1.6, 0.2, 1.6],
//                                               "offset": [0, -0.4, 0] } ] } }
//                  "Stick": { "vertices": [...], "parts": [[0, 1, 2], [2, 1, 3]] } }
//                Either vertices (with indices, three per triangle) or a
//                primitive name. In place of indices, "parts" gives one
//                triangle list per material slot (see Mesh). A blend shape has a name and either
//                "deltas" (one [x, y, z] per vertex) or "scale" and/or
//                "offset": at weight 100 each vertex v is at
//                v * scale + offset. Shapes are numbered in array order.
//   "shards":    { "PotShards": { "primitive": "Sphere", "scale": [1, 1.4, 1], "count": 12, "seed": 3 } }
//                splits the primitive (scaled, default [1, 1, 1]) into count
//                shards (1 to 256) seeded by seed (default 0), once, as the
//                catalogue is read (see shards.h). Each shard is a mesh of
//                its own named "PotShards/0", "PotShards/1", ..., about the
//                shard's centre, in two parts: inner faces, then outer ones.
//   "sprites":   { "Star": { "texture": "StarSheet", "rect": [0, 0, 128, 128],
//                            "pivot": [0.5, 0.5], "pixelsPerUnit": 100 } }
//                rect is in texture pixels [x, y, width, height]; it
//                defaults to the whole texture, or 100 by 100 without one.
//
// Textures are read before materials and sprites, so those can name them.
// The primitives "Cube", "Sphere", "Cylinder", "Capsule", "Plane" and "Quad"
// are meshes of the library without a catalogue entry.
#pragma once

namespace platform {

class AssetLibrary;

void registerRenderAssets(AssetLibrary& library);

} // namespace platform
