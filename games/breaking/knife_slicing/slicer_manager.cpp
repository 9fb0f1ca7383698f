#include "games/breaking/knife_slicing/slicer_manager.h"

#include <climits>
#include <string>

#include "platform/fields.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/sound_managers.h"

namespace games {

using platform::Store;

namespace {

constexpr int kFirstColouredLevel = 5;

} // namespace

// Each step that the scene may leave without its data writes one error line
// and lets the others go on.
void SlicerManager::onStart() {
    platform::Engine& engine = platform::Engine::current();
    engine.guard(this, "onStart", [this] { showObject(); });
    int stored = Store::getInt("slicerLevelNum");
    levelNum = stored == INT_MAX ? INT_MAX : stored + 1;
    engine.guard(this, "onStart", [this] { levelName->text = "Level : " + std::to_string(levelNum); });
    if (levelNum >= kFirstColouredLevel) engine.guard(this, "onStart", [this] { colourObject(); });
}

// A stored index outside the list (a store left by a build with more food)
// plays the first food, so the scene always has one to cut.
void SlicerManager::showObject() {
    int stored = Store::getInt("indexSliceObjects");
    indexSliceObjects = stored >= 0 && stored < sliceObjects.count() ? stored : 0;
    sliceObjects[indexSliceObjects]->setActive(true);
}

void SlicerManager::colourObject() const {
    if (colors.empty()) throw platform::MissingObject("colors is empty");
    platform::Material* colour = colors[platform::Random::range(0, colors.count())];
    platform::SceneObject& food = sliceObjects[indexSliceObjects]->child(0);
    for (auto& slice : food.children())
        slice->need<platform::SkinnedMeshRenderer>().setMaterial(colour);
}

void SlicerManager::ShowEndingPanel() {
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void SlicerManager::OnClickBtnNext() {
    auto& sound = shell::SoundManagerSlicer::instance();
    sound.PlaySingle(sound.click);
    int count = sliceObjects.count();
    int next = shell::nextInCycle(indexSliceObjects, count, "sliceObjects");
    platform::logLine(std::to_string(indexSliceObjects + 1) + "--" + std::to_string(count));
    indexSliceObjects = next;
    Store::setInt("indexSliceObjects", indexSliceObjects);
    Store::setInt("slicerLevelNum", levelNum);
    platform::loadScene(platform::activeScene().name());
}

void SlicerManager::describe(platform::Describe<SlicerManager>& d) {
    d.field("sliceObjects", &SlicerManager::sliceObjects)
        .field("levelName", &SlicerManager::levelName)
        .field("colors", &SlicerManager::colors)
        .op("ShowEndingPanel", &SlicerManager::ShowEndingPanel)
        .op("OnClickBtnNext", &SlicerManager::OnClickBtnNext);
}

} // namespace games
