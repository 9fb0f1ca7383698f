/*
 * Produces repeatable random numbers. All draws come down to next(), which steps one 64-bit state,
 * so a result depends on the seed and on how many draws came before it. The Random statics use the
 * current engine's source and so share its one sequence.
 */
#include "platform/random.h"

#include "platform/engine.h"

namespace platform {

// PCG32: small, fast and the same on every machine.
void RandomSource::reseed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed + 0x853c49e6748fea9bULL;
    next();
}

std::uint32_t RandomSource::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot 0 the mask makes the left shift 0 too; a shift by 32 - 0 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int RandomSource::range(int lo, int hi) {
    if (hi == lo) return lo;
    if (hi < lo) {
        // Widened first, since the distance between two ints may not fit in an int. For range(5,
        // 2) the span is 3 and the result 2 + 1 + (0 to 2), so 3 to 5.
        auto span = static_cast<std::uint64_t>(static_cast<long long>(lo) - hi);
        return static_cast<int>(static_cast<long long>(hi) + 1 + static_cast<long long>(next() % span));
    }
    auto span = static_cast<std::uint64_t>(static_cast<long long>(hi) - lo);
    return static_cast<int>(lo + static_cast<long long>(next() % span));
}

float RandomSource::value() {
    return static_cast<float>(next()) / 4294967295.0f;
}

float RandomSource::range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

Vec3 RandomSource::insideUnitSphere() {
    // Points in the cube are drawn again until one falls in the ball, which keeps the spread even.
    // Each try uses three draws, so the number used varies.
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.lengthSquared() <= 1.0f) return p;
    }
}

int Random::range(int lo, int hi) {
    return Engine::current().random().range(lo, hi);
}
float Random::range(float lo, float hi) {
    return Engine::current().random().range(lo, hi);
}
float Random::value() {
    return Engine::current().random().value();
}
Vec3 Random::insideUnitSphere() {
    return Engine::current().random().insideUnitSphere();
}

} // namespace platform
