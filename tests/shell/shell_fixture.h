// A running engine with the engine layer's and the shell's components
// registered, scenes built by code (with stored templates), and helpers to
// make objects whose fields are set before they go live.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/builtins.h"
#include "platform/core/test_scene_source.h"
#include "platform/engine.h"
#include "shell/ads_handler.h"
#include "shell/shell_components.h"

namespace shell_testing {

using namespace platform;

// The frame numbers of the trace lines of a kind containing a text.
inline std::vector<long> framesOf(const Trace& trace, std::string_view kind, std::string_view containing) {
    std::vector<long> out;
    for (auto* l : trace.find(kind, containing))
        out.push_back(l->frame);
    return out;
}

// Scenes by builder, as the engine tests make them, plus stored templates.
class ShellSceneSource : public TestSceneSource {
  public:
    using TemplateBuilder = std::function<std::unique_ptr<SceneObject>()>;
    void addTemplate(std::string path, TemplateBuilder b) { builders_[std::move(path)] = std::move(b); }
    SceneObject* loadTemplate(std::string_view path) override {
        auto it = builders_.find(std::string(path));
        if (it == builders_.end()) return nullptr;
        auto& slot = built_[it->first];
        if (!slot) slot = it->second();
        return slot.get();
    }

  private:
    std::map<std::string, TemplateBuilder> builders_;
    std::map<std::string, std::unique_ptr<SceneObject>> built_;
};

struct ShellTest : ::testing::Test {
    ShellTest() {
        registerPlatformComponents();
        shell::registerShellComponents();
        shell::AdsHandler::timeStore = 0;
        engine.newScene("Test", 0);
    }

    // An object whose component fields `setup` fills before the object goes live.
    template <class T>
    T& make(const std::string& name, const std::function<void(T&)>& setup = {},
            SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(name, parent);
        o.setActive(false);
        T& c = o.add<T>();
        if (setup) setup(c);
        o.setActive(true);
        return c;
    }
    // Lines of a kind, their texts only, in order.
    std::vector<std::string> texts(std::string_view kind, std::string_view containing = {}) {
        std::vector<std::string> out;
        for (auto* l : engine.trace().find(kind, containing))
            out.push_back(l->text);
        return out;
    }
    std::vector<long> framesOf(std::string_view kind, std::string_view containing) {
        return shell_testing::framesOf(engine.trace(), kind, containing);
    }

    Engine engine;
};

} // namespace shell_testing
