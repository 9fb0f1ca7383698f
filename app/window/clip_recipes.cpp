#include "app/window/clip_recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace app::window {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
// A clip's sound is made for at most this long; past it the clip is silent.
constexpr double kLongestSound = 60;

// A fixed noise source, so that a clip sounds the same in every run (and the
// game's own random numbers are left alone).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() { // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A one-pole low-pass filter: smooths noise into a rumble or a hiss.
class LowPass {
  public:
    LowPass(double cutoff, int sampleRate) { set(cutoff, sampleRate); }
    void set(double cutoff, int sampleRate) { a_ = 1 - std::exp(-kTau * cutoff / sampleRate); }
    double operator()(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_ = 1, y_ = 0;
};

// What a recipe sees of each sample: its time, and the fraction of the clip played.
struct Moment {
    double t;    // seconds from the start
    double u;    // 0 at the start, 1 at the end
    double span; // the clip's seconds
};

// A decay over the whole clip that reaches silence at its end, after a
// short rise so that the start does not click.
double decay(const Moment& m, double steepness) {
    double rise = std::min(1.0, m.t / 0.002);
    return rise * std::exp(-steepness * m.u) * (1 - m.u);
}

// A frequency nudged to whole cycles over the clip, so that a loop joins up.
double wholeCycles(double hz, double span) {
    return std::max(1.0, std::round(hz * span)) / span;
}

using Recipe = std::function<double(const Moment&)>;

// A tone that glides from `from` to `to` Hz over `over` seconds (by the same
// ratio each sample), its phase kept across the glide.
class Glide {
  public:
    Glide(double from, double to, double over, int sampleRate)
        : to_(to), hz_(from), ratio_(std::pow(to / from, 1 / (over * sampleRate))), sampleRate_(sampleRate) {}
    double operator()() {
        phase_ = std::fmod(phase_ + kTau * hz_ / sampleRate_, kTau);
        hz_ = ratio_ < 1 ? std::max(to_, hz_ * ratio_) : std::min(to_, hz_ * ratio_);
        return std::sin(phase_);
    }

  private:
    double to_, hz_, ratio_;
    int sampleRate_;
    double phase_ = 0;
};

Recipe make(std::string_view name, double span, int sampleRate) {
    if (name == "pop") { // a kernel bursting, a bubble: a tone that drops fast
        return [g = Glide(900, 220, std::max(0.02, span * 0.3), sampleRate)](const Moment& m) mutable {
            return 0.6 * g() * decay(m, 7);
        };
    }
    if (name == "click") { // a button, a tap: a short bright tick
        return [noise = Noise(7)](const Moment& m) mutable {
            double tick = std::sin(kTau * 2200 * m.t) * 0.6 + noise.next() * 0.4;
            return 0.5 * tick * decay(m, 30);
        };
    }
    if (name == "snip") { // a blade through something: two quick hisses
        return [noise = Noise(11), last = 0.0](const Moment& m) mutable {
            double n = noise.next();
            double hiss = n - last; // the difference keeps the high part
            last = n;
            double second = m.u < 0.35 ? 0 : std::exp(-18 * (m.u - 0.35));
            double burst = std::exp(-18 * m.u) + 0.7 * second;
            return 0.35 * hiss * burst * decay(m, 0);
        };
    }
    if (name == "coin") { // a reward: two bright notes, the second higher
        return [](const Moment& m) {
            double hz = m.u < 0.22 ? 988 : 1319;
            double tone = std::sin(kTau * hz * m.t) + 0.25 * std::sin(kTau * 3 * hz * m.t);
            return 0.4 * tone * decay(m, 3);
        };
    }
    if (name == "thud") { // a drop, a hit: a low knock
        return [g = Glide(140, 45, std::max(0.02, span * 0.5), sampleRate), noise = Noise(13),
                low = LowPass(400, sampleRate)](const Moment& m) mutable {
            return (0.7 * g() + 0.5 * low(noise.next())) * decay(m, 8);
        };
    }
    if (name == "saw") { // a motor, a belt: a buzz that loops without a seam
        double hz = wholeCycles(110, span), wobble = wholeCycles(7, span);
        return [hz, wobble, noise = Noise(17), low = LowPass(1500, sampleRate)](const Moment& m) mutable {
            double ramp = std::fmod(hz * m.t, 1.0) * 2 - 1;
            double fifth = std::fmod(hz * 1.5 * m.t, 1.0) * 2 - 1;
            double shake = 0.8 + 0.2 * std::sin(kTau * wobble * m.t);
            return 0.22 * (ramp + 0.5 * fifth + 0.3 * low(noise.next())) * shake;
        };
    }
    if (name == "pour") { // liquid, air, a spray: a soft rushing that swells and wavers
        double gurgle = wholeCycles(5, span);
        return [gurgle, noise = Noise(19), low = LowPass(900, sampleRate), span](const Moment& m) mutable {
            double edge = std::min({1.0, m.t / 0.02, (span - m.t) / 0.02});
            double waver = 0.75 + 0.25 * std::sin(kTau * gurgle * m.t);
            return 0.9 * low(noise.next()) * waver * std::max(0.0, edge);
        };
    }
    if (name == "blast") { // an explosion, a shot: a burst of noise over a deep boom
        return [noise = Noise(23), low = LowPass(2500, sampleRate), sampleRate, count = 0,
                g = Glide(70, 30, std::max(0.05, span), sampleRate)](const Moment& m) mutable {
            if (count++ % 64 == 0) low.set(2500 * std::exp(-4 * m.u) + 150, sampleRate); // the roar darkens
            return (0.6 * low(noise.next()) + 0.35 * g()) * decay(m, 4);
        };
    }
    if (name == "crack") { // a break, a crunch, a fire: crackles scattered over the clip
        // About 40 crackles a second, each a burst that dies in a few milliseconds.
        double chance = 1 - 2 * 40.0 / sampleRate, dying = std::exp(-1 / (0.004 * sampleRate));
        return [noise = Noise(29), timing = Noise(31), spark = 0.0, chance, dying](const Moment& m) mutable {
            if (timing.next() > chance) spark = 0.6 + 0.4 * std::fabs(timing.next());
            spark *= dying;
            return 0.8 * noise.next() * spark * (1 - m.u) * std::min(1.0, m.t / 0.002);
        };
    }
    return {};
}

} // namespace

const std::vector<std::string_view>& clipRecipes() {
    static const std::vector<std::string_view> names = {"pop", "click", "snip",  "coin", "thud",
                                                        "saw", "pour",  "blast", "crack"};
    return names;
}

bool isClipRecipe(std::string_view name) {
    const auto& names = clipRecipes();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<float> synthesizeClip(std::string_view recipe, double seconds, int sampleRate) {
    if (!(seconds > 0) || sampleRate <= 0 || !isClipRecipe(recipe)) return {};
    auto count = static_cast<std::size_t>(std::llround(std::min(seconds, kLongestSound) * sampleRate));
    Recipe sample = make(recipe, seconds, sampleRate);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double v = sample({t, t / seconds, seconds});
        out[i] = static_cast<float>(std::clamp(v, -1.0, 1.0));
    }
    return out;
}

} // namespace app::window
