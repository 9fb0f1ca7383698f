/*
 * Polls the UI system once a frame, so that readers of the flag share one answer.
 */
#include "games/crafts/pixel_roller/my_ui_hover_listener.h"

#include "platform/ui/ui_system.h"

namespace games {

void MyUIHoverListener::onFrame() {
    isUIOverride = platform::Ui::pointerOverUi();
}

void MyUIHoverListener::describe(platform::Describe<MyUIHoverListener>&) {}

} // namespace games
