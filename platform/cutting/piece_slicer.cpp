/*
 * Cuts one scene object in two along a world line. cut carries the line into the object's local
 * axes, splits the collider polygons and the shown shape there into temporary lists, and weighs
 * both sides by area; up to then nothing is changed, so a miss can simply return. After that it
 * creates the second object, places it like the first and reshapes the renderers and colliders of
 * both from those lists. New meshes are owned by an engine service, since mesh filters only point
 * at them.
 */
#include "platform/cutting/piece_slicer.h"

#include <memory>
#include <set>
#include <typeinfo>

#include "platform/cutting/convex_split.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

namespace {

// Keeps the meshes that cuts make while anything may show them: until their
// scene unloads, and past that while an object kept across loads shows one.
class CutMeshes : public Service {
  public:
    Mesh* keep(std::unique_ptr<Mesh> mesh) {
        meshes_.push_back(std::move(mesh));
        return meshes_.back().get();
    }
    // By the time the engine calls this, the old scene's objects are gone and the new scene is not
    // yet live, so only the kept scene's filters need searching. A mesh none of them shows is
    // freed.
    void onSceneUnloaded() override {
        std::set<const Mesh*> shown;
        for (auto& root : Engine::current().keptScene().roots())
            for (MeshFilter* f : root->getAllInChildren<MeshFilter>(true))
                shown.insert(f->mesh);
        std::erase_if(meshes_, [&](const std::unique_ptr<Mesh>& m) { return !shown.contains(m.get()); });
    }

  private:
    std::vector<std::unique_ptr<Mesh>> meshes_;
};

// The cut line in the object's own x-y axes, turned round when the object is
// mirrored so that its left is the world's left.
struct LocalLine {
    Vec2 start, end;
    bool valid = false;
};

LocalLine localLine(const Transform& t, Vec2 start, Vec2 end) {
    Mat4 toLocal = t.worldToLocal();
    // The line is given in x-y only, so both points take the object's own z before going into
    // local space.
    float z = t.position().z;
    Vec3 a = toLocal.transformPoint({start.x, start.y, z});
    Vec3 b = toLocal.transformPoint({end.x, end.y, z});
    LocalLine line{{a.x, a.y}, {b.x, b.y}};
    Mat4 toWorld = t.localToWorld();
    Vec3 origin = toWorld.transformPoint({0, 0, 0});
    Vec3 ex = toWorld.transformPoint({1, 0, 0}) - origin, ey = toWorld.transformPoint({0, 1, 0}) - origin;
    // A negative cross product of the transformed axes means the object appears mirrored, which
    // trades left for right in local space; swapping the ends undoes that. With an x scale of -1
    // the axes become (-1, 0) and (0, 1), whose cross product is -1.
    if (ex.x * ey.y - ex.y * ey.x < 0) std::swap(line.start, line.end);
    line.valid = (line.end - line.start).length() > 1e-6f;
    return line;
}

// One collider's convex polygons, split.
struct ColliderParts {
    Collider2D* collider = nullptr;
    // Counts the source polygons, not the parts: a collider is reshaped in place only when it had
    // exactly one.
    std::size_t polygons = 0;
    std::vector<Polygon2D> left, right;
};

float areaOf(const std::vector<Polygon2D>& parts) {
    float sum = 0;
    for (const Polygon2D& p : parts)
        sum += polygonArea(p);
    return sum;
}

// A mesh of the given triangles (three vertices each), one part a list when
// `inParts`, else one list.
std::unique_ptr<Mesh> meshOf(const std::vector<std::vector<Vec3>>& parts, bool inParts) {
    auto mesh = std::make_unique<Mesh>();
    std::vector<std::vector<unsigned>> lists;
    for (const auto& triangles : parts) {
        lists.emplace_back();
        for (const Vec3& v : triangles) {
            // Every corner gets a vertex of its own, so the indices count up across all parts and
            // a second list starts where the first ended.
            lists.back().push_back(static_cast<unsigned>(mesh->vertices.size()));
            mesh->vertices.push_back(v);
        }
    }
    if (inParts) {
        mesh->setParts(lists);
    } else {
        for (const auto& list : lists)
            mesh->indices.insert(mesh->indices.end(), list.begin(), list.end());
    }
    return mesh;
}

// What the renderer shows, split: a sprite's polygon or a mesh's triangles.
struct ShownParts {
    SpriteRenderer* sprite = nullptr;
    Polygon2D spriteLeft, spriteRight;
    MeshRenderer* meshRenderer = nullptr;
    MeshFilter* filter = nullptr;
    std::vector<std::vector<Vec3>> meshLeft, meshRight; // by part
    float leftArea = 0, rightArea = 0;
};

ShownParts splitShown(SceneObject& o, const LocalLine& line) {
    ShownParts s;
    if ((s.sprite = o.get<SpriteRenderer>())) {
        PolygonSplit split = splitConvex(s.sprite->shape(), line.start, line.end);
        s.leftArea = polygonArea(split.left);
        s.rightArea = polygonArea(split.right);
        s.spriteLeft = std::move(split.left);
        s.spriteRight = std::move(split.right);
    } else if ((s.meshRenderer = o.get<MeshRenderer>()) && (s.filter = o.get<MeshFilter>()) &&
               s.filter->mesh) {
        const Mesh& mesh = *s.filter->mesh;
        for (int k = 0; k < mesh.partCount(); ++k) {
            TriangleSplit split = splitTriangles(mesh.vertices, mesh.partIndices(k), line.start, line.end);
            s.leftArea += trianglesArea(split.left);
            s.rightArea += trianglesArea(split.right);
            // A part is pushed even when its side is empty, so position k in both lists still
            // stands for part k of the old mesh.
            s.meshLeft.push_back(std::move(split.left));
            s.meshRight.push_back(std::move(split.right));
        }
    }
    return s;
}

// A component of the same registered type with the same field values, added to `to`.
Component& copyComponent(const Component& original, SceneObject& to) {
    const TypeInfo* type = original.type();
    if (!type || !type->make)
        throw MissingObject(std::string("the piece slicer cannot copy a ") + typeid(original).name() +
                            " that is not registered");
    std::unique_ptr<Component> c = type->make();
    CopyContext context;
    // Fields and the enabled state are set before attach, so whatever attaching triggers finds the
    // copy complete.
    type->forEachField([&](const FieldInfo& f) { f.copy(original, *c, context); });
    c->setEnabled(original.enabled());
    return *to.attach(std::move(c), type->type);
}

void addPolygonCollider(SceneObject& to, const Polygon2D& points, const Collider2D& like) {
    auto c = std::make_unique<PolygonCollider2D>();
    c->points.assign(points.begin(), points.end());
    c->isTrigger = like.isTrigger;
    c->setEnabled(like.enabled());
    to.attach(std::move(c), typeid(PolygonCollider2D));
}

void retire(Collider2D& c) {
    // destroy only queues the collider until the end of the frame; disabling it first takes it out
    // of play now, so it does not overlap its replacements in the meantime.
    c.setEnabled(false);
    destroy(c);
}

// The object keeps the left parts of its colliders; the new one takes the right.
void reshapeColliders(const std::vector<ColliderParts>& cuts, SceneObject& first, SceneObject& second) {
    for (const ColliderParts& cut : cuts) {
        if (cut.right.empty()) continue; // wholly on the left: as it was
        for (const Polygon2D& part : cut.right)
            addPolygonCollider(second, part, *cut.collider);
        auto* polygon = dynamic_cast<PolygonCollider2D*>(cut.collider);
        if (cut.left.empty()) {
            retire(*cut.collider);
        } else if (polygon && cut.polygons == 1 && cut.left.size() == 1) {
            // The split points are in the object's axes with the offset included. The collider
            // keeps its offset, so it has to come off again: with an offset of (1, 0), a corner at
            // (3, 2) is stored as (2, 2).
            polygon->points.clear();
            for (Vec2 p : cut.left[0])
                polygon->points.push_back(p - polygon->offset);
        } else {
            // Another kind of collider, or one of several polygons, cannot take the parts in
            // place, so polygon colliders replace it, one a part.
            for (const Polygon2D& part : cut.left)
                addPolygonCollider(first, part, *cut.collider);
            retire(*cut.collider);
        }
    }
}

void reshapeShown(ShownParts& s, SceneObject& second) {
    if (s.sprite) {
        auto& copy = static_cast<SpriteRenderer&>(copyComponent(*s.sprite, second));
        // The first two cases arise when the colliders lie on both sides of the line but the
        // sprite lies wholly on one: the side with nothing to show still has its renderer,
        // switched off.
        if (s.spriteRight.empty()) {
            copy.setEnabled(false);
        } else if (s.spriteLeft.empty()) {
            s.sprite->setEnabled(false);
        } else {
            s.sprite->outline.assign(s.spriteLeft.begin(), s.spriteLeft.end());
            copy.outline.assign(s.spriteRight.begin(), s.spriteRight.end());
        }
        return;
    }
    if (!s.meshRenderer) return;
    auto& filter = second.add<MeshFilter>();
    auto& copy = copyComponent(*s.meshRenderer, second);
    bool inParts = !s.filter->mesh->parts.empty();
    auto& meshes = Engine::current().service<CutMeshes>();
    if (s.rightArea <= 0) {
        copy.setEnabled(false);
    } else if (s.leftArea <= 0) {
        filter.mesh = s.filter->mesh;
        s.meshRenderer->setEnabled(false);
    } else {
        filter.mesh = meshes.keep(meshOf(s.meshRight, inParts));
        // The old mesh itself is not edited, as other objects may show it; this object's filter is
        // pointed at a new one.
        s.filter->mesh = meshes.keep(meshOf(s.meshLeft, inParts));
    }
}

} // namespace

PieceSlice PieceSlicer::cut(SceneObject& object, Vec2 lineStart, Vec2 lineEnd) {
    PieceSlice result{&object, nullptr};
    LocalLine line = localLine(object.transform(), lineStart, lineEnd);
    if (!line.valid) return result;

    std::vector<ColliderParts> colliders;
    float left = 0, right = 0;
    for (Collider2D* c : object.getAll<Collider2D>()) {
        ColliderParts parts;
        parts.collider = c;
        for (const Polygon2D& poly : c->polygons()) {
            ++parts.polygons;
            PolygonSplit split = splitConvex(poly, line.start, line.end);
            if (!split.left.empty()) parts.left.push_back(std::move(split.left));
            if (!split.right.empty()) parts.right.push_back(std::move(split.right));
        }
        // Areas add up over all the colliders, so a line passing between two of them also counts
        // as a cut: with 4 on the left and 6 on the right, neither is split, but the right one
        // moves to the second object.
        left += areaOf(parts.left);
        right += areaOf(parts.right);
        colliders.push_back(std::move(parts));
    }
    ShownParts shown = splitShown(object, line);
    if (colliders.empty()) {
        left = shown.leftArea;
        right = shown.rightArea;
    }
    if (left <= 0 || right <= 0) return result;

    SceneObject& second = Engine::current().createObject(object.name, object.parent());
    second.tag = object.tag;
    second.layer = object.layer;
    const Transform& t = object.transform();
    second.transform().setLocalPosition(t.localPosition());
    second.transform().setLocalRotation(t.localRotation());
    second.transform().setLocalScale(t.localScale());
    reshapeShown(shown, second);
    reshapeColliders(colliders, object, second);
    result.secondSide = &second;
    return result;
}

} // namespace platform
