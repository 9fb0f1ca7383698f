// A kernel's flipbook: its renderer steps through a material array, one
// material after a random 0.2 to 1.0 s, over and over.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

class CornAnim : public platform::Component {
  public:
    // Starts an endless flipbook over `materials` (an empty array shows nothing).
    void PlayMaterialAnimation(const platform::List<platform::Material*>& materials);

    static void describe(platform::Describe<CornAnim>& d);

  private:
    platform::Routine Flipbook(platform::List<platform::Material*> materials);
};

} // namespace games
