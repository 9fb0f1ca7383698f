#include "shell/level_keys.h"

#include <climits>
#include <string>

#include "platform/handle.h"
#include "platform/key_value_store.h"

namespace shell {

int raiseKey(std::string_view key) {
    int value = platform::Store::getInt(key);
    int next = value == INT_MAX ? value : value + 1;
    platform::Store::setInt(key, next);
    return next;
}

int pickIndex(int value, int count, std::string_view what) {
    if (count <= 0) throw platform::MissingObject(std::string(what) + " is empty");
    int r = value % count;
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
