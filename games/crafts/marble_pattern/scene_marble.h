// The marble pattern's layout switcher, on "SceneManager": the key
// "ScenePlayerMarble" names the one layout switched on when the scene starts;
// a completed layout moves the key on through the seven layouts and reloads
// the scene.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class SceneMarble : public platform::Component {
  public:
    platform::List<platform::Handle<platform::SceneObject>> Arr;
    int counterScene = 0;

    void onStart() override;

    // The next layout's number into the key, then the scene again.
    void SceneReload();

    static void describe(platform::Describe<SceneMarble>& d);
};

} // namespace games
