// The games' one way of raising a level key and picking an entry by it.
#include <gtest/gtest.h>

#include <climits>

#include "platform/engine.h"
#include "shell/level_keys.h"

using namespace platform;

// Pins the integer arithmetic behind level keys at its edges: negative values, both ends of int
// and empty lists. pickIndex and nextInCycle are plain functions of a value and a count, while
// raiseKey, addToKey and pickFromKey work on stored keys, so those tests create an Engine first.
TEST(LevelKeys, APickAlwaysLandsInsideTheList) {
    struct Case {
        int value, count, index;
    } cases[] = {
        {0, 3, 0},
        {4, 3, 1},
        {-1, 3, 2},
        {-3, 3, 0},
        {-4, 3, 2},
        {INT_MIN, 9, 7},
        {INT_MAX, 9, 1},
        {INT_MIN, 1, 0},
        {INT_MAX, INT_MAX, 0},
        {-1, INT_MAX, INT_MAX - 1},
    };
    // The remainder is brought up into the list when negative: -4 % 3 is -1 in C++, and adding 3
    // gives index 2.
    for (const Case& c : cases)
        EXPECT_EQ(shell::pickIndex(c.value, c.count, "list"), c.index) << c.value << " of " << c.count;
}

TEST(LevelKeys, ACycleStepsOnAndStartsAgainOutsideTheList) {
    struct Case {
        int value, count, next;
    } cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {7, 3, 0}, {-1, 3, 0}, {INT_MIN, 3, 0}, {0, 1, 0}};
    // A value outside the list restarts at 0 instead of wrapping: 7 of 3 gives 0, where (7 + 1) %
    // 3 would give 2.
    for (const Case& c : cases)
        EXPECT_EQ(shell::nextInCycle(c.value, c.count, "list"), c.next) << c.value << " of " << c.count;
}

TEST(LevelKeys, AnEmptyListIsAMissingObjectNotADivisionByZero) {
    EXPECT_THROW(shell::pickIndex(5, 0, "MainObjects"), MissingObject);
    EXPECT_THROW(shell::nextInCycle(5, 0, "AdsImages"), MissingObject);
    // EXPECT_THROW discards the exception, so the call is repeated here to read its message, which
    // carries the list's name.
    try {
        shell::pickIndex(5, 0, "MainObjects");
    } catch (const MissingObject& e) {
        EXPECT_STREQ(e.what(), "MainObjects is empty");
    }
}

TEST(LevelKeys, ARaiseWritesOnceAndStopsAtTheLargestInteger) {
    Engine engine;
    Store::setInt("level", 41);
    EXPECT_EQ(shell::raiseKey("level"), 42);
    EXPECT_EQ(Store::getInt("level"), 42);
    // A key that was never written counts as 0, so its first raise gives 1.
    EXPECT_EQ(shell::raiseKey("fresh"), 1);
    Store::setInt("level", INT_MAX);
    EXPECT_EQ(shell::raiseKey("level"), INT_MAX);
    EXPECT_EQ(Store::getInt("level"), INT_MAX);
    Store::setInt("level", -7);
    EXPECT_EQ(shell::pickFromKey("level", 3, "structures"), 2);
}

TEST(LevelKeys, AnAdditionStopsAtEitherEndOfTheIntegers) {
    Engine engine;
    struct Case {
        int stored, amount, written;
    } cases[] = {
        {10, 100, 110},          {10, -25, -15},
        {INT_MAX, 100, INT_MAX}, {INT_MAX - 5, 100, INT_MAX},
        {INT_MIN, -1, INT_MIN},  {INT_MIN + 3, -100, INT_MIN},
        {INT_MIN, INT_MAX, -1},
    };
    // Sums past either end are clamped: INT_MAX - 5 plus 100 stays at INT_MAX. Opposite signs
    // cannot overflow, so INT_MIN plus INT_MAX is exactly -1.
    for (const Case& c : cases) {
        Store::setInt("Coins", c.stored);
        EXPECT_EQ(shell::addToKey("Coins", c.amount), c.written) << c.stored << " + " << c.amount;
        EXPECT_EQ(Store::getInt("Coins"), c.written);
    }
}
