// The selection screen: resets the activities hub's choice keys, scrolls the
// tile list once, and enters a tile's scene behind the dotted loading
// overlay; promotion buttons open their links.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/scroll_bar.h"

namespace shell {

class SelectionSceneManager : public platform::Component {
  public:
    bool isAutoScroll = true;
    platform::Handle<platform::ScrollBar> scrollbar;

    void onStart() override;
    void onFrame() override;
    void OnClickLoadScene(std::string sceneName);
    void OnClickLoadAd(std::string adLink);

    static void describe(platform::Describe<SelectionSceneManager>& d);
};

} // namespace shell
