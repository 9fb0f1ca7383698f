// A scene without candy kinds or without the tray's colours: one error line
// at the start, never a modulo by zero; the rest of the start goes on.
#include <gtest/gtest.h>

#include "games/popping/candy_sorting/nozel_dropper.h"
#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace {

using namespace platform;

struct CandyEmptySets : ::testing::Test {
    CandyEmptySets() {
        engine.newScene("Test");
        engine.store().setInt("stackhipLevel", 7);
    }
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (auto* line : engine.trace().find("error"))
            out.push_back(line->text);
        return out;
    }
    Engine engine;
};

TEST_F(CandyEmptySets, NoCandyKindsIsOneErrorLine) {
    engine.createObject("Nozzle").add<games::NozelDropper>();
    engine.step();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Candies is empty"), std::string::npos) << errors()[0];
}

TEST_F(CandyEmptySets, NoTrayColoursIsOneErrorLineAfterTheRestOfTheStart) {
    auto& label = engine.createObject("Timer").add<TextLabel>();
    SceneObject& tray = engine.createObject("Tray");
    tray.add<MeshFilter>();
    tray.add<MeshRenderer>();
    auto& game = engine.createObject("StackHipMain").add<games::StackHipMain>();
    game.timer = label.handleAs<TextLabel>();
    game.BarBaseObject = tray.handle();
    engine.step();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("baseMaterial is empty"), std::string::npos) << errors()[0];
    EXPECT_EQ(label.text, "100");
    EXPECT_EQ(game.heartsLeft(), 4);

    // Without a base object the colours are not needed.
    engine.trace().clear();
    engine.createObject("Other").add<games::StackHipMain>().timer = label.handleAs<TextLabel>();
    engine.step();
    EXPECT_TRUE(errors().empty());
}

} // namespace
