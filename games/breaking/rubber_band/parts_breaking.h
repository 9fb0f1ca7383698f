// The screen surprise: a held finger dragged over the glass knocks out each
// piece it passes, once, with a crack, a haptic and a shard burst there; the
// Done button comes when all but 20 pieces are out (at the first piece when
// there are 20 or fewer).
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::SceneObject;

class PartsBreaking : public platform::Component {
  public:
    Handle<SceneObject> MainCam;
    Handle<SceneObject> DoneBt;
    Handle<SceneObject> screenbreak;
    Handle<SceneObject> breaktext; // not read
    Handle<SceneObject> breakparti;
    int PartCount = 0;
    int TotalAmount = 0;

    void onStart() override;
    void onFrame() override;

    bool held() const { return TapDown; }

    static void describe(platform::Describe<PartsBreaking>& d);

  private:
    void knockOut(SceneObject& piece);

    bool TapDown = false;
};

} // namespace games
