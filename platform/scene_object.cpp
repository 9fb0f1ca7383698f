/*
 * Keeps the scene tree, in which each object owns its children and components, points back at its
 * parent, and leaves the scene pointer to the root. Active state flows downwards: setActive and
 * setParent both end in refreshActive, which compares the stored hierarchy flag with the new one,
 * tells the engine of a change and then visits the children. An object that is not live only
 * records its own flag. setParent and setSiblingIndex ask refuseChangeWhileDying before they touch
 * a list.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace platform {

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

SceneObject::~SceneObject() {
    // Marked dead before anything is freed, so whoever shares life_ can tell while the children,
    // and after them the components, are being destroyed.
    life_->alive = false;
    children_.clear();
    components_.clear();
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root has no parent to switch it off, so it counts as having an active one.
    if (live_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // An unchanged result ends the walk here. A child switched on under an inactive parent still
    // computes false, so neither it nor its subtree is reported to the engine.
    if (now == activeInHierarchy_) return;
    // Stored before the engine is told, so that code run by the call reads the new state and a
    // nested setActive compares against it.
    activeInHierarchy_ = now;
    Engine& e = Engine::current();
    if (now)
        e.activate(*this);
    else
        e.deactivate(*this);
    if (children_.empty()) return;
    // Handlers may re-parent or reorder children as they run: walk the
    // children as they stood, each while it is still ours, with our state of
    // the moment (a handler may have turned it again).
    std::vector<Handle<SceneObject>> walk;
    walk.reserve(children_.size());
    for (auto& c : children_)
        walk.push_back(c->handle());
    for (auto& h : walk)
        if (SceneObject* c = h.get(); c && c->parent_ == this) c->refreshActive(activeInHierarchy_);
}

void SceneObject::keepAcrossLoads() {
    Engine::current().keepAcrossLoads(*this);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

SceneObject& SceneObject::child(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingObject("child " + std::to_string(index) + " of " + path() + " (it has " +
                            std::to_string(childCount()) + ")");
    return *children_[static_cast<std::size_t>(index)];
}

int SceneObject::siblingIndex() const {
    // An object with neither parent nor scene searches its own children, which cannot contain it,
    // and so gets 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_ || refuseChangeWhileDying()) return;
    auto& list = parent_->children_;
    int from = siblingIndex();
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // Clamped after the removal, so the index is the final place. With four children, three
    // remain: 3 or 9 puts the object last, -1 puts it first.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

bool SceneObject::isDescendantOf(const SceneObject& a) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &a) return true;
    return false;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // Hanging an object under itself or its own descendant would close a loop that the walks along
    // parent_ never leave; the call is ignored.
    if (newParent && (newParent == this || newParent->isDescendantOf(*this))) return;
    if (refuseChangeWhileDying(newParent)) return;
    // World placement and scene are both found through the old parent chain, so they are read
    // before the object is detached.
    Vec3 wp = transform_.position();
    Quat wr = transform_.rotation();
    Vec3 ws = transform_.lossyScale();
    Scene* sc = scene();
    std::unique_ptr<SceneObject> owned;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        owned = std::move(*it);
        list.erase(it);
    } else if (scene_) {
        owned = scene_->release(*this);
    }
    if (!owned) return; // not owned by a tree (should not happen)
    if (newParent) {
        parent_ = newParent;
        scene_ = nullptr;
        // The object joins as the last sibling, wherever it stood before.
        newParent->children_.push_back(std::move(owned));
    } else if (sc) {
        sc->adopt(std::move(owned));
    }
    if (keepWorld) {
        transform_.setPosition(wp);
        transform_.setRotation(wr);
        // Local scale is the old world scale over the new parent's, axis by axis: 6 under a parent
        // of 2 becomes 3. Where the parent's scale is 0, the world value is kept, avoiding a
        // division by zero.
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // The new parent may be active where the old one was not, or the reverse; handlers run only if
    // that changes the result.
    if (live_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// The engine walks a tree it destroys as it stood when destruction began;
// nothing is moved into it or out of it meanwhile.
bool SceneObject::refuseChangeWhileDying(const SceneObject* newParent) const {
    const SceneObject* dying =
        tearingDown_ ? this : (newParent && newParent->tearingDown_ ? newParent : nullptr);
    if (!dying) return false;
    logError("cannot re-parent " + path() +
             (dying == this ? ": it is being destroyed"
                            : " under " + dying->path() + ": that is being destroyed"));
    return true;
}

SceneObject& SceneObject::adoptChild(std::unique_ptr<SceneObject> child) {
    // Nothing below activates the child, so under a live parent it would stay inactive without the
    // engine hearing of it.
    if (live_) throw std::logic_error("adoptChild on the live object " + path());
    child->parent_ = this;
    child->scene_ = nullptr;
    children_.push_back(std::move(child));
    return *children_.back();
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& c : children_)
        if (c->name == head) {
            if (slash == std::string_view::npos) return c.get();
            // Siblings may share a name, so a failed search below one moves on to the next. A path
            // such as "a/" leaves an empty rest and finds nothing.
            if (SceneObject* found = c->findChild(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

Component* SceneObject::attach(std::unique_ptr<Component> c, std::type_index type) {
    c->object_ = this;
    if (!c->type_) c->type_ = registry().find(type);
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (!raw->isPhysicsPart()) ++physicsListeners_;
    // Comes last, when the component already has its object, its type and its place in the list.
    if (live_) Engine::current().componentAttached(*raw);
    return raw;
}

bool SceneObject::sendMessage(std::string_view op, const Value& arg, bool requireReceiver) {
    bool received = false;
    if (activeInHierarchy_) {
        // Walked by index with the size read again each time, because an operation may attach
        // components and reallocate the list; those added are reached too.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            const TypeInfo* t = c->type();
            if (!t || c->destroyRequested_) continue;
            if (t->op(op) || t->routine(op)) {
                received = true;
                Engine::current().invokeOperation(*c, op, arg);
            }
        }
    }
    if (!received && requireReceiver)
        logError("message " + std::string(op) + " to " + path() + " has no receiver");
    return received;
}

} // namespace platform
