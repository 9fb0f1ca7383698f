// Builds the objects of one scene file or one stored template, not live yet,
// and collects every fault with its file and object path. It is the
// LoadContext that field codecs report to and defer references through.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields.h"
#include "platform/loader/scene_files.h"
#include "platform/scene.h"

namespace platform::loader {

class ObjectBuilder final : public LoadContext {
  public:
    explicit ObjectBuilder(SceneFiles& files) : files_(files) {}

    // Builds the objects of the scene file `<name>.json` into `scene`.
    void buildScene(std::string_view name, Scene& scene);
    // Builds a stored template as a prototype tree.
    std::unique_ptr<SceneObject> buildTemplate(std::string_view path);
    const std::vector<std::string>& faults() const { return faults_; }

    void error(const std::string& message) override;
    void defer(std::function<void()> fixup) override;
    SceneObject* resolve(std::string_view path) override;

  private:
    // What object paths resolve against: the roots of a scene, or the tree of
    // one template placed (or built) under another name.
    struct Names {
        std::string file; // as faults show it
        Scene* scene = nullptr;
        SceneObject* root = nullptr;
        std::string rootName; // the template root's own name
    };
    // Where a fault is: the file, the object path and "Type" or "Type.field".
    struct Where {
        const Names* names = nullptr;
        std::string object;
        std::string part;
    };
    struct Fixup {
        Where where;
        std::function<void()> run;
    };
    // One file being built; its fixups run when all of its objects exist.
    struct Unit {
        std::unique_ptr<Names> names;
        std::vector<Fixup> fixups;
    };

    void buildEntries(const Json& list, SceneObject* parent);
    void buildEntry(const Json& entry, SceneObject* parent);
    SceneObject* buildObject(const Json& entry, SceneObject* parent, const std::string* renamed);
    void placeTemplate(const Json& entry, SceneObject* parent);
    // The tree of a stored template under `parent` (or loose); null after a fault.
    SceneObject* templateTree(std::string_view path, SceneObject* parent, const std::string* renamed);
    SceneObject& addObject(std::string name, SceneObject* parent);
    void checkKeys(const Json& entry, std::initializer_list<std::string_view> allowed);
    void setProperties(SceneObject& o, const Json& entry);
    void addComponent(SceneObject& o, const Json& entry);
    // Sets the fields named in `fields` ("enabled" too; "type" is skipped in a component entry).
    void setFields(Component& c, const TypeInfo& type, const Json& fields, bool componentEntry);
    void applyOverrides(SceneObject& root, std::string_view templatePath, const Json& set);
    Names& beginUnit(std::string file);
    void endUnit();
    std::string pathUnder(const SceneObject* parent, std::string_view name) const;

    SceneFiles& files_;
    Scene* scene_ = nullptr;
    std::unique_ptr<SceneObject> loose_; // the root of a stored template being built
    std::vector<Unit> units_;
    std::vector<std::string> templateStack_;
    Where where_;
    std::vector<std::string> faults_;
    long long objects_ = 0; // made by this build
    bool tooMany_ = false;  // the bound was reached: nothing more is built
};

} // namespace platform::loader
