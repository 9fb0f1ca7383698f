// The marble pattern's slot boards, one class per board, sharing this body.
// A ball "1" to "9" that touches the board leaves the physics (kinematic),
// takes the board's landing scale at once and slides in 0.2 s to its slot,
// with a drop sound at a pitch between 1 and 2 0.2 s after the touch. Ball
// "9" stops the rolling sound; after its slide, the completion sound and
// the stars, then the next layout.
#pragma once

#include <array>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace games {

using platform::Routine;
using platform::SceneObject;
using platform::Vec3;

// What differs between the boards: each ball's slot (world) and the landing scale.
struct SlotLayout {
    std::array<Vec3, 9> slots; // balls "1" to "9"
    float landingScale;
};

class SlotBoard : public platform::Component {
  public:
    void onContactEnter(const platform::Contact& contact) override;

    const SlotLayout& layout() const { return layout_; }

  protected:
    explicit SlotBoard(const SlotLayout& layout) : layout_(layout) {}

    // The drop sound, and the completion after ball "9".
    Routine DopSound();
    Routine particles_Sound();

    template <class T> static void describeShared(platform::Describe<T>& d) {
        d.routine("DopSound", &SlotBoard::DopSound).routine("particles_Sound", &SlotBoard::particles_Sound);
    }

  private:
    void land(SceneObject& ball, int number);

    const SlotLayout& layout_;
};

class CollisionBall : public SlotBoard {
  public:
    CollisionBall();
    static void describe(platform::Describe<CollisionBall>& d);
};

class CollisionBall3 : public SlotBoard {
  public:
    CollisionBall3();
    static void describe(platform::Describe<CollisionBall3>& d);
};

class Collision_4 : public SlotBoard {
  public:
    Collision_4();
    static void describe(platform::Describe<Collision_4>& d);
};

class Collision_5 : public SlotBoard {
  public:
    Collision_5();
    static void describe(platform::Describe<Collision_5>& d);
};

class Collsion_7 : public SlotBoard {
  public:
    Collsion_7();
    static void describe(platform::Describe<Collsion_7>& d);
};

} // namespace games
