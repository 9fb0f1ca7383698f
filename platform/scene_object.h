// A node of the scene tree: name, tag, layer, active flag, transform,
// components and an ordered list of children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/transform.h"
#include "platform/value.h"

namespace platform {

class Scene;

class SceneObject {
  public:
    explicit SceneObject(std::string name = "Object");
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool compareTag(std::string_view t) const { return tag == t; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs creation, enabling and disabling of the subtree as its state changes.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<SceneObject> handle() { return {this, life_}; }
    Scene* scene() const;
    bool destroyRequested() const { return destroyRequested_; }
    // Survive scene loads (the object must be a root; a child is moved to the root first).
    void keepAcrossLoads();
    // Full path from the scene root, "Root/Child/Leaf".
    std::string path() const;

    // Tree.
    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws MissingObject past the end.
    SceneObject& child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Re-parents; keepWorld keeps the world placement, otherwise the local values stay.
    void setParent(SceneObject* parent, bool keepWorld = true);
    // Finds a descendant by a "a/b/c" path of names, inactive ones included; null when absent.
    SceneObject* findChild(std::string_view path) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // Appends a child to a tree that is not live yet (the scene loader builds
    // scenes and templates this way); throws std::logic_error on a live object.
    SceneObject& adoptChild(std::unique_ptr<SceneObject> child);
    bool isDescendantOf(const SceneObject& ancestor) const;

    // Components. `add` runs creation and enabling at once when the object is active.
    template <class T, class... Args> T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), typeid(T));
        return ref;
    }
    template <class T> T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    // Like get, but a missing component is a MissingObject.
    template <class T> T& need() const {
        if (T* t = get<T>()) return *t;
        throw MissingObject("no " + std::string(typeid(T).name()) + " on " + path());
    }
    template <class T> std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive descendants only when asked.
    template <class T> T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether a component other than the physics parts is attached (kept as
    // components come and go, so contact delivery asks in constant time).
    bool hasPhysicsListeners() const { return physicsListeners_ > 0; }
    Component* attach(std::unique_ptr<Component> c, std::type_index type);

    // Calls the named operation on every component of this object that has it;
    // a routine of that name is started instead. Returns whether any received it.
    bool sendMessage(std::string_view operation, const Value& arg = {}, bool requireReceiver = false);

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;
    template <class T> void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        for (auto& ch : children_)
            ch->template collect<T>(out, includeInactive);
    }
    void refreshActive(bool parentActive);
    bool refuseChangeWhileDying(const SceneObject* newParent = nullptr) const;

    Transform transform_{*this};
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    std::vector<std::unique_ptr<Component>> components_;
    int physicsListeners_ = 0;
    std::vector<std::unique_ptr<SceneObject>> children_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // the root's scene; children ask their root
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool tearingDown_ = false; // its disabling and destruction handlers are running
    bool live_ = false;        // part of a running scene (not a stored template)
};

} // namespace platform
