// The sound-manager family: the effects, background and music sources, the
// temporary one-shot players, and how each manager takes its instance.
#include <gtest/gtest.h>

#include "shell/sound_managers.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

namespace {

AudioClip clipOf(const char* name, float length) {
    AudioClip c;
    c.name = name;
    c.length = length;
    return c;
}

// Fixture for all the sound tests: it builds a manager with its own sources, finds the one-shot
// players a manager leaves in the engine, and counts clip starts from the engine's trace.
struct SoundTest : ShellTest {
    // A manager whose three sources sit on children of its object.
    template <class M> M& manager(const std::string& name = "Sounds") {
        SceneObject& root = engine.createObject(name);
        auto source = [&](const char* child) {
            return engine.createObject(child, &root).add<AudioSource>().handleAs<AudioSource>();
        };
        // The object is inactive while the manager is added and its three sources are assigned, so
        // whatever runs on activation already finds them set.
        root.setActive(false);
        M& m = root.add<M>();
        m.efxSource = source("Efx");
        m.musicSource = source("Music");
        m.efxBackgrondSource = source("Background");
        root.setActive(true);
        return m;
    }
    // The temporary players, in the order they were made.
    std::vector<AudioSource*> temporaries() {
        // Players are recognised by their object's name, "Object", so one with another name, such
        // as the slicer's "ISound", is not counted. The pointers are good only until the engine
        // destroys the player.
        std::vector<AudioSource*> out;
        for (AudioSource* s : engine.findComponents<AudioSource>())
            if (s->object().name == "Object") out.push_back(s);
        return out;
    }
    std::size_t players() { return temporaries().size(); }
    // Counts starts, not what is sounding now, and over every source in the engine; the name given
    // to clipOf is what links a clip to its trace lines.
    int plays(const char* clip) {
        return static_cast<int>(engine.trace().count("sound", std::string("play ") + clip));
    }

    // The lengths, in seconds, are what the timed tests below reckon with; changing one shifts
    // their checkpoints.
    AudioClip cutting = clipOf("cutting", 1);
    AudioClip click = clipOf("click", 0.5f);
    AudioClip roller = clipOf("roller", 1);
    AudioClip slide = clipOf("slide", 0.5f);
};

} // namespace

TEST_F(SoundTest, PlaySingleOverALoopSwitchesTheLoopOffAndStartsAtFullVolume) {
    auto& m = manager<SoundManagerCorn>();
    m.PlayMusicInDrag(&cutting);
    m.PlayMusicInLoop(true);
    m.efxSource->volume = 0.3f;
    m.PlaySingle(&click);
    EXPECT_FALSE(m.efxSource->loop);
    EXPECT_FLOAT_EQ(m.efxSource->volume, 1);
    EXPECT_EQ(m.efxSource->clip, &click);
    EXPECT_TRUE(m.efxSource->isPlaying());
}

TEST_F(SoundTest, ADragThatRepeatsItsCallDoesNotRestartTheClip) {
    auto& m = manager<SoundManagerCorn>();
    // The twenty steps together must stay shorter than the 1 s clip, or a second start would be
    // rightful and the count of 1 would fail.
    for (int i = 0; i < 20; ++i) {
        m.PlayMusicInDrag(&cutting);
        engine.step();
    }
    EXPECT_EQ(plays("cutting"), 1);
    engine.runFor(1);
    m.PlayMusicInDrag(&cutting); // the clip has ended: it starts again
    EXPECT_EQ(plays("cutting"), 2);
}

TEST_F(SoundTest, ReleaseSilencesTheCornSourceButLeavesTheSlicerVolume) {
    auto& corn = manager<SoundManagerCorn>("Corn");
    auto& slicer = manager<SoundManagerSlicer>("Slicer");
    for (SoundManagerBase* m :
         {static_cast<SoundManagerBase*>(&corn), static_cast<SoundManagerBase*>(&slicer)}) {
        // 0.6 is neither 0 nor 1, so a write to the volume by either the release or the next press
        // would show.
        m->efxSource->volume = 0.6f;
        m->PlayMusicInDrag(&cutting); // press
        m->PlayMusicInLoop(true);
        m->StopPlayingMusicWithVolume(); // release
        EXPECT_FALSE(m->efxSource->isPlaying());
    }
    // The corn manager's release sets the volume to 0, so its next press has to bring it back to
    // 1; the slicer's calls leave 0.6 alone throughout.
    EXPECT_FLOAT_EQ(corn.efxSource->volume, 0);
    EXPECT_FLOAT_EQ(slicer.efxSource->volume, 0.6f);
    corn.PlayMusicInDrag(&cutting); // press again
    slicer.PlayMusicInDrag(&cutting);
    EXPECT_FLOAT_EQ(corn.efxSource->volume, 1);
    EXPECT_FLOAT_EQ(slicer.efxSource->volume, 0.6f);
    EXPECT_TRUE(slicer.efxSource->isPlaying());
}

TEST_F(SoundTest, AnIndependentSoundLivesForItsClipsLengthWhateverItsPitch) {
    auto& m = manager<SoundManagerPixelRoller>();
    // Equal lower and upper bounds leave the random pitch a single value, which makes the times
    // below exact.
    m.PlayIndependentSoundRandomPitch(&roller, 0.5f, 0.5f); // plays 2 s, destroyed after 1 s
    m.PlayIndependentSoundRandomPitch(&slide, 2, 2);        // plays 0.25 s, destroyed after 0.5 s
    ASSERT_EQ(players(), 2u);
    AudioSource* slow = temporaries().at(0);
    AudioSource* fast = temporaries().at(1);
    EXPECT_FLOAT_EQ(slow->pitch, 0.5f);
    // At 0.3 s the fast player has fallen silent (0.5 / 2 = 0.25 s) but its object remains until
    // 0.5 s.
    engine.runFor(0.3);
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_EQ(players(), 2u);
    // At 0.6 s the fast player is gone, so its pointer must not be used from here on.
    engine.runFor(0.3);
    EXPECT_EQ(players(), 1u);
    engine.runFor(0.3);
    EXPECT_TRUE(slow->isPlaying()); // only its first half is heard
    // This brings the total to 1.0 s, the roller clip's length, when the slow player is removed
    // with half its sound unplayed.
    engine.runFor(0.1);
    EXPECT_EQ(players(), 0u);
}

TEST_F(SoundTest, TwoIndependentSoundsInOneFramePlaySideBySide) {
    auto& m = manager<SoundManagerCorn>();
    m.PlayIndependentSound(&click);
    m.PlayIndependentSound(&cutting);
    EXPECT_EQ(players(), 2u);
    // 0.55 s lies between the two lengths, 0.5 and 1; the next run reaches 1.05 s, past both.
    engine.runFor(0.55);
    EXPECT_EQ(players(), 1u);
    engine.runFor(0.5);
    EXPECT_EQ(players(), 0u);
}

TEST_F(SoundTest, TheSlicersNamedPlayerGoesAfterItsOwnTime) {
    auto& m = manager<SoundManagerSlicer>();
    // The clip lasts 1 s, so a player gone by 0.25 s can only have followed the 0.2 s passed in.
    m.PlayIndependentSoundDestroy(&cutting, 0.2f);
    ASSERT_NE(find("ISound"), nullptr);
    engine.runFor(0.25);
    EXPECT_EQ(find("ISound"), nullptr);
}

TEST_F(SoundTest, TimedAndRandomEffects) {
    auto& m = manager<SoundManagerCorn>();
    m.PlaySingleForSec(&cutting, 0.3f);
    EXPECT_TRUE(m.efxSource->isPlaying());
    // Checked well before the clip's own end at 1 s, so the silence comes from the 0.3 s limit.
    engine.runFor(0.35);
    EXPECT_FALSE(m.efxSource->isPlaying());

    List<AudioClip*> none;
    m.RandomizeSfx(none); // plays nothing
    EXPECT_FALSE(m.efxSource->isPlaying());
    List<AudioClip*> clips{&click, &cutting};
    // Clip and pitch are drawn at random, so each round checks the allowed range and set instead
    // of exact values.
    for (int i = 0; i < 10; ++i) {
        m.RandomizeSfx(clips);
        EXPECT_GE(m.efxSource->pitch, m.lowPitchRange);
        EXPECT_LE(m.efxSource->pitch, m.highPitchRange);
        EXPECT_TRUE(m.efxSource->clip == &click || m.efxSource->clip == &cutting);
    }
    EXPECT_FALSE(engine.trace().has("error"));
}

TEST_F(SoundTest, BackgroundAndMusicSources) {
    auto& m = manager<SoundManagerCorn>();
    m.PlayMusicEfxBGInLoop(&roller);
    EXPECT_TRUE(m.efxBackgrondSource->loop);
    m.StopPlayingEfxBGMusicWithVolume();
    EXPECT_FLOAT_EQ(m.efxBackgrondSource->volume, 0);
    m.PlayBackgroundMusic(&slide); // volume and loop unchanged
    EXPECT_FLOAT_EQ(m.efxBackgrondSource->volume, 0);
    EXPECT_TRUE(m.efxBackgrondSource->loop);
    // Changing the clip does not start it. The single "cutting" start counted at the end therefore
    // belongs to the PlayBackgroundMusic call without a clip, which also leaves the music source
    // at full volume.
    m.ChangeBackgroundMusic(&cutting);
    EXPECT_FALSE(m.musicSource->isPlaying());
    m.StopBackgroundMusic();
    m.PlayBackgroundMusic();
    EXPECT_FLOAT_EQ(m.musicSource->volume, 1);
    EXPECT_EQ(plays("cutting"), 1);
}

TEST_F(SoundTest, KeptManagersStayForTheRunAndSceneManagersEndWithTheirScene) {
    auto source = std::make_unique<ShellSceneSource>();
    // Each load of this scene builds both managers afresh, so the second load brings a rival for
    // the roller manager kept from the first.
    source->add("roller", [](Scene& s) {
        s.adopt(std::make_unique<SceneObject>("Roller")).add<SoundManagerPixelRoller>();
        s.adopt(std::make_unique<SceneObject>("Corn")).add<SoundManagerCorn>();
    });
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("roller"));
    SoundManagerPixelRoller* first = &SoundManagerPixelRoller::instance();
    SoundManagerCorn* corn = &SoundManagerCorn::instance();
    ASSERT_TRUE(engine.loadSceneNow("roller"));
    // The step comes before the count so that the surplus roller manager has a frame in which to
    // go.
    engine.step();
    EXPECT_EQ(&SoundManagerPixelRoller::instance(), first);
    EXPECT_EQ(engine.findComponents<SoundManagerPixelRoller>().size(), 1u);
    // The old corn pointer is only compared, never followed, because its object ended with the
    // first scene.
    EXPECT_NE(&SoundManagerCorn::instance(), corn);
    EXPECT_EQ(SoundManagerCorn::instance().object().scene()->name(), "roller");
}

TEST_F(SoundTest, CallsOnAnAbsentManagerDoNothing) {
    // No slicer manager is created in this test, yet instance() still gives an object to call. Its
    // clip fields are null, so these calls also pass null clips, and the empty trace shows that
    // they record neither a sound nor an error.
    SoundManagerSlicer& absent = SoundManagerSlicer::instance();
    EXPECT_EQ(absent.cutting, nullptr);
    absent.PlaySingle(absent.click);
    absent.PlayMusicInDrag(absent.cutting);
    absent.StopPlayingMusicWithVolume();
    absent.PlayIndependentSound(absent.tablehit);
    absent.PlayIndependentSoundDestroy(absent.tablehit, 1);
    engine.step();
    EXPECT_TRUE(engine.trace().lines().empty());
}
