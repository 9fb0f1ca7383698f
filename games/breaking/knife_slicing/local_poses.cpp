/*
 * Makes the list of stops available as the described field "xpos".
 */
#include "games/breaking/knife_slicing/local_poses.h"

#include "platform/fields.h"

namespace games {

void localPoses::describe(platform::Describe<localPoses>& d) {
    d.field("xpos", &localPoses::xpos);
}

} // namespace games
