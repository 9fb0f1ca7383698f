/*
 * Runs a tap on a box as a coroutine that unfolds a box heavier than 5 and folds any other. Both
 * paths claim the step first, wait for the weight animation, and only then change `Count` and the
 * running height.
 */
#include "games/puzzles/box_stacking/running_height_level.h"

namespace games {

namespace {

constexpr float kStackStep = 0.2f;
// Boxes 1 to this one share the busy flag `tap`.
constexpr int kLastGuardedBox = 3;

} // namespace

void RunningHeightLevel::onStart() {
    MovCheck = kStackStep;
}

void RunningHeightLevel::MovPlus() {
    tap = false;
    MovCheck += kStackStep;
    vibrate();
}

void RunningHeightLevel::Movminus() {
    tap = false;
    // From 0.4 the height falls to 0.2; from 0.2 or less it becomes 0, so the subtraction cannot
    // go negative.
    if (MovCheck > kStackStep)
        MovCheck -= kStackStep;
    else
        MovCheck = 0;
    vibrate();
}

bool RunningHeightLevel::claimTap(int k) {
    if (k > kLastGuardedBox) return true;
    if (tap) return false;
    tap = true;
    return true;
}

platform::Routine RunningHeightLevel::step(int k) {
    if (weight(k) > 5)
        co_await unfold(k);
    else
        co_await fold(k);
}

platform::Routine RunningHeightLevel::unfold(int k) {
    if (!claimTap(k)) co_return;
    liftBox(k, unfoldHeight(k));
    // Recorded before the wait, because a step of box 4 or above may change `MovCheck` during the
    // animation.
    if (k == 1 && !recordsBoxOneAtEnd()) Complete[0] = MovCheck;
    co_await animateWeight(k, 100, 0);
    if (k == 2) Complete[1] = MovCheck;
    if (k == 1 && recordsBoxOneAtEnd()) Complete[0] = MovCheck;
    settleUnfolded(k);
    if (counts(k)) Count += 1;
    MovPlus();
}

platform::Routine RunningHeightLevel::fold(int k) {
    if (!claimTap(k)) co_return;
    co_await animateWeight(k, 0, 100);
    settleCollapsed(k, 0);
    if (k <= 2) Complete[k - 1] = 0;
    if (counts(k)) Count -= 1;
    Movminus();
}

} // namespace games
