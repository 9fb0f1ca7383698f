// The mouse as finger 0: every press is seen for at least one frame, even a
// click quicker than a frame.
#include <gtest/gtest.h>

#include "app/window/pointer_feed.h"

using namespace app::window;
using platform::InputState;
using platform::Vec2;

namespace {

struct Frame {
    bool down, held, up;
    int touches;
};

// The feed delivers before beginFrame, so the flags describe the frame that this delivery opens.
// They are copied out and outlast later frames, while input.touch(0) has to be read before the
// next call.
Frame frame(PointerFeed& feed, InputState& input) {
    feed.deliver(input);
    input.beginFrame();
    return {input.pointerDown(), input.pointerHeld(), input.pointerUp(), input.touchCount()};
}

} // namespace

TEST(PointerFeed, AClickWithinOneFrameIsHeldForAFrameAndReleasedInTheNext) {
    PointerFeed feed;
    InputState input;
    feed.press({10, 20});
    // Both events arrive before any frame has run; the release has to wait, or the press would
    // never be seen.
    feed.release();
    Frame first = frame(feed, input);
    EXPECT_TRUE(first.down && first.held && !first.up);
    EXPECT_EQ(first.touches, 1);
    EXPECT_EQ(input.touch(0).phase, platform::TouchPhase::Began);
    // Nothing new is fed here: the up comes from the release the feed held back.
    Frame second = frame(feed, input);
    EXPECT_TRUE(!second.down && second.up && !second.held);
    EXPECT_EQ(input.touch(0).phase, platform::TouchPhase::Ended);
    Frame third = frame(feed, input);
    EXPECT_TRUE(!third.down && !third.held && !third.up);
    EXPECT_EQ(third.touches, 0);
}

TEST(PointerFeed, ADragMovesTheTouchAndHoverMovesThePointer) {
    PointerFeed feed;
    InputState input;
    feed.move({5, 5}); // hover
    frame(feed, input);
    EXPECT_EQ(input.pointerPosition(), (Vec2{5, 5}));
    feed.press({10, 10});
    frame(feed, input);
    feed.move({30, 12});
    // Two moves between frames come out as one: the touch is at the later position, (40, 15), with
    // a single Moved phase.
    feed.move({40, 15});
    Frame moved = frame(feed, input);
    EXPECT_TRUE(moved.held && !moved.up);
    EXPECT_EQ(input.touch(0).position, (Vec2{40, 15}));
    EXPECT_EQ(input.touch(0).phase, platform::TouchPhase::Moved);
    // A release carries no position, so the pointer stays where the last move left it.
    feed.release();
    EXPECT_TRUE(frame(feed, input).up);
    EXPECT_EQ(input.pointerPosition(), (Vec2{40, 15}));
}

TEST(PointerFeed, TwoClicksInOneFrameAreTwoPressesOverFourFrames) {
    PointerFeed feed;
    InputState input;
    feed.press({1, 1});
    feed.release();
    feed.press({2, 2});
    feed.release();
    std::vector<bool> downs, ups;
    // Press, release, press, release take frames 0 to 3, which puts the downs at 0 and 2 and the
    // ups at 1 and 3. Frame 4 shows that nothing is left over.
    for (int i = 0; i < 5; ++i) {
        Frame f = frame(feed, input);
        downs.push_back(f.down);
        ups.push_back(f.up);
    }
    EXPECT_EQ(downs, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(ups, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(input.pointerPosition(), (Vec2{2, 2}));
}

TEST(PointerFeed, AReleaseWithoutAPressAndALostFocusLeaveNothingHeld) {
    PointerFeed feed;
    InputState input;
    feed.release(); // the press was outside the game
    EXPECT_FALSE(frame(feed, input).up);
    feed.press({3, 3});
    frame(feed, input);
    // The feed itself stops holding at once, but the game learns of it through an ordinary up in
    // the next frame.
    feed.cancel();
    EXPECT_FALSE(feed.held());
    Frame f = frame(feed, input);
    EXPECT_TRUE(f.up && !f.held);
}
