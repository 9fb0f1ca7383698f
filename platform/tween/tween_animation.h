// A tween placed in a scene on the object it moves, turns, scales or fades.
// A fade works on the object's image, or else on its renderer's own material.
#pragma once

#include "platform/math.h"
#include "platform/tween/authored_tween.h"

namespace platform {

enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, Fade };

class TweenAnimation : public AuthoredTween {
  public:
    TweenKind kind = TweenKind::Move;
    Vec3 to{};       // position, Euler angles in degrees, or scale
    float alpha = 0; // the end alpha of a fade
    RotateMode rotateMode = RotateMode::Fast;

    static void describe(Describe<TweenAnimation>& d);

  protected:
    Tween make() override;
};

template <> struct FieldCodec<TweenKind> {
    // "Move", "LocalMove", "Rotate", "LocalRotate", "Scale" or "Fade".
    static void load(TweenKind& out, const Json& j, LoadContext& ctx);
    static void copy(const TweenKind& s, TweenKind& d, CopyContext&) { d = s; }
};

} // namespace platform
