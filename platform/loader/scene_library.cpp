/*
 * Serves scenes and stored templates built from the files of one directory. Each build uses a
 * fresh ObjectBuilder, so faults do not mix, while the shared files_ lets builds reuse parsed
 * files. The catalogue is loaded before anything is built. build and loadTemplate trace their
 * faults and remember the latest ones; checkAll returns its faults instead and leaves both the
 * template cache and lastFaults_ alone.
 */
#include "platform/loader/scene_library.h"

#include "platform/loader/json_values.h"
#include "platform/loader/object_builder.h"
#include "platform/trace.h"

namespace platform {

namespace {

void traceFaults(const std::vector<std::string>& faults) {
    for (auto& f : faults)
        traceLine("error", f);
}

} // namespace

SceneLibrary::SceneLibrary(std::filesystem::path directory) : files_(std::move(directory)) {}

SceneLibrary::~SceneLibrary() = default;

int SceneLibrary::sceneCount() const {
    return static_cast<int>(files_.buildList().size());
}

std::string SceneLibrary::sceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
    return files_.buildList()[static_cast<std::size_t>(buildIndex)];
}

// A name listed twice yields its first index; an unknown one yields -1.
int SceneLibrary::buildIndexOf(std::string_view name) const {
    const auto& list = files_.buildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneLibrary::reportSetupOnce() {
    // Must come before the faults are read, since loading adds to them. It runs ahead of the flag
    // check because loadCatalogue has its own guard against repeats.
    files_.loadCatalogue();
    if (setupReported_) return;
    setupReported_ = true;
    traceFaults(files_.setupFaults());
}

// Sets `out` only when there are no faults; otherwise the partly built scene is destroyed on
// return. The callers load the catalogue beforehand.
std::vector<std::string> SceneLibrary::buildScene(int buildIndex, std::unique_ptr<Scene>& out) {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        return {"no scene at build index " + std::to_string(buildIndex)};
    std::string name = sceneName(buildIndex);
    auto scene = std::make_unique<Scene>(name, buildIndex);
    loader::ObjectBuilder builder(files_);
    try {
        builder.buildScene(name, *scene);
    } catch (const std::exception& e) {
        // The builder catches per entry; this is the last net.
        std::vector<std::string> faults = builder.faults();
        // Keeps the faults gathered before the exception and adds its text last.
        faults.push_back(files_.shown(loader::SceneFiles::sceneFile(name)) + ": " + loader::errorText(e));
        return faults;
    }
    if (builder.faults().empty()) out = std::move(scene);
    return builder.faults();
}

std::unique_ptr<Scene> SceneLibrary::build(int buildIndex) {
    reportSetupOnce();
    std::unique_ptr<Scene> scene;
    lastFaults_ = buildScene(buildIndex, scene);
    traceFaults(lastFaults_);
    return scene;
}

// The returned object stays owned by templates_, so callers must not delete it. A call answered
// from the cache leaves lastFaults_ unchanged.
SceneObject* SceneLibrary::loadTemplate(std::string_view path) {
    reportSetupOnce();
    if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
    // An absent template is reported by the engine; it is not remembered, so
    // nothing is kept for arbitrary names.
    if (!loader::SceneFiles::validTemplatePath(path) ||
        !files_.exists(loader::SceneFiles::templateFile(path)))
        return nullptr;
    loader::ObjectBuilder builder(files_);
    std::unique_ptr<SceneObject> root = builder.buildTemplate(path);
    lastFaults_ = builder.faults();
    traceFaults(lastFaults_);
    // One fault drops the whole tree. The null is stored as well, so later calls return null
    // without building or tracing again.
    if (!lastFaults_.empty()) root.reset();
    SceneObject* raw = root.get();
    templates_.emplace(std::string(path), std::move(root));
    return raw;
}

std::vector<std::string> SceneLibrary::checkAll() {
    files_.loadCatalogue();
    setupReported_ = true; // handed to the caller with the rest
    std::vector<std::string> all = files_.setupFaults();
    for (int i = 0; i < sceneCount(); ++i) {
        std::unique_ptr<Scene> scene;
        auto faults = buildScene(i, scene);
        all.insert(all.end(), faults.begin(), faults.end());
    }
    for (const std::string& path : files_.templatePaths()) {
        loader::ObjectBuilder builder(files_);
        // The tree is discarded at once; only the builder's faults matter here.
        builder.buildTemplate(path);
        all.insert(all.end(), builder.faults().begin(), builder.faults().end());
    }
    return all;
}

} // namespace platform
