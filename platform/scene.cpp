/*
 * Hands root objects into and out of a scene's ownership, and resolves slash-separated paths from
 * the roots down.
 */
#include "platform/scene.h"

#include <algorithm>

namespace platform {

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
    object->parent_ = nullptr;
    object->scene_ = this;
    roots_.push_back(std::move(object));
    return *roots_.back();
}

std::unique_ptr<SceneObject> Scene::release(SceneObject& object) {
    // From the back: a scene is emptied last root first.
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& p) { return p.get() == &object; });
    // Null tells the caller that the object is not a root here; nothing has changed.
    if (it == roots_.rend()) return nullptr;
    auto out = std::move(*it);
    // base() of a reverse iterator lies one past its element, hence the step with next.
    roots_.erase(std::next(it).base());
    out->scene_ = nullptr;
    return out;
}

SceneObject* Scene::findPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name == head) {
            if (slash == std::string_view::npos) return r.get();
            // Roots may share a name, so a dead end under one goes on to the next.
            if (SceneObject* found = r->findChild(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

} // namespace platform
