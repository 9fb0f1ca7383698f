/*
 * Both moves take a fixed time from wherever the indicator stands, so its speed depends on the
 * distance left.
 */
#include "games/crafts/massage/massage_indicator.h"

#include "platform/tween/tween.h"

namespace games {

namespace {

constexpr float kUpSeconds = 1.6f;
constexpr float kDownSeconds = 0.1f;

} // namespace

void indicatorUp(platform::SceneObject& ind) {
    platform::localMoveTo(ind, kIndicatorTop, kUpSeconds).ease(platform::Ease::Linear);
}

void indicatorDown(platform::SceneObject& ind) {
    platform::localMoveTo(ind, kIndicatorBottom, kDownSeconds).ease(platform::Ease::Linear);
}

} // namespace games
