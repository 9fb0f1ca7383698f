/*
 * Turns a press and drag on the pin into movement and, past a threshold, into a call of
 * DetatchPin. The press has to come first: it stores the screen depth and the grab offset that the
 * drag steps work from. g is looked up once at the start, the camera at each conversion.
 */
#include "games/breaking/grenade/pin_drag.h"

#include "games/breaking/grenade/find_grenade.h"
#include "games/breaking/grenade/grenade_scene_handler.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/transform.h"

namespace games {

using platform::Vec3;

namespace {

constexpr float kPulledX = -1.8f;

} // namespace

void PinDrag::onStart() {
    g = findGrenade();
}

Vec3 PinDrag::pointerWorld() const {
    Vec3 pointer = platform::Input::mousePosition();
    return mainCamera().screenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
}

void PinDrag::onPointerPress() {
    Vec3 local = transform().localPosition();
    // Must be set before pointerWorld() runs below, which takes its depth from screenPoint.z.
    screenPoint = mainCamera().worldToScreenPoint(local);
    offset = local - pointerWorld();
}

void PinDrag::onPointerDrag() {
    if (g->pullStarted()) return;
    platform::Transform& t = transform();
    t.setLocalPosition(pointerWorld() + offset * 2);
    pos = t.position();
    pos = platform::limit(pos, {minX, minY, minZ}, {maxX, maxY, maxZ});
    t.setLocalPosition(pos);
    // Tested after the limit, so the pull can only be reached if minX is below -1.8: a minX of -2
    // allows it, one of -1.5 would stop the pin short.
    if (t.localPosition().x < kPulledX) {
        g->DetatchPin();
        platform::destroy(*this);
    }
}

void PinDrag::describe(platform::Describe<PinDrag>& d) {
    d.field("minX", &PinDrag::minX)
        .field("maxX", &PinDrag::maxX)
        .field("minY", &PinDrag::minY)
        .field("maxY", &PinDrag::maxY)
        .field("minZ", &PinDrag::minZ)
        .field("maxZ", &PinDrag::maxZ);
}

} // namespace games
