// The window's mixer fed straight from an engine, as the sound device feeds
// it: after each frame it follows the engine's voices and mixes one frame's
// worth of samples. What is heard must last as long as the engine times the
// play (its clip's length over the pitch), move at the pitch's rate, and fall
// silent on a stop or a pause; sources and one-shots add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/window/clip_recipes.h"
#include "app/window/mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/heard_voice.h"
#include "platform/engine.h"

using namespace platform;
using app::window::Mixer;

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kPerFrame = kRate / 60; // the engine steps 1/60 s a frame

AudioClip makeClip(const char* name, float length, const char* sound) {
    AudioClip c;
    c.name = name;
    c.length = length;
    c.sound = sound;
    return c;
}

struct MixerRun {
    MixerRun() { engine.newScene("Test"); }
    AudioSource& source(const char* name, AudioClip& clip, float volume = 1) {
        AudioSource& s = engine.createObject(name).add<AudioSource>();
        s.clip = &clip;
        s.volume = volume;
        return s;
    }
    // Steps one frame and returns the samples the mixer makes after it.
    std::vector<float> frame() {
        engine.step();
        mixer.follow(heardVoices(engine));
        std::vector<float> out(kPerFrame);
        mixer.mix(out.data(), out.size());
        return out;
    }
    std::vector<float> frames(int n) {
        std::vector<float> all;
        for (int i = 0; i < n; ++i) {
            std::vector<float> f = frame();
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    }
    Engine engine;
    Mixer mixer{kRate};
};

bool silent(const std::vector<float>& samples, std::size_t from = 0) {
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end(),
                       [](float s) { return s == 0.0f; });
}

// Plays frames until `limit` and counts those in which something is heard.
int heardFrames(MixerRun& run, int limit, const std::function<void(int)>& atFrame = {}) {
    int heard = 0;
    for (int i = 0; i < limit; ++i) {
        if (atFrame) atFrame(i);
        if (!silent(run.frame())) ++heard;
    }
    return heard;
}

} // namespace

TEST(Mixer, APlayIsHeardForItsClipsLengthOverThePitch) {
    struct Case {
        float pitch;
        float pitchFromFrame30; // 0: unchanged
        int frames;             // the engine's frames for a 1 s clip
    };
    const Case cases[] = {{1, 0, 60}, {2, 0, 30}, {0.5f, 0, 120}, {-2, 0, 30}, {1, 0.5f, 90}};
    for (const Case& c : cases) {
        MixerRun run;
        AudioClip buzz = makeClip("buzz", 1.0f, "saw");
        AudioSource& s = run.source("Player", buzz);
        s.pitch = c.pitch;
        s.play();
        int engineFrames = 0;
        int heard = heardFrames(run, 200, [&](int i) {
            if (i == 30 && c.pitchFromFrame30 != 0) s.pitch = c.pitchFromFrame30;
            if (s.isPlaying()) ++engineFrames;
        });
        EXPECT_EQ(engineFrames, c.frames) << "pitch " << c.pitch;
        // The mixer starts a frame after the play; a pitch set between frames
        // counts for the frame before in the engine, already mixed at the old one.
        EXPECT_GE(heard, c.frames - (c.pitchFromFrame30 != 0 ? 2 : 1)) << "pitch " << c.pitch;
        EXPECT_LE(heard, c.frames) << "pitch " << c.pitch << ": heard after the engine's end";
    }
}

TEST(Mixer, TheClipsSamplesComeAtThePitchsRateAndTheVolume) {
    MixerRun run;
    AudioClip buzz = makeClip("buzz", 1.0f, "saw");
    AudioSource& s = run.source("Player", buzz, 0.5f);
    s.pitch = 2;
    s.play();
    std::vector<float> heard = run.frames(40);
    std::vector<float> clip = app::window::synthesizeClip("saw", 1.0, kRate);
    // The first frame has moved the play on by 2/60 s of the clip: 1600 samples.
    const std::size_t start = 2 * kPerFrame;
    std::size_t compared = 0;
    for (std::size_t i = 0; start + 2 * i < clip.size(); ++i, ++compared)
        // The engine's clock sums float steps: a few thousandths of a sample off.
        ASSERT_NEAR(heard[i], 0.5f * clip[start + 2 * i], 2e-3f) << "sample " << i;
    EXPECT_EQ(compared, (clip.size() - start) / 2);
    EXPECT_TRUE(silent(heard, compared)) << "nothing after the clip's end";
}

TEST(Mixer, StopAndPauseSilenceAPlayWithinAFade) {
    MixerRun run;
    AudioClip buzz = makeClip("buzz", 1.0f, "saw");
    AudioSource& s = run.source("Player", buzz);
    s.loop = true;
    s.play();
    EXPECT_FALSE(silent(run.frames(10)));

    s.pause();
    std::vector<float> fading = run.frame();
    EXPECT_FALSE(silent(fading)) << "a short fade, no click";
    EXPECT_TRUE(silent(fading, kRate / 100)) << "silent within 10 ms";
    EXPECT_TRUE(silent(run.frames(30)));

    s.unPause();
    EXPECT_FALSE(silent(run.frame()));
    s.stop();
    run.frame();
    EXPECT_TRUE(silent(run.frames(30)));
    EXPECT_EQ(run.mixer.voiceCount(), 0u);

    s.play(); // a looping play goes on past the clip's length
    EXPECT_EQ(heardFrames(run, 200), 200);
    run.engine.destroy(s.object());
    run.frame();
    EXPECT_TRUE(silent(run.frames(10))) << "a source that is gone falls silent";
}

TEST(Mixer, SourcesAndOneShotsOverAClipAddUp) {
    AudioClip buzz = makeClip("buzz", 1.0f, "saw");
    AudioClip pop = makeClip("pop", 0.3f, "pop");
    // Quiet enough that the sum stays below where the mixer softens it.
    auto play = [&](bool clip, bool oneShot, bool other) {
        MixerRun run;
        AudioSource& a = run.source("A", buzz, 0.2f);
        AudioSource& b = run.source("B", pop, 0.3f);
        if (clip) a.play();
        if (other) b.play();
        std::vector<float> out = run.frames(5);
        if (oneShot) a.playOneShot(&pop, 0.5f); // over the clip, at 0.2 * 0.5
        std::vector<float> rest = run.frames(40);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    };
    std::vector<float> clip = play(true, false, false), oneShot = play(false, true, false),
                       other = play(false, false, true), all = play(true, true, true);
    ASSERT_FALSE(silent(clip));
    ASSERT_FALSE(silent(oneShot));
    ASSERT_FALSE(silent(other));
    for (std::size_t i = 0; i < all.size(); ++i)
        ASSERT_NEAR(all[i], clip[i] + oneShot[i] + other[i], 1e-5f) << "sample " << i;
}

TEST(Mixer, AClipWithoutARecipeIsSilent) {
    MixerRun run;
    AudioClip mute = makeClip("mute", 1.0f, "");
    AudioSource& s = run.source("Player", mute);
    s.play();
    EXPECT_TRUE(silent(run.frames(20)));
    EXPECT_TRUE(s.isPlaying()) << "the engine times it all the same";
}
