#include "app/window/mixer.h"

#include <algorithm>
#include <cmath>

#include "app/window/clip_recipes.h"
#include "platform/audio/audio_clip.h"

namespace app::window {

namespace {

constexpr double kLongestDrift = 0.2; // real seconds between the mixer and the engine
constexpr double kFadeSeconds = 0.005;

// Loud sums (many pops at once) are rounded off towards 1 instead of cut flat;
// below a half the mix passes unchanged.
float limit(float x) {
    float size = std::fabs(x);
    if (size <= 0.5f) return x;
    return std::copysign(0.5f + 0.5f * std::tanh((size - 0.5f) * 2), x);
}

float volumeOf(const platform::HeardVoice& v) {
    return std::isfinite(v.volume) ? std::clamp(v.volume, 0.0f, 1.0f) : 0.0f;
}

double rateOf(const platform::HeardVoice& v) {
    return std::isfinite(v.rate) && v.rate > 0 ? v.rate : 0.0;
}

} // namespace

Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate), fadeLength_(std::max(1, static_cast<int>(sampleRate * kFadeSeconds))) {}

Mixer::Samples Mixer::samplesOf(const platform::AudioClip& clip) {
    auto found = sounds_.find(&clip);
    if (found != sounds_.end()) return found->second;
    Samples made;
    std::vector<float> samples = synthesizeClip(clip.sound, clip.length, sampleRate_);
    if (!samples.empty()) made = std::make_shared<const std::vector<float>>(std::move(samples));
    sounds_.emplace(&clip, made);
    return made;
}

void Mixer::follow(const std::vector<platform::HeardVoice>& heard) {
    // The sounds are made before the device is held up.
    std::vector<Samples> samples;
    samples.reserve(heard.size());
    for (const platform::HeardVoice& h : heard)
        samples.push_back(h.clip ? samplesOf(*h.clip) : nullptr);

    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        v.listed = false;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const platform::HeardVoice& h = heard[i];
        if (!samples[i]) continue; // a silent clip
        double length = static_cast<double>(samples[i]->size());
        double engineAt = h.position * sampleRate_;
        if (h.looping && length > 0) engineAt = std::fmod(engineAt, length);
        auto found = std::find_if(voices_.begin(), voices_.end(),
                                  [&](const Voice& v) { return v.id == h.id && v.fadeLeft < 0; });
        if (found == voices_.end()) {
            if (engineAt >= length && !h.looping) continue; // past the sound's end
            voices_.push_back({h.id, samples[i], engineAt, 0, 0, false, false, -1, true});
            found = voices_.end() - 1;
        }
        Voice& v = *found;
        v.listed = true;
        v.step = rateOf(h);
        v.volume = volumeOf(h);
        v.looping = h.looping;
        if (v.ended) continue;
        double drift = v.at - engineAt;
        if (v.looping && length > 0) drift = std::remainder(drift, length);
        if (std::fabs(drift) <= kLongestDrift * sampleRate_ * v.step) continue;
        if (engineAt < length)
            v.at = engineAt;
        else
            v.ended = true;
    }
    for (Voice& v : voices_)
        if (!v.listed && v.fadeLeft < 0) v.fadeLeft = fadeLength_;
    std::erase_if(voices_, [](const Voice& v) { return v.ended && !v.listed; });
}

void Mixer::render(Voice& v, float* out, std::size_t count) const {
    const std::vector<float>& s = *v.samples;
    const double length = static_cast<double>(s.size());
    for (std::size_t i = 0; i < count && !v.ended; ++i) {
        if (v.fadeLeft == 0) {
            v.ended = true;
            break;
        }
        float gain = v.volume;
        if (v.fadeLeft > 0) gain *= static_cast<float>(v.fadeLeft--) / static_cast<float>(fadeLength_);
        auto index = static_cast<std::size_t>(v.at);
        float frac = static_cast<float>(v.at - static_cast<double>(index));
        float next = index + 1 < s.size() ? s[index + 1] : v.looping ? s[0] : 0.0f;
        out[i] += gain * (s[index] + (next - s[index]) * frac);
        v.at += v.step;
        if (v.at >= length) {
            if (v.looping)
                v.at = std::fmod(v.at, length);
            else
                v.ended = true;
        }
    }
}

void Mixer::mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.step <= 0) { // held still: silent, and a fade ends at once
            if (v.fadeLeft >= 0) v.ended = true;
        } else if (!v.ended) {
            render(v, out, count);
        }
    }
    // A faded voice is done; one that played to its end waits for the engine to drop it.
    std::erase_if(voices_, [](const Voice& v) { return v.ended && v.fadeLeft >= 0; });
    for (std::size_t i = 0; i < count; ++i)
        out[i] = limit(out[i]);
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

} // namespace app::window
