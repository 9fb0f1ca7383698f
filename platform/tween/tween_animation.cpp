/*
 * Makes the tween that `kind` selects on the component's own object, and reads the kind from its
 * scene name. The base class calls make() when it first needs the tween and then applies the
 * shared settings to the result. Move, rotate and scale kinds all take their end from `to`, while
 * a fade takes it from `alpha`.
 */
#include "platform/tween/tween_animation.h"

#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene_object.h"
#include "platform/tween/fades.h"
#include "platform/tween/named_values.h"
#include "platform/ui/image.h"

namespace platform {

void TweenAnimation::describe(Describe<TweenAnimation>& d) {
    d.field("kind", &TweenAnimation::kind);
    d.field("to", &TweenAnimation::to);
    d.field("alpha", &TweenAnimation::alpha);
    d.field("rotateMode", &TweenAnimation::rotateMode);
    describeShared(d);
}

Tween TweenAnimation::make() {
    SceneObject& o = object();
    switch (kind) {
    case TweenKind::Move:
        return moveTo(o, to, duration);
    case TweenKind::LocalMove:
        return localMoveTo(o, to, duration);
    case TweenKind::Rotate:
        return rotateTo(o, to, duration, rotateMode);
    case TweenKind::LocalRotate:
        return localRotateTo(o, to, duration, rotateMode);
    case TweenKind::Scale:
        return scaleTo(o, to, duration);
    case TweenKind::Fade:
        // An image wins over a renderer when the object has both.
        if (auto* image = o.get<Image>()) return fade(*image, alpha, duration);
        if (auto* renderer = o.get<Renderer>()) return fade(*renderer->material(), alpha, duration);
        // Thrown when the tween is made, so at the component's start or at an earlier operation,
        // not when the scene is read.
        throw MissingObject("no image or renderer to fade on " + o.path());
    }
    // For a kind outside the enum: an inert tween, on which the settings that follow do nothing.
    return {};
}

void FieldCodec<TweenKind>::load(TweenKind& out, const Json& j, LoadContext& ctx) {
    static const std::pair<const char*, TweenKind> names[] = {
        {"Move", TweenKind::Move},     {"LocalMove", TweenKind::LocalMove},
        {"Rotate", TweenKind::Rotate}, {"LocalRotate", TweenKind::LocalRotate},
        {"Scale", TweenKind::Scale},   {"Fade", TweenKind::Fade}};
    loadNamed(out, j, ctx, names, "tween kind");
}

} // namespace platform
