// The fill-bar loading screen placed in a scene: the bar fills at 0.4 a
// second, pauses 2 s once past 0.7 (raising "adsVal" and, on even values,
// making the gated interstitial request), then loads its scene.
#pragma once

#include "platform/ui/image.h"
#include "shell/loading_screen.h"

namespace shell {

class FadeScreenLodingScreen : public LoadingScreen {
  public:
    platform::Handle<platform::SceneObject> fillbar;
    float speed = 0.4f;

    void onStart() override;
    void onFrame() override;

    platform::Routine co_Update();

    static void describe(platform::Describe<FadeScreenLodingScreen>& d);

  private:
    bool isFilling = false;
    int isStep = 0;
    // The image on `fillbar` whose fill amount is the bar, taken at start.
    platform::Handle<platform::Image> bar;
};

} // namespace shell
