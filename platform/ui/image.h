// A picture on a UI rectangle: a sprite tinted by a colour, drawn up to its
// fill amount.
#pragma once

#include "platform/registry.h"
#include "platform/ui/ui_visual.h"

namespace platform {

class Sprite;

class Image : public UiVisual {
  public:
    Sprite* sprite = nullptr;

    // The shown share of the picture, always within 0..1.
    float fillAmount() const { return clamp01(fillAmount_); }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    static void describe(Describe<Image>& d);

  private:
    float fillAmount_ = 1;
};

} // namespace platform
