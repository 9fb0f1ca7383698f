// The one seeded random source of the program.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint32_t next();
    // [lo, hi) for integers. Bounds given the other way round draw from
    // (hi, lo], hi still left out: range(0, -10) gives -9 to 0. Equal bounds give lo.
    int range(int lo, int hi);
    // [lo, hi] for floats.
    float range(float lo, float hi);
    float value(); // [0, 1]
    Vec3 insideUnitSphere();

  private:
    std::uint64_t state_ = 0, inc_ = 0;
};

// Static forms for game code, on the current engine's source.
struct Random {
    static int range(int lo, int hi);
    static float range(float lo, float hi);
    static float value();
    static Vec3 insideUnitSphere();
};

} // namespace platform
