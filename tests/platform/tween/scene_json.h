// Reads component fields from JSON the way the scene loader does, against the
// engine's active scene, for tests of field codecs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/fields.h"

namespace testing_support {

class SceneJson : public platform::LoadContext {
  public:
    std::vector<std::string> errors;
    void error(const std::string& message) override { errors.push_back(message); }
    void defer(std::function<void()> fixup) override { fixups_.push_back(std::move(fixup)); }
    platform::SceneObject* resolve(std::string_view path) override {
        return platform::Engine::current().activeScene().findPath(path);
    }
    // Sets every field named in `fields` on `c`, then resolves references.
    void load(platform::Component& c, const platform::Json& fields) {
        for (auto& [name, value] : fields.items()) {
            const platform::FieldInfo* f = c.type() ? c.type()->field(name) : nullptr;
            if (!f) {
                error("no field " + name);
                continue;
            }
            f->load(c, value, *this);
        }
        finish();
    }
    template <class T> T read(const platform::Json& j) {
        T out{};
        platform::FieldCodec<T>::load(out, j, *this);
        finish();
        return out;
    }

  private:
    void finish() {
        auto pending = std::move(fixups_);
        fixups_.clear();
        for (auto& f : pending)
            f();
    }
    std::vector<std::function<void()>> fixups_;
};

} // namespace testing_support
