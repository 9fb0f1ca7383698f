/*
 * Builds textures, materials, sprites, meshes and shard sets from the entries of the asset
 * catalogue. registerRenderAssets() gives the library one maker for each kind. A maker first has
 * onlyKeys() refuse unknown keys, then fills a new asset through read(), which runs the field
 * codecs under an EntryContext, and last checks the values against each other. A fault leaves the
 * maker as an exception, so a half-read asset is never returned.
 */
#include "platform/render/render_assets.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/asset_directory.h"
#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/picture_file.h"
#include "platform/render/shards.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

// Field readers report through a context; a catalogue entry's fault throws.
class EntryContext : public LoadContext {
  public:
    // Throwing stops the entry at its first fault; read() catches it to add the key.
    void error(const std::string& message) override { throw std::runtime_error(message); }
    // The fixup runs at once instead of after loading, so whatever it looks up must already be in
    // the library.
    void defer(std::function<void()> fixup) override { fixup(); }
    // Scene objects can't be named from the catalogue; such a reference resolves to null.
    SceneObject* resolve(std::string_view) override { return nullptr; }
};

// Without this a misspelt key would go unnoticed, since read() takes a key it doesn't find as left
// out.
void onlyKeys(const Json& entry, std::initializer_list<std::string_view> keys) {
    if (!entry.is_object()) throw std::runtime_error("an entry is an object");
    for (auto& [key, value] : entry.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw std::runtime_error("unknown key \"" + key + "\"");
}

// An absent key leaves `out` as it was, so the caller's value before the call is the default. A
// fault in the value is thrown again with the key in front, as in "width: ...".
template <class T> void read(const Json& entry, const char* key, T& out) {
    if (!entry.contains(key)) return;
    EntryContext ctx;
    try {
        FieldCodec<T>::load(out, entry.at(key), ctx);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(key) + ": " + e.what());
    }
}

// A texture is a flat colour of a size, or a picture: a PNG file of the
// scenes directory, whose size it takes.
std::unique_ptr<Asset> makeTexture(const std::string&, const Json& entry) {
    onlyKeys(entry, {"width", "height", "color", "picture"});
    auto t = std::make_unique<Texture>();
    read(entry, "width", t->width);
    read(entry, "height", t->height);
    read(entry, "color", t->color);
    if (entry.contains("picture")) {
        // readPicture() overwrites both sizes, so a size given beside a picture would be lost
        // without a word.
        if (entry.contains("width") || entry.contains("height"))
            throw std::runtime_error("a picture gives the size: no width or height");
        std::string path;
        read(entry, "picture", path);
        if (!validPicturePath(path))
            throw std::runtime_error("picture: a .png path inside the scenes directory, without \"..\"");
        std::string error;
        if (!readPicture(assetDirectory() / path, *t, error)) throw std::runtime_error("picture: " + error);
    }
    // Comes after both ways of setting the size, so it covers given, default and picture sizes
    // alike.
    if (t->width <= 0 || t->height <= 0) throw std::runtime_error("width and height must be above 0");
    return t;
}

std::unique_ptr<Asset> makeMaterial(const std::string&, const Json& entry) {
    onlyKeys(entry, {"color", "texture", "offset", "scale", "shader"});
    auto m = std::make_unique<Material>();
    read(entry, "color", m->color);
    read(entry, "texture", m->mainTexture);
    read(entry, "offset", m->mainTextureOffset);
    read(entry, "scale", m->mainTextureScale);
    read(entry, "shader", m->shader);
    // Checked after the read, so the material's default shader has to pass as well.
    if (m->shader != "lit" && m->shader != "unlit" && m->shader != "transparent")
        throw std::runtime_error("shader \"" + m->shader + "\" is not lit, unlit or transparent");
    return m;
}

// Gives the shape one delta per vertex, either listed or worked out from scale and offset, so the
// mesh's vertices must be complete before this is called.
BlendShape makeBlendShape(const Json& entry, const std::vector<Vec3>& vertices) {
    onlyKeys(entry, {"name", "deltas", "scale", "offset"});
    BlendShape shape;
    read(entry, "name", shape.name);
    if (shape.name.empty()) throw std::runtime_error("a blend shape needs a name");
    if (entry.contains("deltas")) {
        if (entry.contains("scale") || entry.contains("offset"))
            throw std::runtime_error("blend shape \"" + shape.name + "\": deltas, or scale and offset");
        List<Vec3> deltas;
        read(entry, "deltas", deltas);
        if (deltas.size() != vertices.size())
            throw std::runtime_error("blend shape \"" + shape.name + "\" has " +
                                     std::to_string(deltas.size()) + " deltas for " +
                                     std::to_string(vertices.size()) + " vertices");
        shape.deltas.assign(deltas.begin(), deltas.end());
        return shape;
    }
    // With a scale of one, an entry with only an offset moves every vertex by that offset.
    Vec3 scale = Vec3::one(), offset;
    read(entry, "scale", scale);
    read(entry, "offset", offset);
    // A delta is the target position less the vertex: (1, 2, 0) with scale (1, 0.5, 1) and offset
    // (0, -0.4, 0) goes to (1, 0.6, 0), so its delta is (0, -1.4, 0). The function is qualified
    // because the local `scale` hides it.
    for (Vec3 v : vertices)
        shape.deltas.push_back(platform::scale(v, scale) - v + offset);
    return shape;
}

// Takes its geometry from a primitive or from the entry's own lists. Own vertices without indices
// or parts are accepted and give a mesh with no triangles.
std::unique_ptr<Asset> makeMesh(const std::string&, const Json& entry) {
    onlyKeys(entry, {"primitive", "vertices", "indices", "parts", "blendShapes"});
    auto m = std::make_unique<Mesh>();
    if (entry.contains("primitive")) {
        if (entry.contains("vertices") || entry.contains("indices") || entry.contains("parts"))
            throw std::runtime_error("a mesh is a primitive or vertices with indices, not both");
        std::string kind;
        read(entry, "primitive", kind);
        const Mesh* base = Mesh::primitive(kind);
        if (!base) throw std::runtime_error("no primitive named \"" + kind + "\"");
        // The geometry is copied, so blend shapes added below stay off the shared primitive.
        m->vertices = base->vertices;
        m->indices = base->indices;
    } else {
        List<Vec3> vertices;
        read(entry, "vertices", vertices);
        m->vertices.assign(vertices.begin(), vertices.end());
        if (m->vertices.empty()) throw std::runtime_error("a mesh needs a primitive or vertices");
        if (entry.contains("parts")) {
            if (entry.contains("indices")) throw std::runtime_error("a mesh has indices or parts, not both");
            std::vector<std::vector<unsigned>> parts;
            read(entry, "parts", parts);
            // setParts() refuses such a list too, but checking here lets the message name the
            // part.
            for (std::size_t p = 0; p < parts.size(); ++p)
                if (parts[p].size() % 3 != 0)
                    throw std::runtime_error("part " + std::to_string(p) +
                                             ": indices come three per triangle");
            m->setParts(parts);
        } else {
            read(entry, "indices", m->indices);
        }
        // Lists joined from parts have passed this already; the test is for plain indices.
        if (m->indices.size() % 3 != 0) throw std::runtime_error("indices come three per triangle");
        // With 3 vertices the indices 0 to 2 pass and 3 is a fault, so code that follows an index
        // finds a vertex.
        for (unsigned i : m->indices)
            if (i >= m->vertices.size())
                throw std::runtime_error("index " + std::to_string(i) + " is past the " +
                                         std::to_string(m->vertices.size()) + " vertices");
    }
    // Read last because listed deltas are counted against the vertices, whichever way those came.
    if (entry.contains("blendShapes")) {
        const Json& shapes = entry.at("blendShapes");
        if (!shapes.is_array()) throw std::runtime_error("blendShapes is an array");
        for (const Json& s : shapes)
            m->blendShapes.push_back(makeBlendShape(s, m->vertices));
    }
    return m;
}

std::unique_ptr<Asset> makeSprite(const std::string&, const Json& entry) {
    onlyKeys(entry, {"texture", "rect", "pivot", "pixelsPerUnit"});
    auto s = std::make_unique<Sprite>();
    read(entry, "texture", s->texture);
    // The default rect needs the texture's final size, so the texture is read first; a "rect" key
    // then replaces it.
    if (s->texture)
        s->rect = {0, 0, static_cast<float>(s->texture->width), static_cast<float>(s->texture->height)};
    if (entry.contains("rect")) {
        const Json& r = entry.at("rect");
        if (!r.is_array() || r.size() != 4) throw std::runtime_error("rect is [x, y, width, height]");
        s->rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    read(entry, "pivot", s->pivot);
    read(entry, "pixelsPerUnit", s->pixelsPerUnit);
    // Tested on the final rect, so one taken from the texture is held to the same rule as a given
    // one.
    if (s->rect.width <= 0 || s->rect.height <= 0)
        throw std::runtime_error("rect width and height must be above 0");
    if (s->pixelsPerUnit <= 0) throw std::runtime_error("pixelsPerUnit must be above 0");
    return s;
}

// A shard set: its meshes go into the library beside it, named "<set>/<k>".
std::unique_ptr<Asset> makeShards(AssetLibrary& library, const std::string& name, const Json& entry) {
    // Splits a primitive and returns a set that points at the shard meshes, which are handed to
    // the library on the way.
    onlyKeys(entry, {"primitive", "scale", "count", "seed"});
    std::string kind;
    read(entry, "primitive", kind);
    const Mesh* solid = Mesh::primitive(kind);
    if (!solid) throw std::runtime_error("no primitive named \"" + kind + "\"");
    if (!entry.contains("count")) throw std::runtime_error("a shard set needs a count");
    int count = 0;
    Vec3 scale = Vec3::one();
    std::uint32_t seed = 0;
    read(entry, "count", count);
    read(entry, "scale", scale);
    if (entry.contains("seed")) {
        const Json& s = entry.at("seed");
        // The seed is checked by hand so that -1, 2.5 or a number past 32 bits is a fault and not
        // a changed seed.
        if (!s.is_number_unsigned() || s.get<std::uint64_t>() > 0xffffffffu)
            throw std::runtime_error("seed: a whole number from 0 to 4294967295");
        seed = s.get<std::uint32_t>();
    }
    std::vector<Shard> shards;
    // The splitter's complaint about its arguments becomes the same exception type as the other
    // faults of an entry.
    try {
        shards = splitIntoShards(*solid, scale, count, seed);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what());
    }
    auto set = std::make_unique<ShardSet>();
    // All names are checked before the first mesh is added, so a clash on a later shard doesn't
    // leave part of the set in the library.
    for (std::size_t k = 0; k < shards.size(); ++k) {
        shards[k].mesh->name = name + "/" + std::to_string(k);
        if (library.findAny(shards[k].mesh->name))
            throw std::runtime_error("\"" + shards[k].mesh->name + "\" already names an asset");
    }
    for (Shard& shard : shards) {
        // The mesh is moved out of the shard here, while its centre stays readable for the
        // matching entry in `centres`; the two lists run in step.
        set->meshes.push_back(static_cast<Mesh*>(library.add(std::move(shard.mesh))));
        set->centres.push_back(shard.centre);
    }
    return set;
}

} // namespace

void registerRenderAssets(AssetLibrary& library) {
    // Textures first: materials and sprites name them.
    library.addKind("textures", makeTexture);
    library.addKind("materials", makeMaterial);
    library.addKind("sprites", makeSprite);
    library.addKind("meshes", makeMesh);
    // The maker adds meshes to the library itself, so it holds a reference to it; the library has
    // to be alive whenever the maker runs.
    library.addKind("shards", [&library](const std::string& name, const Json& entry) {
        return makeShards(library, name, entry);
    });
    // Called for their effect, with the results dropped: asking for each primitive here puts it in
    // the library before any entry needs it.
    for (const char* kind : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"})
        Mesh::primitive(kind);
}

} // namespace platform
