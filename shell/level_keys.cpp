/*
 * Does the arithmetic on stored integers and list positions in one place. raiseKey goes through
 * addToKey and pickFromKey through pickIndex, so the clamp and the wrap are each written once.
 */
#include "shell/level_keys.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/handle.h"
#include "platform/key_value_store.h"

namespace shell {

int raiseKey(std::string_view key) {
    return addToKey(key, 1);
}

int addToKey(std::string_view key, int amount) {
    // Added in long long because INT_MAX + 1 would overflow an int; the clamp then brings it back
    // to INT_MAX.
    long long sum = static_cast<long long>(platform::Store::getInt(key)) + amount;
    int next = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    platform::Store::setInt(key, next);
    return next;
}

int pickIndex(int value, int count, std::string_view what) {
    if (count <= 0) throw platform::MissingObject(std::string(what) + " is empty");
    int r = value % count;
    // The remainder takes the sign of value: -1 % 5 is -1, and adding 5 gives 4.
    return r < 0 ? r + count : r;
}

int nextInCycle(int value, int count, std::string_view what) {
    if (count <= 0) throw platform::MissingObject(std::string(what) + " is empty");
    return value >= 0 && value < count - 1 ? value + 1 : 0;
}

int pickFromKey(std::string_view key, int count, std::string_view what) {
    return pickIndex(platform::Store::getInt(key), count, what);
}

} // namespace shell
