/*
 * Paints a stroke by stamping along the straight way between the positions of two late frames.
 * last_ holds where the stroke has got to, and is empty until the first late frame after the
 * component is enabled. Every stamp goes through stampAt, which checks the blend mode and then
 * offers the sphere to the paintable textures of the same group.
 */
#include "platform/render/sphere_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/texture.h"
#include "platform/scene_object.h"
#include "platform/trace.h"

namespace platform {

namespace {
constexpr int kMostStampsAFrame = 4096; // a jump across the world is not painted a half radius at a time
}

void SpherePainter::setBlendMode(int number, Texture* texture, Color color) {
    mode_ = number;
    modeTexture_ = texture;
    modeColor_ = color;
    // Lets a new unknown mode be reported once more.
    reported_ = false;
}

void SpherePainter::stamp() {
    stampAt(transform().position());
}

void SpherePainter::onLateFrame() {
    Vec3 now = transform().position();
    if (!last_) {
        stampAt(now);
        last_ = now;
        return;
    }
    Vec3 way = now - *last_;
    float length = way.length();
    if (!(length > 0)) return; // still, or a position that is no number
    float spacing = radius * 0.5f;
    int stamps = 1;
    // With radius 0.1 the spacing is 0.05, so a way of 0.12 gives ceil(2.4) = 3 stamps, 0.04
    // apart. The limit is applied while the number is still a float, before the cast to int.
    if (spacing > 0)
        stamps = static_cast<int>(std::min<float>(std::ceil(length / spacing), kMostStampsAFrame));
    Vec3 from = *last_;
    // Starts at 1 because the previous frame ended at last_; the last step lands on the present
    // position.
    for (int k = 1; k <= stamps; ++k)
        stampAt(from + way * (static_cast<float>(k) / static_cast<float>(stamps)));
    // Moves on even when the mode is unknown, so a mode set later does not paint the way already
    // gone.
    last_ = now;
}

void SpherePainter::stampAt(Vec3 centre) {
    const PaintBlend blend = blendMode();
    if (!blend.known()) {
        if (!reported_)
            logError("SpherePainter on " + object().path() + ": no blend mode " + std::to_string(mode_));
        reported_ = true;
        return;
    }
    for (PaintableTexture* t : Engine::current().service<PaintableTextures>().all())
        if (t->group == group && t->isActiveAndEnabled()) t->paint(centre, radius, blend);
}

void SpherePainter::describe(Describe<SpherePainter>& d) {
    d.field("radius", &SpherePainter::radius)
        .field("group", &SpherePainter::group)
        .field("mode", &SpherePainter::mode_)
        .field("modeTexture", &SpherePainter::modeTexture_)
        .field("color", &SpherePainter::modeColor_);
}

} // namespace platform
