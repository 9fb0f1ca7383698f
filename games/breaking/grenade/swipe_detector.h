// Swipes across the pin: while a finger is down and the ray through the
// pointer hits the object named "Pin", each touch that moves (or, with
// detectSwipeOnlyAfterRelease, only each lifted one) ends a swipe from where
// the last one ended. A swipe longer than SWIPE_THRESHOLD pixels goes the way
// it mostly goes; rightward pulls the pin, the other three only log. A long
// drag can make several swipes.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class GrenadeSceneHandler;

class SwipeDetector : public platform::Component {
  public:
    float SWIPE_THRESHOLD = 20;
    bool detectSwipeOnlyAfterRelease = false;

    void onStart() override;
    void onFrame() override;

    static void describe(platform::Describe<SwipeDetector>& d);

  private:
    void checkSwipe();

    platform::Handle<GrenadeSceneHandler> gh;
    platform::Vec2 fingerDown; // the latest touch position
    platform::Vec2 fingerUp;   // where the current swipe began
};

} // namespace games
