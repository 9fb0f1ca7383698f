// Sorting: marked candies dragged to the funnel fill the model's slots in
// order and win; other candies cost a heart each, and the fourth loses.
// Each candy is sorted once, and nothing is sorted once every slot is full.
#include "candy_sort_fixture.h"
#include <limits>

#include "platform/physics/mesh_collider.h"
#include "shell/event_manager.h"

namespace {

using platform::SceneObject;
using testing_support::CandySortScene;

// Each test begins with all the candies in the tray, the countdown about 1.5 s in and an empty
// trace, so the counts below cover only what the test itself does.
class CandySorting : public CandySortScene {
  protected:
    void SetUp() override {
        load();
        dropAll();
        engine.trace().clear();
    }
    // The first marked candy is looked up afresh each time, since a sorted one has left the
    // holder. The 1.1 s outlasts the second that a candy waits in the funnel.
    void winAll() {
        for (int slot = 0; slot < 6; ++slot) {
            dragToFunnel(*marked().at(0));
            engine.runFor(1.1);
        }
    }
};

TEST_F(CandySorting, SixMarkedCandiesFillTheSlotsInOrderAndWin) {
    std::vector<SceneObject*> order;
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        SceneObject& candy = *marked().at(0);
        order.push_back(&candy);
        dragToFunnel(candy);
        EXPECT_EQ(candy.parent(), &at("Funnel/funelChildPos"));
        if (slot == 0) {
            EXPECT_FALSE(at("HudCanvas/DragHint").activeSelf());
        }
        // The two runs enclose the one-second wait: after 0.9 s the slot is still empty, after 1.1
        // s it is filled.
        engine.runFor(0.9);
        EXPECT_EQ(game().slotsFilled(), slot) << "the candy waits a second in the funnel";
        engine.runFor(0.2);
        EXPECT_EQ(game().slotsFilled(), slot + 1);
        EXPECT_EQ(candy.parent(), &at("Model/Slot " + std::to_string(slot)));
        EXPECT_EQ(candy.get<platform::RigidBody>(), nullptr);
        EXPECT_EQ(candy.get<platform::MeshCollider>(), nullptr);
    }
    EXPECT_EQ(count("log", "Level Done"), 1);
    EXPECT_EQ(count("event", "ShowMyScreen"), 1);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_FALSE(games::StackHipMain::isTimerStart);

    engine.runFor(1.5);
    // The candy becomes the slot's child at once but takes longer to reach its centre, so the
    // positions are checked only after a further 1.5 s.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_LT(order[static_cast<std::size_t>(slot)]->transform().localPosition().length(), 1e-3f);
    std::string shown = timerText();
    // The label shows whole seconds only, so the exact time is compared as well.
    float left = game().timeLeft();
    engine.runFor(3);
    EXPECT_EQ(timerText(), shown) << "the countdown stops at the win";
    EXPECT_EQ(game().timeLeft(), left);
    EXPECT_EQ(errors(), "");
}

TEST_F(CandySorting, AMarkedCandyIsSeatedOnceWhenBothTheDragAndTheFunnelHandItOver) {
    SceneObject& candy = *marked().at(0);
    dragToFunnel(candy);
    EXPECT_EQ(funnel().lastEntered(), nullptr) << "the funnel sorted what entered it";
    engine.runFor(1.1);
    EXPECT_EQ(game().slotsFilled(), 1);

    // Dragged out of the funnel during its wait and let go there again.
    SceneObject& second = *marked().at(0);
    dragToFunnel(second);
    engine.runFor(0.3);
    // The first wait still has 0.7 s to go when the candy is handed over again. The 1.5 s below
    // lets both waits run out, and a second seating would make the count 3.
    dragToFunnel(second);
    engine.runFor(1.5);
    EXPECT_EQ(game().slotsFilled(), 2);
    EXPECT_EQ(second.parent(), &at("Model/Slot 1"));
    EXPECT_EQ(at("Model/Slot 2").childCount(), 1) << "only the slot's hole";
    EXPECT_EQ(errors(), "");
}

TEST_F(CandySorting, AMarkedCandyLetGoOutsideTheZoneAndTheFunnelStaysInPlay) {
    SceneObject& candy = *marked().at(0);
    dragTo(candy, screenPoint({3, 0.5f, 2}));
    // Longer than the funnel's wait, so a candy sorted by mistake would have been seated by now.
    engine.runFor(1.5);
    EXPECT_EQ(candy.parent(), &at("Candies"));
    EXPECT_EQ(game().slotsFilled(), 0);
    EXPECT_NE(candy.get<platform::RigidBody>(), nullptr);
}

TEST_F(CandySorting, FourWrongCandiesBlackenTheHeartsFromTheLastAndLose) {
    platform::Sprite* red = heartSprite(0);
    platform::Sprite* black = game().blackHeart;
    for (int wrong = 0; wrong < 4; ++wrong) {
        SCOPED_TRACE(wrong);
        SceneObject& candy = unmarked(0);
        dragToFunnel(candy);
        engine.runFor(1.1);
        EXPECT_EQ(game().heartsLeft(), 3 - wrong);
        // Hearts go black from the highest index down: after the second wrong candy (wrong = 1),
        // hearts 2 and 3 are black and 0 and 1 still red.
        for (int h = 0; h < 4; ++h)
            EXPECT_EQ(heartSprite(h), h >= 3 - wrong ? black : red) << "heart " << h;
        // All four wrong candies go to Slot 0, so a wrong one does not use the slot up.
        EXPECT_EQ(candy.parent(), &at("Model/Slot 0")) << "the next free slot";
        // Left out after the fourth candy, because the loss is timed from that drop: 1.1 + 0.8 =
        // 1.9 s is too early, and 0.15 s more passes the 2 s.
        if (wrong < 3) engine.runFor(1);
    }
    // "ShowLostScreen" 2 s after the fourth drop.
    EXPECT_EQ(count("event", "ShowLostScreen"), 0);
    engine.runFor(0.8);
    EXPECT_EQ(count("event", "ShowLostScreen"), 0);
    engine.runFor(0.15);
    EXPECT_EQ(count("event", "ShowLostScreen"), 1);
    EXPECT_EQ(count("log", "Game Over"), 1);
    EXPECT_TRUE(at("UiCanvas/Loss").activeSelf());
    EXPECT_FALSE(games::StackHipMain::isTimerStart);

    // A fifth raises the loss again.
    dragToFunnel(unmarked(0));
    engine.runFor(2.1);
    EXPECT_EQ(count("event", "ShowLostScreen"), 2);
    // The fifth wrong candy raises the event again but leaves the hearts at zero, not below.
    EXPECT_EQ(game().heartsLeft(), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(CandySorting, AfterTheWinAWrongCandyCostsNothing) {
    winAll();
    ASSERT_EQ(game().slotsFilled(), 6);
    SceneObject& candy = unmarked(0);
    dragToFunnel(candy);
    // Longer than the 2 s between a losing drop and its event, so a late loss would be seen.
    engine.runFor(3);
    EXPECT_EQ(game().heartsLeft(), 4);
    EXPECT_EQ(count("event", "ShowLostScreen"), 0);
    EXPECT_EQ(candy.parent(), &at("Funnel/funelChildPos")) << "no slot is left for it";
    EXPECT_EQ(errors(), "");
}

TEST_F(CandySorting, TheCountdownShowsWholeSecondsAndLosesOnceInTheFrameAfterZero) {
    EXPECT_EQ(timerText(), "98"); // 1.5 s into it already
    // Loaded again to catch the first frame of the countdown, which dropAll runs past by 1.5 s.
    load();
    press(sky());
    ASSERT_TRUE(runUntil([] { return games::StackHipMain::isTimerStart; }, 12));
    EXPECT_EQ(timerText(), "100");
    engine.step();
    // One frame leaves 100 - 1/60 = 99.98 s, and the label drops the fraction.
    EXPECT_EQ(timerText(), "99");
    release();
    ASSERT_TRUE(runUntil([&] { return game().timeLeft() < 1; }, 100));
    EXPECT_EQ(timerText(), "0");
    ASSERT_TRUE(runUntil([&] { return game().timeLeft() <= 0; }, 1.1));
    // The frame that reaches zero does not raise the loss yet; the next one does, and the 2 s
    // after it show that it is not repeated.
    EXPECT_EQ(count("event", "ShowLostScreen"), 0);
    engine.step();
    EXPECT_EQ(count("event", "ShowLostScreen"), 1);
    engine.runFor(2);
    EXPECT_EQ(count("event", "ShowLostScreen"), 1);
    EXPECT_EQ(timerText(), "0");
    EXPECT_EQ(errors(), "");
}

TEST_F(CandySorting, NextRaisesTheLevelAndReloadsTheScene) {
    winAll();
    click("UiCanvas/Win/Next");
    engine.step();
    EXPECT_EQ(engine.store().getInt("stackhipLevel"), 1);
    EXPECT_EQ(count("scene", "CandySort"), 1);
    EXPECT_EQ(nozzle().candiesMade(), 0);
    EXPECT_EQ(games::StackHipMain::shapeValue, 1);
    EXPECT_FALSE(games::StackHipMain::isTimerStart);

    // The loss panel's Next does the same, and the key stops at the largest integer.
    engine.store().setInt("stackhipLevel", std::numeric_limits<int>::max());
    // Raising the event directly opens the loss panel without playing a lost game.
    shell::EventManager::TriggerEvent("ShowLostScreen");
    click("UiCanvas/Loss/Next");
    engine.step();
    EXPECT_EQ(count("scene", "CandySort"), 2);
    EXPECT_EQ(engine.store().getInt("stackhipLevel"), std::numeric_limits<int>::max());
}

} // namespace
