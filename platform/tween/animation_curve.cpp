/*
 * Sorts the keys once at construction, so that evaluate can find its segment by binary search.
 * Loading collects and checks the complete key list before assigning, so a rejected array leaves
 * the target curve as it was.
 */
#include "platform/tween/animation_curve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order; between other keys such a pair
    // makes a step from the first one's value to the last one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the first and last keys, the first key later than it is neither
    // the front nor the end, so right - 1 exists.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *right;
    const CurveKey& a = *(right - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. With flat
    // keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, a weight of 0.15625 for b and the value
    // 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

void FieldCodec<AnimationCurve>::load(AnimationCurve& out, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.error("an animation curve is an array of [time, value] or [time, value, inTangent, outTangent]");
        return;
    }
    std::vector<CurveKey> keys;
    for (const Json& k : j) {
        // The size is checked before the elements are read; three numbers are refused, since a
        // lone tangent would be ambiguous.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) ||
            !std::all_of(k.begin(), k.end(), [](const Json& n) { return n.is_number(); })) {
            ctx.error("a curve key is [time, value] or [time, value, inTangent, outTangent], not " +
                      k.dump());
            return;
        }
        CurveKey key{k[0].get<float>(), k[1].get<float>()};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    out = AnimationCurve(std::move(keys));
}

} // namespace platform
