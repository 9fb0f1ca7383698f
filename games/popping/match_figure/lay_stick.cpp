/*
 * Sends the marker object toward a stick's place and shows the stick at once, so the stick is
 * visible before the 0.1 s glide has ended.
 */
#include "games/popping/match_figure/lay_stick.h"

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace games {

namespace {
constexpr float kLooseMatchOffset = 1.3f;
}

void layStick(platform::SceneObject& looseMatch, platform::SceneObject& stick) {
    platform::Vec3 place = stick.transform().position();
    platform::localMoveTo(
        looseMatch, {place.x - kLooseMatchOffset, looseMatch.transform().localPosition().y, place.z}, 0.1f);
    stick.need<platform::MeshRenderer>().setEnabled(true);
}

} // namespace games
