// A scene source that remembers the first scene that failed to build, with
// the error lines the loader wrote about it, so that the run can stop on a
// scene fault with a message naming the file and object path.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace app {

class CheckedSceneSource : public platform::SceneSource {
  public:
    explicit CheckedSceneSource(std::unique_ptr<platform::SceneSource> inner) : inner_(std::move(inner)) {}

    int sceneCount() const override { return inner_->sceneCount(); }
    std::string sceneName(int buildIndex) const override { return inner_->sceneName(buildIndex); }
    int buildIndexOf(std::string_view name) const override { return inner_->buildIndexOf(name); }
    std::unique_ptr<platform::Scene> build(int buildIndex) override;
    platform::SceneObject* loadTemplate(std::string_view path) override { return inner_->loadTemplate(path); }
    std::optional<int> layerNamed(std::string_view name) const override { return inner_->layerNamed(name); }

    // "scene NAME could not be loaded: <the loader's lines>"; empty while every build succeeded.
    const std::optional<std::string>& fault() const { return fault_; }

  private:
    std::unique_ptr<platform::SceneSource> inner_;
    std::optional<std::string> fault_;
};

} // namespace app
