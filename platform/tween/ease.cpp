/*
 * Turns a tween's linear progress into eased progress. Apart from Linear and the bounce family,
 * each family is written once as an in-curve; `out` mirrors it and `inOut` joins two half-size
 * copies, so a change to an in-curve changes all the forms built from it. The name table serves
 * both directions of the conversion between eases and scene names.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/math.h"

namespace platform {

namespace {

// Indexed by the numeric value of Ease, so the order and number of names must follow the enum
// exactly.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

constexpr float kBack = 1.70158f;
// inOut halves the in-curve and with it the overshoot; the larger constant makes up for that.
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [&](float centre, float top) {
        float u = t - centre / d;
        return n * u * u + top;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float elastic(float t) { // the in-curve
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

// The in/out form of an in-curve: the in-curve for the first half, its mirror for the second.
template <class F> float inOut(F in, float t) {
    // With a quadratic in-curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

} // namespace

float applyEase(Ease ease, float t) {
    // The ends are returned exactly, since a formula may miss them: elastic(0) is about -0.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
    auto inBack = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    auto inBackInOut = [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); };
    auto inBounce = [](float x) { return 1 - outBounce(1 - x); };
    // Mirrors a curve in both time and value: with a quadratic, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    auto out = [t](auto in) { return 1 - in(1 - t); };
    auto poly = [](int n) { return [n](float x) { return power(x, n); }; };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return out(inSine);
    case Ease::InOutSine:
        return inOut(inSine, t);
    case Ease::InQuad:
        return poly(2)(t);
    case Ease::OutQuad:
        return out(poly(2));
    case Ease::InOutQuad:
        return inOut(poly(2), t);
    case Ease::InCubic:
        return poly(3)(t);
    case Ease::OutCubic:
        return out(poly(3));
    case Ease::InOutCubic:
        return inOut(poly(3), t);
    case Ease::InQuart:
        return poly(4)(t);
    case Ease::OutQuart:
        return out(poly(4));
    case Ease::InOutQuart:
        return inOut(poly(4), t);
    case Ease::InQuint:
        return poly(5)(t);
    case Ease::OutQuint:
        return out(poly(5));
    case Ease::InOutQuint:
        return inOut(poly(5), t);
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return out(inExpo);
    case Ease::InOutExpo:
        return inOut(inExpo, t);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return out(inCirc);
    case Ease::InOutCirc:
        return inOut(inCirc, t);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return out(inBack);
    case Ease::InOutBack:
        return inOut(inBackInOut, t);
    case Ease::InElastic:
        return elastic(t);
    case Ease::OutElastic:
        return out(elastic);
    case Ease::InOutElastic:
        return inOut(elastic, t);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return inOut(inBounce, t);
    }
    // Reached for a value outside the enum, which then runs linearly.
    return t;
}

std::string_view easeName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // The cast to an unsigned type turns a negative value into a huge one, so this one test covers
    // both ends of the range.
    return i < kNames.size() ? kNames[i] : "Linear";
}

// Matches the exact spelling, case included, and leaves `out` untouched when nothing matches.
bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

} // namespace platform
