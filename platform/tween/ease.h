// Easing curves: how a tween's progress 0..1 maps onto its value's progress.
// Every curve maps 0 to 0 and 1 to 1; the back and elastic curves overshoot
// on the way.
#pragma once

#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float applyEase(Ease ease, float t);
// The ease's name as scene files write it ("Linear", "OutQuad", ...).
std::string_view easeName(Ease ease);
// False when the name is none of them.
bool easeFromName(std::string_view name, Ease& out);

} // namespace platform
