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
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

SceneObject* Scene::findPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name == head) {
            if (slash == std::string_view::npos) return r.get();
            if (SceneObject* found = r->findChild(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

} // namespace platform
