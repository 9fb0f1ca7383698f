/*
 * Supplies one marble layout's numbers and its own start and ride to the shared release
 * controller. The ride is a chain started by openGates: each camera leg's completion callback sets
 * the next gravity and starts the next leg. The camera, the stars and the sliding gates are looked
 * up by name at each use.
 */
#include "games/crafts/marble_pattern/pattern_7.h"

#include "games/crafts/marble_pattern/named_object.h"
#include "platform/fields.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Ease;
using platform::Physics;

namespace {

constexpr ReleaseRules kLayout7{"Pattern_7", 13, {0, 0, -70}, 59.2f, 1, "Right (1)", 0, 0};

constexpr Vec3 kCameraStart{0.08f, 69, 111.5f};
constexpr Vec3 kStarsScale{6.91221f, 6.9122f, 6.91221f};
constexpr Vec3 kStarsPlace{0.1f, 8, -178};
constexpr Vec3 kTapPlace{0.1538f, 54, 108};

// Seconds are per leg, 8 + 13 + 22 = 43 for the ride. The second leg covers 100 to -2, 102 units
// or about 7.8 a second; the third covers 160 units at about 7.3.
constexpr float kFirstLegZ = 100, kFirstLegSeconds = 8;
constexpr Vec3 kSecondLegGravity{0, 0, -30};
constexpr float kSecondLegZ = -2, kSecondLegSeconds = 13;
constexpr Vec3 kThirdLegGravity{0, 0, -50};
constexpr float kThirdLegZ = -162, kThirdLegSeconds = 22;
constexpr float kGateSlide = 19.69f;
constexpr float kGateSeconds = 0.5f;

} // namespace

Pattern_7::Pattern_7() : ReleaseController(kLayout7) {}

void Pattern_7::onStart() {
    // The base start runs first, so the placements below have the last word.
    ReleaseController::onStart();
    objectNamed("Main Camera").transform().setPosition(kCameraStart);
    SceneObject& stars = objectNamed("finalstars");
    stars.transform().setLocalScale(kStarsScale);
    stars.transform().setPosition(kStarsPlace);
    TAP->transform().setPosition(kTapPlace);
    Left->setActive(false);
    Right->setActive(false);
    // openGates finds its gates by name, and only active objects are found that way, so a gate
    // left off would end in a MissingObject.
    Right1->setActive(true);
    Left1->setActive(true);
}

SceneObject& Pattern_7::riser() {
    return *cam;
}

void Pattern_7::openGates() {
    // The callback runs 8 s later, so it captures a handle to this controller instead of a bare
    // pointer.
    auto self = handleAs<Pattern_7>();
    platform::localMoveZ(objectNamed("Main Camera"), kFirstLegZ, kFirstLegSeconds)
        .ease(Ease::Linear)
        .onComplete([self] { self->Move1_Cam(); });
    platform::localMoveZ(objectNamed("Right (1)"), kGateSlide, kGateSeconds).ease(Ease::Linear);
    platform::localMoveZ(objectNamed("Left (1)"), -kGateSlide, kGateSeconds).ease(Ease::Linear);
    playSoundOf("DragBallsSound");
}

// Eases the pull along Z from the layout's -70 to -30 for the second leg. Gravity is set for the
// whole physics world, not for the balls alone.
void Pattern_7::Move1_Cam() {
    Physics::setGravity(kSecondLegGravity);
    auto self = handleAs<Pattern_7>();
    platform::localMoveZ(objectNamed("Main Camera"), kSecondLegZ, kSecondLegSeconds)
        .ease(Ease::Linear)
        .onComplete([self] { self->MoveCam2(); });
}

// The last leg has no completion callback, so the chain ends here and the gravity of -50 stays in
// force.
void Pattern_7::MoveCam2() {
    Physics::setGravity(kThirdLegGravity);
    platform::localMoveZ(objectNamed("Main Camera"), kThirdLegZ, kThirdLegSeconds).ease(Ease::Linear);
}

void Pattern_7::describe(platform::Describe<Pattern_7>& d) {
    describeShared(d);
    d.field("cam", &Pattern_7::cam)
        .field("Left", &Pattern_7::Left)
        .field("Right", &Pattern_7::Right)
        .field("Left1", &Pattern_7::Left1)
        .field("Right1", &Pattern_7::Right1);
}

} // namespace games
