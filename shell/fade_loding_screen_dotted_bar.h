// The dotted loading overlay, made from the stored template
// "LoadingCanvas/LoadingCanvas" by a selection tile: it lights its ten dots
// one every 0.25 s, makes the gated interstitial request at the sixth and
// loads its scene at the tenth.
#pragma once

#include "shell/loading_screen.h"

namespace shell {

class FadeLodingScreenDottedBar : public LoadingScreen {
  public:
    platform::Handle<platform::SceneObject> DottedBarParent;

    void onStart() override;

    platform::Routine ShowAD();
    platform::Routine co_Update();

    static void describe(platform::Describe<FadeLodingScreenDottedBar>& d);
};

} // namespace shell
