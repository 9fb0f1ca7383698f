// The red-chilli conveyor's scene loaded from the real scene files, stepped
// at 1/60 s, with taps on the items where a player sees them and reads of the
// belt, the hearts, the panels and the stored progress.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/game_scene_test.h"
#include "games/popping/red_chilli/sort_spot.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/authored_tween.h"
#include "platform/ui/image.h"

namespace testing_support {

using platform::SceneObject;

class RedChilliScene : public GameSceneTest {
  protected:
    static constexpr int kSets = 3;

    // Loads the scene with these integer keys and the stored bar in the store
    // first; a later load in the same test loads it again, as its buttons do.
    void load(const std::map<std::string, int>& keys = {}, float bar = 0) {
        loadOrReload("RedChillis", keys, [this, bar] { engine.store().setFloat("Bar", bar); });
    }

    games::SortSpot& game() { return at("SortSpot").need<games::SortSpot>(); }
    SceneObject& set(int i) { return at("Belt/Set" + std::to_string(i + 1)); }
    // The one item set that is on; -1 when none or more than one is.
    int shownSet() {
        int shown = -1;
        for (int i = 0; i < kSets; ++i)
            if (set(i).activeSelf()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }
    SceneObject& item(const std::string& name) { return at("Belt/Set1/" + name); }
    bool exists(const std::string& path) { return engine.activeScene().findPath(path) != nullptr; }
    bool heartShown(int i) { return at("Canvas/Ui/Hearts/Heart " + std::to_string(i)).activeSelf(); }
    int heartsShown() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += heartShown(i) ? 1 : 0;
        return n;
    }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    bool beltPlaying() { return at("Belt").need<platform::AuthoredTween>().tween().playing(); }
    bool beltSoundPlaying() { return at("Conveyor/conveyor1").need<platform::AudioSource>().isPlaying(); }
    float storedBar() { return engine.store().getFloat("Bar"); }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    float fillOf(const std::string& path) { return at(path).need<platform::Image>().fillAmount(); }

    // A tap on an object where the main camera shows it.
    void tapOn(const SceneObject& o) { tapWorld(o.transform().position()); }
    // Steps until the play has ended (the belt stopped), at most `seconds`.
    bool runToTheEnd(double seconds = 40) {
        return runUntil([this] { return game().ended(); }, seconds);
    }
};

} // namespace testing_support
