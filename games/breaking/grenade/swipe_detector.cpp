/*
 * Measures how far touches travel over the pin and turns that into swipes, of which the rightward
 * one calls DetatchPin. onFrame first checks that the pointer's ray meets the pin, then records
 * positions by touch phase and lets checkSwipe compare them. fingerUp and fingerDown carry the
 * swipe's two ends from frame to frame.
 */
#include "games/breaking/grenade/swipe_detector.h"

#include <cmath>

#include "games/breaking/grenade/find_grenade.h"
#include "games/breaking/grenade/grenade_scene_handler.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/trace.h"

namespace games {

using platform::Input;
using platform::TouchPhase;

namespace {
constexpr const char* kPinName = "Pin";
} // namespace

void SwipeDetector::onStart() {
    gh = findGrenade();
}

void SwipeDetector::onFrame() {
    if (Input::touchCount() == 0) return;
    platform::RaycastHit hit;
    // The order matters: hit is read only once the ray has struck something.
    if (!platform::Physics::raycast(mainCamera().screenPointToRay(Input::mousePosition()), hit) ||
        hit.object().name != kPinName)
        return;
    for (int i = 0; i < Input::touchCount(); ++i) {
        platform::Touch touch = Input::touch(i);
        if (touch.phase == TouchPhase::Began) {
            // Both ends start at the touch, so the measured distance begins at 0.
            fingerUp = touch.position;
            fingerDown = touch.position;
        } else if (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            checkSwipe();
        } else if (touch.phase == TouchPhase::Ended) {
            fingerDown = touch.position;
            checkSwipe();
        }
    }
}

void SwipeDetector::checkSwipe() {
    float vertical = std::fabs(fingerDown.y - fingerUp.y);
    float horizontal = std::fabs(fingerDown.x - fingerUp.x);
    // Both comparisons are strict. From (100, 100) to (130, 110) the travel is 30 across and 10
    // up, which is a right swipe at threshold 20; exactly 20, or 25 both ways, fits neither
    // branch.
    if (vertical > SWIPE_THRESHOLD && vertical > horizontal) {
        platform::logLine(fingerDown.y - fingerUp.y > 0 ? "Swipe UP" : "Swipe Down");
    } else if (horizontal > SWIPE_THRESHOLD && horizontal > vertical) {
        if (fingerDown.x - fingerUp.x > 0) {
            platform::logLine("Swipe Right");
            gh->DetatchPin();
        } else {
            platform::logLine("Swipe Left");
        }
    } else {
        // fingerUp stays where it was, so small moves add up: three moves of 8 pixels to the right
        // make 24 and count as one swipe.
        return;
    }
    // The next swipe of the same drag is measured from here.
    fingerUp = fingerDown;
}

void SwipeDetector::describe(platform::Describe<SwipeDetector>& d) {
    d.field("SWIPE_THRESHOLD", &SwipeDetector::SWIPE_THRESHOLD)
        .field("detectSwipeOnlyAfterRelease", &SwipeDetector::detectSwipeOnlyAfterRelease);
}

} // namespace games
