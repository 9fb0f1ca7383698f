// The compact form of a large regular set of objects:
//
//   {"repeat": {"count": 108, "grid": [12, 9], "step": [[0.1, 0, 0], [0, 0.2, 0]], "first": 1},
//    "name": "Item {i}", "position": [0, 1, 0], ...the rest of an object entry}
//
// stands for `count` copies of the entry. "{i}" in the name becomes the copy's
// number (from "first", 0 when left out). The copy at grid cell (a, b, c)
// stands at position + a·step[0] + b·step[1] + c·step[2]; the first grid axis
// runs fastest. Without a grid the copies lie on one axis and "step" may be a
// single [x, y, z].
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::loader {

// Calls `each` with the copies of a repeat entry, without their "repeat"
// key, one at a time and in order, until it returns false; none after
// reporting a fault of the repeat form. A copy lives only during its call, so
// nested repeats never hold more than one copy of each level.
void forEachRepeatCopy(const nlohmann::json& entry, const std::function<void(const std::string&)>& fault,
                       const std::function<bool(const nlohmann::json&)>& each);

} // namespace platform::loader
