/*
 * Gives each pop-it class its behaviour as data. A constructor passes its constant table row to
 * PopItToy, which does all the work, and describe publishes the inherited handles under the names
 * that the toy's scene uses. A new toy needs a row, a constructor and a describe here, besides its
 * class and its registration.
 */
#include "games/toys/pop_it/pop_it_toys.h"

#include "platform/fields.h"

namespace games {

namespace {

using Input = PopItKind::Input;
using Sound = PopItKind::Sound;
constexpr int kCounted = PopItKind::kCountedFace;

// The member table: input, bubble tag, pops per face, first and second face
// tags, the pop animation's first weight, the pop sound.
constexpr PopItKind kFirst{Input::Touches, "hit", 18, "1", "2", 0, Sound::Bubble};
// A fixed number of pops must not exceed the bubbles that can be popped on a face: popped ones
// stay locked until the turn, so a higher count would not be reached. The start weight of 2 makes
// the sink run from 2 to 92.
constexpr PopItKind kSecond{Input::Touches, "hit1", 29, "sec1", "sec2", 2, Sound::Bubble};
// Takes its count from the children of Layer at start, so the number of bubbles can change in the
// scene without a change here.
constexpr PopItKind kThird{Input::HeldPointer, "hit2", kCounted, "sec3", "sec4", 2, Sound::Bubble};
// The two face tags must differ and match the tags on the bubbles' parent objects, because the
// turn picks its direction by comparing them.
constexpr PopItKind kFourth{Input::Touches, "hit", 15, "yellowLayer1", "yellowLayer2", 0, Sound::Bubble};
constexpr PopItKind kApple{Input::Touches, "hit", 24, "apple1", "apple2", 0, Sound::Bubble};
constexpr PopItKind kFlower{Input::Touches, "hit", 15, "flower1", "flower2", 0, Sound::Bubble};
constexpr PopItKind kFoot{Input::Touches, "hit", 26, "foot1", "foot2", 0, Sound::Bubble};
constexpr PopItKind kButterfly{Input::Touches, "hit", 18, "butterfly1", "butterfly2", 0, Sound::Bubble};
constexpr PopItKind kHand{Input::Touches, "hit", 33, "handlayer1", "handlayer2", 0, Sound::Bubble};
// The one row with Sound::Toy: pops play the toy's own `sound` handle, so the bubbles need no
// audio source.
constexpr PopItKind kMicky{Input::HeldPointer, "hit", kCounted, "mickymouse1", "mickymouse2", 0, Sound::Toy};

// The scene settings in the order most toys declare them.
template <class T> void describeFaces(platform::Describe<T>& d, const char* turned = "rotate") {
    // The members belong to PopItToy, but Describe is typed by the concrete class, hence the
    // template. `turned` changes only the published name; the member behind it is still rotate.
    d.field("Layer", &PopItToy::Layer).field("Layer2", &PopItToy::Layer2).field(turned, &PopItToy::rotate);
}

} // namespace

// PopItToy keeps a reference to the row, not a copy. That holds because the rows are constants at
// namespace scope and outlive every toy.
FirstActivityManager::FirstActivityManager() : PopItToy(kFirst) {}
SecondActivityManager::SecondActivityManager() : PopItToy(kSecond) {}
ThirdActivityManager::ThirdActivityManager() : PopItToy(kThird) {}
FourthActivityManager::FourthActivityManager() : PopItToy(kFourth) {}
AppleShapeManager::AppleShapeManager() : PopItToy(kApple) {}
FlowerManager::FlowerManager() : PopItToy(kFlower) {}
FootShapeManager::FootShapeManager() : PopItToy(kFoot) {}
butterflymanager::butterflymanager() : PopItToy(kButterfly) {}
handmanager::handmanager() : PopItToy(kHand) {}
MickyMouseManager::MickyMouseManager() : PopItToy(kMicky) {}

void FirstActivityManager::describe(platform::Describe<FirstActivityManager>& d) {
    describeFaces(d);
}
void SecondActivityManager::describe(platform::Describe<SecondActivityManager>& d) {
    // This toy's setting is spelled with a capital R.
    describeFaces(d, "Rotate");
}
void ThirdActivityManager::describe(platform::Describe<ThirdActivityManager>& d) {
    // Written out because Layer2 comes last here, an order describeFaces does not produce.
    d.field("Layer", &PopItToy::Layer).field("Rotate", &PopItToy::rotate).field("Layer2", &PopItToy::Layer2);
}

void FourthActivityManager::describe(platform::Describe<FourthActivityManager>& d) {
    describeFaces(d);
}
void AppleShapeManager::describe(platform::Describe<AppleShapeManager>& d) {
    describeFaces(d);
}
void FlowerManager::describe(platform::Describe<FlowerManager>& d) {
    describeFaces(d);
}
void FootShapeManager::describe(platform::Describe<FootShapeManager>& d) {
    describeFaces(d);
}
void butterflymanager::describe(platform::Describe<butterflymanager>& d) {
    describeFaces(d);
}
void handmanager::describe(platform::Describe<handmanager>& d) {
    describeFaces(d);
}
void MickyMouseManager::describe(platform::Describe<MickyMouseManager>& d) {
    // Published for this toy alone, as its row is the one that plays it.
    d.field("sound", &PopItToy::sound);
    describeFaces(d);
}

} // namespace games
