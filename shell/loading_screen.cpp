/*
 * Gives both loading screens one fade path: the out and in calls differ only in their target
 * alpha, and fadeImages starts one tween for each image it finds by path.
 */
#include "shell/loading_screen.h"

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace shell {

namespace {
void fadeImages(platform::SceneObject& root, float alpha, float seconds) {
    for (const char* path : {"Panel/LoadingImg", "Panel/LoadingImg/Image"}) {
        platform::SceneObject* o = root.findChild(path);
        // The error names both the child path and the root. The images are taken in order, so a
        // missing second one throws after the first fade was started.
        if (!o) throw platform::MissingObject("no " + std::string(path) + " under " + root.path());
        platform::Image& image = o->need<platform::Image>();
        platform::fadeTo(image.color, alpha, seconds, image.handle());
    }
}
} // namespace

void LoadingScreen::SetSceneName(std::string SceneName) {
    sceneName = std::move(SceneName);
}

void LoadingScreen::FadeOutLoadingScreen(float time) {
    fadeImages(object(), 0, time);
}

void LoadingScreen::FadeInLoadingScreen(float time) {
    fadeImages(object(), 1, time);
}

} // namespace shell
