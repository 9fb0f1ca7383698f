// A husk leaf peeled by its slider: the slider opens the leaf's blend shape
// 0; past 40 the leaf opens the rest of the way by itself, 10 a frame, and
// once open it sends its named message (the controller's peel count).
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/slider.h"

namespace games {

class PealLeaf : public platform::Component {
  public:
    platform::Handle<platform::Slider> mainSlider;
    bool isSlide = true;
    platform::Handle<platform::SceneObject> nextGO;
    std::string nextMessage;

    void onStart() override;
    void onFrame() override;

    // Called for every change of the slider's value.
    void ValueChangeCheck();

    static void describe(platform::Describe<PealLeaf>& d);

  private:
    float blendShapeCurrentValue = 0;
    bool autoChangeValue = false;
};

} // namespace games
