// A loaded scene: its name, build index and root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"

namespace platform {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // Adds a root object (the scene takes ownership).
    SceneObject& adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> release(SceneObject& object);
    // Finds by "Root/Child" path, inactive objects included; null when absent.
    SceneObject* findPath(std::string_view path) const;

  private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace platform
