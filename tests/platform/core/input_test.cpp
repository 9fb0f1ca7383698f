// Injected touches and the primary pointer they drive: every press and every
// release is seen for a frame, even when both come between two frames.
#include <gtest/gtest.h>

#include "platform/handle.h"
#include "platform/input.h"

using namespace platform;

namespace {

// One frame as a game would read it, compared as a whole so that a stray flag fails the test too.
struct Seen {
    bool down, held, up;
    int touches;
    TouchPhase phase; // of the first touch, when there is one
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& s, std::ostream* os) {
        *os << "down " << s.down << " held " << s.held << " up " << s.up << " touches " << s.touches
            << " phase " << static_cast<int>(s.phase);
    }
};

// Injected events show only after beginFrame, so it must run before the queries. The count is
// tested before touch(0) because asking for a touch that is not there throws; Canceled fills the
// gap.
Seen frame(InputState& in) {
    in.beginFrame();
    return {in.pointerDown(), in.pointerHeld(), in.pointerUp(), in.touchCount(),
            in.touchCount() ? in.touch(0).phase : TouchPhase::Canceled};
}

constexpr auto None = TouchPhase::Canceled;

} // namespace

TEST(InputState, EveryPressAndReleaseIsSeenForAFrame) {
    struct Case {
        const char* name;
        void (*inject)(InputState&);
        std::vector<Seen> frames;
    };
    const Case cases[] = {
        {"a tap between two frames",
         [](InputState& in) {
             // No frame begins between these two calls, so the tap is spread out: Began in the
             // first frame, Ended in the second, nothing in the third.
             in.press({10, 20});
             in.release();
         },
         {{true, true, false, 1, TouchPhase::Began},
          {false, false, true, 1, TouchPhase::Ended},
          {false, false, false, 0, None}}},
        {"a released finger pressed again between two frames",
         [](InputState& in) {
             in.press({10, 20});
             // This frame takes in the first press and is not among those compared. The finger is
             // thus already down when the release and the second press arrive, so the release is
             // reported first and the new press one frame later.
             in.beginFrame();
             in.release();
             in.press({30, 20});
         },
         {{false, false, true, 1, TouchPhase::Ended},
          {true, true, false, 1, TouchPhase::Began},
          {false, true, false, 1, TouchPhase::Stationary}}},
        {"two taps between two frames",
         [](InputState& in) {
             // Four events come out as four frames, down and up in turn, and the fifth is empty.
             in.press({1, 1});
             in.release();
             in.press({2, 2});
             in.release();
         },
         {{true, true, false, 1, TouchPhase::Began},
          {false, false, true, 1, TouchPhase::Ended},
          {true, true, false, 1, TouchPhase::Began},
          {false, false, true, 1, TouchPhase::Ended},
          {false, false, false, 0, None}}},
    };
    for (const Case& c : cases) {
        // A new state for each case, so no finger or queued event carries over.
        InputState in;
        c.inject(in);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Seen s = frame(in);
            EXPECT_EQ(s, c.frames[i]) << c.name << ", frame " << i;
        }
    }
}

TEST(InputState, TouchPhasesPositionsAndFingersOfADrag) {
    InputState in;
    in.moveTo({5, 5}); // hover moves the pointer
    in.beginFrame();
    EXPECT_EQ(in.pointerPosition(), (Vec2{5, 5}));
    in.press({10, 10});
    in.moveTo({12, 10}); // moves after the press come in the same frame
    // A second finger far from the first: the pointer must go on following finger 0.
    in.press({500, 500}, 1);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, (Vec2{12, 10}));
    EXPECT_EQ(in.touch(1).fingerId, 1);
    // Finger 0 was last seen at (12, 10), so the move to (40, 15) gives a delta of (28, 5).
    in.moveTo({40, 15});
    in.release(1);
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{28, 5}));
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerUp()); // finger 1 is not the pointer
    EXPECT_EQ(in.pointerDelta(), (Vec2{28, 5}));
    // Without a number this lifts finger 0, the one that drives the pointer. Finger 1 had its
    // Ended frame already and is gone, so index 1 throws below. The pointer keeps its last
    // position, (40, 15).
    in.release();
    in.beginFrame();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.pointerPosition(), (Vec2{40, 15}));
    EXPECT_THROW((void)in.touch(1), MissingObject);
}
