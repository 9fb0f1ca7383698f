/*
 * Moves whatever enters under parentPostion, which must be assigned because it is dereferenced
 * without a test.
 */
#include "games/popping/candy_sorting/set_to_ground_stack.h"

#include "platform/fields.h"

namespace games {

void SetToGroundStack::onEnterTrigger(platform::Collider& other) {
    other.object().setParent(&*parentPostion, true);
}

void SetToGroundStack::describe(platform::Describe<SetToGroundStack>& d) {
    d.field("parentPostion", &SetToGroundStack::parentPostion);
}

} // namespace games
