// Animator parameters and the trace lines their sets write.
#include "platform/render/animator.h"

#include "render_fixture.h"

using namespace platform;

namespace {

using AnimatorTest = RenderTest;

// Checks that each Animator setter used here stores its value and writes one "anim" line with the
// object's path and the parameter, and that reads and resets write none. animLines returns the
// lines in trace order, so comparing the whole list also catches an extra or misplaced one.
std::vector<std::string> animLines(const Trace& trace) {
    std::vector<std::string> out;
    for (auto* line : trace.find("anim"))
        out.push_back(line->text);
    return out;
}

TEST_F(AnimatorTest, TriggerIsTracedAndStaysSetUntilReset) {
    auto& canvas = engine.createObject("UiCanvas");
    auto& panel = engine.createObject("Win", &canvas).add<Animator>();

    panel.setTrigger("Show");
    // Frames passing must not use the trigger up; only resetTrigger clears it.
    engine.run(3);
    EXPECT_TRUE(panel.isTriggerSet("Show"));
    // Setting a trigger that is already set is traced again, hence two equal lines below.
    panel.setTrigger("Show");
    panel.resetTrigger("Show");

    EXPECT_FALSE(panel.isTriggerSet("Show"));
    EXPECT_EQ(animLines(engine.trace()),
              (std::vector<std::string>{"UiCanvas/Win Show", "UiCanvas/Win Show"}));
}

TEST_F(AnimatorTest, ValuesAreTracedAndReadBack) {
    auto& a = engine.createObject("Main Camera").add<Animator>();
    EXPECT_FALSE(a.getBool("play_1"));
    EXPECT_EQ(a.getInteger("stage"), 0);

    a.setBool("play_1", true);
    a.setBool("Move", false);
    a.setInteger("stage", 3);
    a.setFloat("speed", 0.5f);
    // A disabled animator still traces its sets, as play_2 shows.
    a.setEnabled(false);
    a.setBool("play_2", true);

    EXPECT_TRUE(a.getBool("play_1"));
    EXPECT_FALSE(a.getBool("Move"));
    EXPECT_EQ(a.getInteger("stage"), 3);
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 0.5f);
    EXPECT_EQ(
        animLines(engine.trace()),
        (std::vector<std::string>{"Main Camera play_1 true", "Main Camera Move false", "Main Camera stage 3",
                                  "Main Camera speed 0.5", "Main Camera play_2 true"}));
}

} // namespace
