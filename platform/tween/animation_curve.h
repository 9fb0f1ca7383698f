// A curve of keys over time, as scenes author shake strengths and the like.
// Between two keys the value follows a cubic Hermite segment set by the
// keys' values and tangents (the out-tangent of the left key, the in-tangent
// of the right one, in value per unit of time); before the first key and
// after the last it holds their values. A curve without keys is 0.
//
// Scene form: an array of keys, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent]; the keys are sorted by time.
#pragma once

#include <vector>

#include "platform/fields.h"

namespace platform {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    float evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

  private:
    std::vector<CurveKey> keys_; // by time
};

template <> struct FieldCodec<AnimationCurve> {
    static void load(AnimationCurve& out, const Json& j, LoadContext& ctx);
    static void copy(const AnimationCurve& s, AnimationCurve& d, CopyContext&) { d = s; }
};

} // namespace platform
