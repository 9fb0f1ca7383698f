#include "games/puzzles/box_stacking/slot_table_level.h"

namespace games {

namespace {

// Where a folded box of a slot-table level stands, and the height it records.
constexpr float kFoldedHeight = 0.3f;

} // namespace

platform::Routine SlotTableLevel::step(int k) {
    if (vibratesAtTap()) vibrate();
    if (weight(k) > 5) {
        liftBox(k, MovePos[Move]);
        co_await animateWeight(k, 100, 0);
        Complete[k - 1] = MovePos[Move];
        settleUnfolded(k);
        Move += 1;
    } else {
        co_await animateWeight(k, 0, 100);
        settleCollapsed(k, kFoldedHeight);
        Complete[k - 1] = kFoldedHeight;
        Move -= 1;
    }
    if (!vibratesAtTap()) vibrate();
}

bool LevelOne::won() const {
    return Complete[0] == 0.3f && Complete[1] == 0.8f && Complete[2] == 1.3f;
}

bool LevelTwo::won() const {
    return Complete[0] == 0.1f && Complete[1] == 0.5f;
}

} // namespace games
