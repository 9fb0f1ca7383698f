// Scenes built by code, for engine tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

// Keeps scene names beside the functions that fill them, and makes a new scene on every build. A
// scene's index is its place in the order of the add calls, and the name, the lookup and the build
// all share it.
class TestSceneSource : public platform::SceneSource {
  public:
    using Builder = std::function<void(platform::Scene&)>;
    void add(std::string name, Builder b) { scenes_.push_back({std::move(name), std::move(b)}); }
    int sceneCount() const override { return static_cast<int>(scenes_.size()); }
    std::string sceneName(int i) const override { return scenes_.at(static_cast<std::size_t>(i)).first; }
    int buildIndexOf(std::string_view name) const override {
        // If two scenes share a name, the one added first is found.
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].first == name) return static_cast<int>(i);
        return -1;
    }
    std::unique_ptr<platform::Scene> build(int i) override {
        // A bad index throws std::out_of_range from sceneName before any scene is made; a negative
        // one becomes a huge unsigned value and fails the same way.
        auto s = std::make_unique<platform::Scene>(sceneName(i), i);
        scenes_.at(static_cast<std::size_t>(i)).second(*s);
        return s;
    }
    platform::SceneObject* loadTemplate(std::string_view) override { return nullptr; }

  private:
    std::vector<std::pair<std::string, Builder>> scenes_;
};
