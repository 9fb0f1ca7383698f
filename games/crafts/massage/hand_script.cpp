/*
 * Hands the press and each drag step to one DepthDrag, which carries the grip between them.
 */
#include "games/crafts/massage/hand_script.h"

#include "platform/transform.h"

namespace games {

void handScript::onPointerPress() {
    drag.begin(camera.get(), transform().position());
}

void handScript::onPointerDrag() {
    transform().setPosition(drag.follow(camera.get()));
}

} // namespace games
