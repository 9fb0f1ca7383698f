// The six pieces of the vanishing puzzle, told apart by their object names:
// each one's track (a clamp of its local position) and its snap into place.
#pragma once

#include <string_view>

#include "platform/math.h"
#include "platform/scene_object.h"

namespace games::vanishing {

struct PieceRules {
    const char* name;
    // The y rule: y is set to pinnedY whenever it is below yBelow (all but
    // one piece pin y whatever it is: yBelow is then unused).
    float pinnedY;
    bool pinOnlyBelow;
    float yBelow;
    // Past the upper bound the piece stands at (upperX, pinnedY, z); below
    // the lower bound its x is the lower bound.
    float upperX;
    float lowerX;
    // The snap's own steps, between the removal of the drag component and
    // the placed mark.
    void (*snap)(platform::SceneObject& piece, platform::Color colour);
};

// The rules of the piece of that name; null for any other name.
const PieceRules* rulesFor(std::string_view name);

// Clamps the piece's local position by its rules, each test on the position
// as the one before it left it: the y rule, the upper and the lower x bound.
void clampToTrack(const PieceRules& rules, platform::Transform& piece);

} // namespace games::vanishing
