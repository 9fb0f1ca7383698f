// Every scene of the build started with the stored keys it reads at -1, at
// the smallest and at the largest integer, as a damaged or hand-edited store
// may hold them. The keys are found by a first run on a fresh store that
// records what is read, so a game is covered the day its scene joins the
// build. Each run plays a few seconds, then taps the scene's buttons in turn
// and plays on; it must write no error line, a key raised at the largest
// integer stays there, and a scene that picks an entry by a key shows one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/components.h"
#include "games/breaking/weapon_destruction/destruction_main.h"
#include "games/popping/popcorn/corn_manager.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "shell/promotion_shufflers.h"

using namespace platform;

namespace {

constexpr double kSecondsBefore = 2;
constexpr double kSecondsAfterATap = 0.5;
constexpr double kSecondsAfter = 1;

// One run of a scene: a fresh engine, these keys written, the build's first
// scene then this one (as --scene does), a few seconds, then taps on the
// buttons from `from` on, in order (those of the scene as it stands then),
// until one leads to another scene, and a second more.
class SceneRun {
  public:
    SceneRun(const std::string& scene, const std::map<std::string, int>& keys,
             const std::vector<std::string>& buttons = {}, std::size_t from = 0)
        : next_(from) {
        app::registerAllComponents();
        engine_.store().onRead([this](std::string_view key) { read_.emplace(key); });
        for (const auto& [key, v] : keys)
            engine_.store().setInt(key, v);
        engine_.setSceneSource(std::make_unique<SceneLibrary>(MINIGAMES_SCENES_DIR));
        if (!engine_.loadSceneNow(0) || !engine_.loadSceneNow(scene)) return;
        engine_.runFor(kSecondsBefore);
        if (engine_.activeScene().name() == scene) shownEntries_ = checkShownEntries();
        for (Button* b : engine_.findComponents<Button>())
            if (b->interactable && b->enabled() && uiScreenCentre(b->object()))
                buttons_.push_back(b->object().path());
        while (next_ < buttons.size()) {
            tap(buttons[next_++]);
            engine_.runFor(kSecondsAfterATap);
            if (engine_.activeScene().name() != scene) break;
        }
        engine_.runFor(kSecondsAfter);
    }

    // The button after the last one this run tapped.
    std::size_t next() const { return next_; }
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const TraceLine* l : engine_.trace().find("error"))
            out.push_back(l->text);
        return out;
    }
    // The keys whose writes show a wrap past an end of the integers: from the
    // largest to a negative value, or from the smallest to one above half the
    // largest. (The sanitizers catch the overflow itself.)
    std::vector<std::string> wrapped(const std::map<std::string, int>& keys) {
        std::vector<std::string> out;
        for (const auto& [key, start] : keys) {
            if (start != INT_MAX && start != INT_MIN) continue;
            for (const TraceLine* l : engine_.trace().find("store", key + " ")) {
                if (l->text.compare(0, key.size() + 1, key + " ") != 0) continue;
                long long v = std::strtoll(l->text.c_str() + key.size() + 1, nullptr, 10);
                if (start == INT_MAX ? v < 0 : v > INT_MAX / 2) {
                    out.push_back(l->text);
                    break;
                }
            }
        }
        return out;
    }
    const std::set<std::string>& keysRead() const { return read_; }
    const std::vector<std::string>& buttons() const { return buttons_; }
    // What is wrong with the entries picked by keys; empty when each shows one.
    const std::vector<std::string>& shownEntries() const { return shownEntries_; }

  private:
    void tap(const std::string& path) {
        SceneObject* o = engine_.activeScene().findPath(path);
        if (!o || !o->activeInHierarchy()) return;
        auto centre = uiScreenCentre(*o);
        if (!centre) return;
        engine_.input().press(*centre);
        engine_.step();
        engine_.input().release();
        engine_.step();
    }

    // The weapon game shows one structure, the popcorn cob one variant's
    // kernels and each promotion list one tile.
    std::vector<std::string> checkShownEntries() {
        std::vector<std::string> faults;
        for (auto* main : engine_.findComponents<games::DestructionMain>()) {
            auto shown = std::count_if(main->MainObjects.begin(), main->MainObjects.end(),
                                       [](const Handle<SceneObject>& s) { return s && s->activeSelf(); });
            if (shown != 1) faults.push_back(std::to_string(shown) + " structures shown");
        }
        for (auto* corn : engine_.findComponents<games::CornManager>()) {
            std::set<const Material*> variants;
            for (auto* list : {&corn->redMaterials, &corn->lightYellowMaterials, &corn->pinkMaterials,
                               &corn->greenMaterials, &corn->metal1Materials, &corn->metal2Materials,
                               &corn->metal3Materials, &corn->metal4Materials})
                variants.insert(list->begin(), list->end());
            if (corn->kernels().empty()) faults.push_back("no kernels");
            for (const Handle<SceneObject>& kernel : corn->kernels())
                if (kernel && !variants.count(kernel->need<Renderer>().sharedMaterial())) {
                    faults.push_back(kernel->path() + " shows no variant");
                    break;
                }
        }
        for (auto* tiles : engine_.findComponents<shell::AdsShuffling>()) {
            auto shown = std::count_if(tiles->childAds.begin(), tiles->childAds.end(),
                                       [](const Handle<SceneObject>& t) { return t && t->activeSelf(); });
            if (!tiles->childAds.empty() && shown != 1)
                faults.push_back(tiles->object().path() + ": " + std::to_string(shown) + " tiles shown");
        }
        return faults;
    }

    Engine engine_;
    std::set<std::string> read_;
    std::vector<std::string> buttons_;
    std::vector<std::string> shownEntries_;
    std::size_t next_;
};

std::vector<std::string> buildScenes() {
    SceneLibrary library(MINIGAMES_SCENES_DIR);
    std::vector<std::string> out;
    for (int i = 0; i < library.sceneCount(); ++i)
        out.push_back(library.sceneName(i));
    return out;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class StoredKeys : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(StoredKeys, AtTheEndsOfTheIntegersEverySceneAndItsButtonsPlayWithoutAnErrorLine) {
    const std::string& scene = GetParam();
    SceneRun first(scene, {});
    ASSERT_EQ(first.errors(), std::vector<std::string>{}) << scene << " on a fresh store";
    const std::vector<std::string> buttons = first.buttons();
    // Runs that tap every button of the scene in order, the next run starting
    // again after each one that leaves the scene; `check` sees each run with
    // the buttons it tapped.
    auto everyButton = [&](const std::map<std::string, int>& keys, const auto& check) {
        std::size_t from = 0;
        do {
            SceneRun run(scene, keys, buttons, from);
            check(run, from == run.next() ? std::string("no button")
                                          : "buttons " + buttons[from] + " to " + buttons[run.next() - 1]);
            from = run.next();
        } while (from < buttons.size());
    };
    // A fresh store down every button tells the keys.
    std::set<std::string> keys = first.keysRead();
    everyButton({}, [&](SceneRun& run, const std::string&) {
        keys.insert(run.keysRead().begin(), run.keysRead().end());
    });
    ASSERT_FALSE(keys.empty()) << scene << " reads no key: the recording is broken";

    for (int value : {-1, INT_MIN, INT_MAX}) {
        auto expectFine = [&](SceneRun& run, const std::map<std::string, int>& keys,
                              const std::string& what) {
            EXPECT_EQ(run.errors(), std::vector<std::string>{}) << what;
            EXPECT_EQ(run.wrapped(keys), std::vector<std::string>{}) << what;
            EXPECT_EQ(run.shownEntries(), std::vector<std::string>{}) << what;
        };
        // Every key at the value, down every button...
        std::map<std::string, int> all;
        for (const std::string& key : keys)
            all[key] = value;
        everyButton(all, [&](SceneRun& run, const std::string& tapped) {
            expectFine(run, all,
                       scene + ", every key at " + std::to_string(value) + ", " + tapped + " tapped");
        });
        // ...and each key alone at it.
        for (const std::string& key : keys) {
            std::map<std::string, int> one{{key, value}};
            SceneRun run(scene, one);
            expectFine(run, one, scene + ", \"" + key + "\" at " + std::to_string(value));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, StoredKeys, testing::ValuesIn(buildScenes()), testName);
