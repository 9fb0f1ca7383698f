#include "games/puzzles/box_stacking/running_height_levels.h"

namespace games {

namespace {

// A value within [low, high], compared in single precision.
bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

// The recorded height of the first, second or third box of a stack.
bool atFirst(float h) {
    return within(h, 0.2f, 0.215f);
}
bool atSecond(float h) {
    return within(h, 0.4f, 0.415f);
}
bool atThird(float h) {
    return within(h, 0.6f, 0.615f);
}

// Boxes 1 and 2 were the first two unfolded, in either order.
bool firstTwoInEitherOrder(float c0, float c1) {
    return (atFirst(c0) && atSecond(c1)) || (atFirst(c1) && atSecond(c0));
}

// LevelNine's test: the stored value widened and held against its lower bound in double precision.
bool atFromDouble(float h, double low, float high) {
    return static_cast<double>(h) >= low && h <= high;
}

} // namespace

bool LevelThree::won() const {
    return Count == 2 && firstTwoInEitherOrder(firstHeight(), secondHeight());
}

bool LevelFour::won() const {
    return Count == 3 && firstTwoInEitherOrder(firstHeight(), secondHeight());
}

bool LevelFive::counts(int k) const {
    if (k == 2) return weight(1) < 5;
    return RunningHeightLevel::counts(k);
}

float LevelFive::unfoldHeight(int k) const {
    return k == 2 ? MovCheck + 0.3f : MovCheck;
}

bool LevelFive::won() const {
    float c0 = firstHeight();
    return Count == 3 && (atFirst(c0) || atSecond(c0) || atThird(c0));
}

float LevelSix::unfoldHeight(int k) const {
    return k == 2 ? MovCheck + 0.1f : MovCheck;
}

bool LevelSix::won() const {
    return Count == 3 && atFirst(firstHeight());
}

bool LevelSeven::won() const {
    float c1 = secondHeight();
    return Count == 5 && atFirst(firstHeight()) && (atSecond(c1) || atThird(c1));
}

bool LevelEight::won() const {
    return Count == 2 && atFirst(firstHeight());
}

bool LevelNine::won() const {
    float c0 = firstHeight(), c1 = secondHeight();
    auto first = [](float h) { return atFromDouble(h, 0.2, 0.215f); };
    auto second = [](float h) { return atFromDouble(h, 0.4, 0.415f); };
    auto third = [](float h) { return atFromDouble(h, 0.6, 0.615f); };
    return Count >= 3 && ((first(c0) && second(c1)) || (second(c0) && first(c1)) || (third(c0) && first(c1)));
}

} // namespace games
