// Audio sources without sound output: how long a play lasts at its pitch, in
// real time, and what each call writes to the trace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/heard_voice.h"
#include "platform/builtins.h"
#include "platform/clock.h"
#include "platform/engine.h"

using namespace platform;

namespace {

// One source named "Player" with a one-second clip, so at pitch 1 a play lasts 60 steps and the
// frame counts below read as sixtieths of the clip.
struct AudioTest : ::testing::Test {
    AudioTest() {
        engine.newScene("Test");
        clip.name = "blast";
        clip.length = 1.0f;
        source = &engine.createObject("Player").add<AudioSource>();
        source->clip = &clip;
    }
    // Frames stepped until the source falls silent (gives up after `limit`).
    int framesUntilSilent(int limit = 1000) {
        // Tests before it steps, so a source that is already silent gives 0. One that never stops
        // gives the limit, which then fails the comparison instead of hanging the test.
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            engine.step();
            ++frames;
        }
        return frames;
    }
    Engine engine;
    AudioClip clip;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayRunsForTheClipsLengthAtItsPitch) {
    struct Case {
        float pitch;
        bool pitchAfterPlay;
        int frames; // at 1/60 s each, for a 1 s clip
    };
    // The count is 60 divided by the pitch without its sign: 60 / 2 = 30, 60 / 0.5 = 120, and -2
    // lasts as long as 2.
    const Case cases[] = {{1, false, 60}, {2, false, 30}, {0.5f, true, 120}, {-2, false, 30}};
    for (const auto& c : cases) {
        if (!c.pitchAfterPlay) source->pitch = c.pitch;
        source->play();
        if (c.pitchAfterPlay) source->pitch = c.pitch;
        EXPECT_EQ(framesUntilSilent(), c.frames) << "pitch " << c.pitch;
        // The next row may set its pitch only after play(), so it has to start from 1 and not from
        // this row's value.
        source->pitch = 1;
    }
}

TEST_F(AudioTest, PitchChangedMidwayCountsFromThen) {
    source->play();
    engine.run(30); // half the clip at pitch 1
    source->pitch = 0.5f;
    // Half a second of clip is left, and at half speed it takes a full one. Applying the new pitch
    // to the whole play would give 120 - 30 = 90 instead.
    EXPECT_EQ(framesUntilSilent(), 60);
}

TEST_F(AudioTest, RealTimeCountsNotTheTimeScale) {
    // Scene time stands still at scale 0, yet the play must still end after its 60 frames.
    Time::setScale(0);
    source->play();
    EXPECT_EQ(framesUntilSilent(), 60);
    Time::setScale(1);
}

TEST_F(AudioTest, LoopNeverRunsOutUntilSwitchedOff) {
    source->loop = true;
    source->play();
    // Ten full passes, so the 15 frames that follow end a quarter into the eleventh and leave 45.
    engine.run(600);
    EXPECT_TRUE(source->isPlaying());
    engine.run(15); // a quarter into the clip's current pass
    source->loop = false;
    EXPECT_EQ(framesUntilSilent(), 45) << "the current pass plays out";
}

TEST_F(AudioTest, PlayRestartsAndPauseStopsTheClock) {
    source->play();
    engine.run(40);
    source->play();
    // Carrying on from the first play would give 20.
    EXPECT_EQ(framesUntilSilent(), 60) << "a second play starts from the beginning";

    source->play();
    engine.run(20);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // Paused frames use up nothing: 20 were played before the pause, so 40 remain however long it
    // lasts.
    engine.run(100);
    source->unPause();
    EXPECT_EQ(framesUntilSilent(), 40);

    source->play();
    engine.run(10);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Unlike a pause, a stop leaves nothing that could come back later.
    engine.run(100);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipWithoutReplacingIt) {
    AudioClip pop;
    pop.name = "pop";
    pop.length = 0.5f;
    source->playOneShot(&pop);
    EXPECT_EQ(source->clip, &clip);
    EXPECT_EQ(framesUntilSilent(), 30);

    source->play();
    engine.run(50);
    source->playOneShot(&pop, 0.5f);
    // The clip has 10 frames left here and the one-shot 30; isPlaying() holds while either still
    // sounds.
    EXPECT_EQ(framesUntilSilent(), 30) << "the one-shot outlasts the clip";
    source->playOneShot(&pop);
    source->stop();
    EXPECT_FALSE(source->isPlaying()) << "stop ends the one-shots too";
}

TEST_F(AudioTest, EveryCallGoesToTheTrace) {
    AudioClip pop;
    pop.name = "pop";
    source->play();
    source->playOneShot(&pop);
    source->pause();
    source->unPause();
    source->stop();
    source->clip = nullptr;
    source->play();
    std::vector<std::string> lines;
    for (auto* l : engine.trace().find("sound"))
        lines.push_back(l->text);
    // Compared whole, so the order counts as well. A play without a clip still writes its line,
    // with "(none)" for the name.
    EXPECT_EQ(lines, (std::vector<std::string>{"Player play blast", "Player oneshot pop", "Player pause",
                                               "Player unpause", "Player stop", "Player play (none)"}));
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing plays";
}

TEST_F(AudioTest, SwitchedOffSourcesAreSilent) {
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    // A play on a switched-off object starts nothing.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->object().setActive(true);
    // Set only once the object is on again, so the play checked below comes from enabling the
    // component, not from setActive.
    source->playOnStart = true;
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on enabling";
}

TEST_F(AudioTest, HeardVoicesAreThePlaysAndOneShotsThatSoundNow) {
    AudioClip pop;
    pop.name = "pop";
    pop.length = 0.5f;
    source->volume = 0.8f;
    source->pitch = -2;
    source->play();
    engine.run(6); // a fifth of the clip at twice the speed
    source->playOneShot(&pop, 0.5f);
    std::vector<HeardVoice> heard = heardVoices(engine);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].clip, &clip);
    // Six frames are 0.1 s, and at twice the speed that is 0.2 s into the clip. The rate is the
    // pitch without its sign, so -2 is heard as 2.
    EXPECT_NEAR(heard[0].position, 0.2, 1e-4);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(heard[0].rate, 2);
    EXPECT_EQ(heard[1].clip, &pop);
    EXPECT_FLOAT_EQ(heard[1].volume, 0.4f) << "the source's volume times the one-shot's scale";
    EXPECT_NE(heard[0].id, heard[1].id);

    // Kept by value, since the next call builds a fresh list.
    std::uint64_t first = heard[0].id;
    source->play();
    EXPECT_NE(heardVoices(engine)[0].id, first) << "a play again is a new voice";
    source->pause();
    EXPECT_TRUE(heardVoices(engine).empty());
    source->unPause();
    // The one-shot outlived the second play() and the pause, so both voices return.
    EXPECT_EQ(heardVoices(engine).size(), 2u);
    // Just enough for the restarted clip, whose one second at rate 2 takes 30 frames.
    engine.run(30); // both have ended
    EXPECT_TRUE(heardVoices(engine).empty());
}

TEST(AudioClips, LoadFromTheCatalogueWithTheirLengthAndSound) {
    registerPlatformComponents();
    // One good entry and three faulty ones: no length, an unknown key, and a sound that isn't a
    // string. The good one must load despite the others.
    auto faults = assets().load(nlohmann::json::parse(R"({"clips": {
        "audioTestTick": {"length": 0.25, "sound": "click"},
        "audioTestNoLength": {},
        "audioTestOdd": {"length": 1, "loud": true},
        "audioTestSoundless": {"length": 1, "sound": 3}}})"),
                                "assets.json");
    AudioClip* tick = assets().find<AudioClip>("audioTestTick");
    ASSERT_NE(tick, nullptr);
    EXPECT_FLOAT_EQ(tick->length, 0.25f);
    EXPECT_EQ(tick->sound, "click");
    // Guards the indexing below, which expects the faults in name order. nlohmann::json keeps an
    // object's keys sorted, and the entries are written in that order too.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("audioTestNoLength"), std::string::npos);
    EXPECT_NE(faults[1].find("audioTestOdd"), std::string::npos);
    EXPECT_NE(faults[2].find("audioTestSoundless"), std::string::npos);
}

} // namespace
