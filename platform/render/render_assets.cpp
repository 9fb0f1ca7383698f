#include "platform/render/render_assets.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

// Field readers report through a context; a catalogue entry's fault throws.
class EntryContext : public LoadContext {
  public:
    void error(const std::string& message) override { throw std::runtime_error(message); }
    void defer(std::function<void()> fixup) override { fixup(); }
    SceneObject* resolve(std::string_view) override { return nullptr; }
};

void onlyKeys(const Json& spec, std::initializer_list<std::string_view> keys) {
    if (!spec.is_object()) throw std::runtime_error("an entry is an object");
    for (auto& [key, value] : spec.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw std::runtime_error("unknown key \"" + key + "\"");
}

template <class T> void read(const Json& spec, const char* key, T& out) {
    if (!spec.contains(key)) return;
    EntryContext ctx;
    try {
        FieldCodec<T>::load(out, spec.at(key), ctx);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(key) + ": " + e.what());
    }
}

std::unique_ptr<Asset> makeTexture(const std::string&, const Json& spec) {
    onlyKeys(spec, {"width", "height", "color"});
    auto t = std::make_unique<Texture>();
    read(spec, "width", t->width);
    read(spec, "height", t->height);
    read(spec, "color", t->color);
    if (t->width <= 0 || t->height <= 0) throw std::runtime_error("width and height must be above 0");
    return t;
}

std::unique_ptr<Asset> makeMaterial(const std::string&, const Json& spec) {
    onlyKeys(spec, {"color", "texture", "offset", "scale", "shader"});
    auto m = std::make_unique<Material>();
    read(spec, "color", m->color);
    read(spec, "texture", m->mainTexture);
    read(spec, "offset", m->mainTextureOffset);
    read(spec, "scale", m->mainTextureScale);
    read(spec, "shader", m->shader);
    if (m->shader != "lit" && m->shader != "unlit" && m->shader != "transparent")
        throw std::runtime_error("shader \"" + m->shader + "\" is not lit, unlit or transparent");
    return m;
}

BlendShape makeBlendShape(const Json& spec, const std::vector<Vec3>& vertices) {
    onlyKeys(spec, {"name", "deltas", "scale", "offset"});
    BlendShape shape;
    read(spec, "name", shape.name);
    if (shape.name.empty()) throw std::runtime_error("a blend shape needs a name");
    if (spec.contains("deltas")) {
        if (spec.contains("scale") || spec.contains("offset"))
            throw std::runtime_error("blend shape \"" + shape.name + "\": deltas, or scale and offset");
        List<Vec3> deltas;
        read(spec, "deltas", deltas);
        if (deltas.size() != vertices.size())
            throw std::runtime_error("blend shape \"" + shape.name + "\" has " +
                                     std::to_string(deltas.size()) + " deltas for " +
                                     std::to_string(vertices.size()) + " vertices");
        shape.deltas.assign(deltas.begin(), deltas.end());
        return shape;
    }
    Vec3 scale = Vec3::one(), offset;
    read(spec, "scale", scale);
    read(spec, "offset", offset);
    for (Vec3 v : vertices)
        shape.deltas.push_back(platform::scale(v, scale) - v + offset);
    return shape;
}

std::unique_ptr<Asset> makeMesh(const std::string&, const Json& spec) {
    onlyKeys(spec, {"primitive", "vertices", "indices", "blendShapes"});
    auto m = std::make_unique<Mesh>();
    if (spec.contains("primitive")) {
        if (spec.contains("vertices") || spec.contains("indices"))
            throw std::runtime_error("a mesh is a primitive or vertices with indices, not both");
        std::string kind;
        read(spec, "primitive", kind);
        const Mesh* base = Mesh::primitive(kind);
        if (!base) throw std::runtime_error("no primitive named \"" + kind + "\"");
        m->vertices = base->vertices;
        m->indices = base->indices;
    } else {
        List<Vec3> vertices;
        read(spec, "vertices", vertices);
        read(spec, "indices", m->indices);
        m->vertices.assign(vertices.begin(), vertices.end());
        if (m->vertices.empty()) throw std::runtime_error("a mesh needs a primitive or vertices");
        if (m->indices.size() % 3 != 0) throw std::runtime_error("indices come three per triangle");
        for (unsigned i : m->indices)
            if (i >= m->vertices.size())
                throw std::runtime_error("index " + std::to_string(i) + " is past the " +
                                         std::to_string(m->vertices.size()) + " vertices");
    }
    if (spec.contains("blendShapes")) {
        const Json& shapes = spec.at("blendShapes");
        if (!shapes.is_array()) throw std::runtime_error("blendShapes is an array");
        for (const Json& s : shapes)
            m->blendShapes.push_back(makeBlendShape(s, m->vertices));
    }
    return m;
}

std::unique_ptr<Asset> makeSprite(const std::string&, const Json& spec) {
    onlyKeys(spec, {"texture", "rect", "pivot", "pixelsPerUnit"});
    auto s = std::make_unique<Sprite>();
    read(spec, "texture", s->texture);
    if (s->texture)
        s->rect = {0, 0, static_cast<float>(s->texture->width), static_cast<float>(s->texture->height)};
    if (spec.contains("rect")) {
        const Json& r = spec.at("rect");
        if (!r.is_array() || r.size() != 4) throw std::runtime_error("rect is [x, y, width, height]");
        s->rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    read(spec, "pivot", s->pivot);
    read(spec, "pixelsPerUnit", s->pixelsPerUnit);
    if (s->rect.width <= 0 || s->rect.height <= 0)
        throw std::runtime_error("rect width and height must be above 0");
    if (s->pixelsPerUnit <= 0) throw std::runtime_error("pixelsPerUnit must be above 0");
    return s;
}

} // namespace

void registerRenderAssets(AssetLibrary& library) {
    // Textures first: materials and sprites name them.
    library.addKind("textures", makeTexture);
    library.addKind("materials", makeMaterial);
    library.addKind("sprites", makeSprite);
    library.addKind("meshes", makeMesh);
    for (const char* kind : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"})
        Mesh::primitive(kind);
}

} // namespace platform
