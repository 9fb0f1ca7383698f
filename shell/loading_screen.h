// What both loading screens share: the scene they load and the fades of the
// images "Panel/LoadingImg" and "Panel/LoadingImg/Image" under their root.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/fields.h"

namespace shell {

class LoadingScreen : public platform::Component {
  public:
    std::string sceneName;

    void SetSceneName(std::string SceneName);
    // The two images' alpha to 0 (out) or 1 (in) in `time` seconds.
    void FadeOutLoadingScreen(float time);
    void FadeInLoadingScreen(float time);
};

template <class T> void describeLoadingScreen(platform::Describe<T>& d) {
    d.field("sceneName", &LoadingScreen::sceneName)
        .op("SetSceneName", static_cast<void (T::*)(std::string)>(&LoadingScreen::SetSceneName))
        .op("FadeOutLoadingScreen", static_cast<void (T::*)(float)>(&LoadingScreen::FadeOutLoadingScreen))
        .op("FadeInLoadingScreen", static_cast<void (T::*)(float)>(&LoadingScreen::FadeInLoadingScreen));
}

} // namespace shell
