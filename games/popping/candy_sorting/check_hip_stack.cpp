/*
 * The trigger callback just records who came in; the sorting waits for the frame in which the
 * finger is released. The recorded object's name then picks the StackHipMain call. drag_3D_Stack
 * may hand over the same candy on the same release, which is harmless because StackHipMain takes a
 * candy once.
 */
#include "games/popping/candy_sorting/check_hip_stack.h"

#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/fields.h"

namespace games {

void CheckHipStack::onEnterTrigger(platform::Collider& other) {
    otherChild = other.object().handle();
}

void CheckHipStack::onFrame() {
    if (platform::Input::mouseUp(0) && otherChild) WorkOnup();
}

void CheckHipStack::WorkOnup() {
    platform::logLine("mouse");
    if (!otherChild || otherChild->name == "funnel") return;
    StackHipMain& main = StackHipMain::find();
    if (otherChild->name == "Right")
        main.MoveObjectAndFit(otherChild.get());
    else
        main.MoveObjectWrong(otherChild.get());
    // Forgotten after sorting, so the next release does not hand in the same candy again.
    otherChild = {};
}

void CheckHipStack::describe(platform::Describe<CheckHipStack>& d) {
    d.op("WorkOnup", &CheckHipStack::WorkOnup);
}

} // namespace games
