// The haptics service: one operation per preset and a continuous haptic,
// forwarded at once to the haptics library. It needs no scene object:
// `Instance()` hands out the placed service when a scene holds one, and
// otherwise one service object kept for the run, outside every scene.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class VibrationManager : public platform::Component {
  public:
    static VibrationManager& Instance();

    void SoftVibration();
    void LightVibration();
    void MediumVibration();
    void HeavyVibration();
    void SelectionVibration();
    void FailureVibration();
    void TransientHaptic();
    void ContinueVibaration(float intensity, float sharpnes, float duration);
    void StopContinueVibration();
    void StopVibration();
    void PlayAHAP(int index);

    // A placed service: the first one placed is kept across scene loads,
    // later ones remove their own object.
    void onStart() override;

    static void describe(platform::Describe<VibrationManager>& d);

  private:
    static platform::Handle<VibrationManager> instance;
};

} // namespace shell
