// The body every pop-it toy shares. A toy has two faces of bubbles (children
// 1 to n of `Layer` and `Layer2`; child 0 is a plain base) on one turned
// object. A touched bubble of the face in front pops once: a soft haptic, its
// pop sound, its collider off and its blend shape 0 sunk over ten frames.
// After the face's number of pops the toy turns over in one second; when the
// turn ends both faces are raised and only the face now in front is poppable.
// The play never ends: no level, key, event or end screen.
#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::Routine;
using platform::SceneObject;

// What tells the toy behaviours apart (a row of their member table).
struct PopItKind {
    // One ray per touch of the frame, or one per frame while pointer 0 is held.
    enum class Input { Touches, HeldPointer };
    // The bubble's own audio source, or the toy's `sound` after the log line "hit".
    enum class Sound { Bubble, Toy };
    // Pops per face; kCountedFace counts the bubbles of `Layer` at start.
    static constexpr int kCountedFace = -1;

    Input input;
    const char* bubbleTag;
    int pops;
    const char* firstFaceTag;
    const char* secondFaceTag;
    int blendStart; // the pop animation's first weight
    Sound sound;
};

class PopItToy : public platform::Component {
  public:
    // Scene settings.
    Handle<SceneObject> Layer;           // the first face
    Handle<SceneObject> Layer2;          // the second face, laid out like the first
    Handle<SceneObject> rotate;          // the object turned over ("Rotate" on two toys)
    Handle<platform::AudioSource> sound; // the toy's one pop sound, where the kind says so

    void onStart() override;
    void onFrame() override;

    // The turn's completion: raises both faces, makes the face now in front
    // poppable and locks the other; loads nothing.
    void Load_Scene();
    // The pop animation: blend shape 0 of `obj` from the kind's start weight,
    // 10 more a frame, while below 100.
    Routine WaitForBlend(Handle<SceneObject> obj);

    const PopItKind& kind() const { return kind_; }
    // Read-only views of the private state.
    const Handle<SceneObject>& lastPopped() const { return hitinfo; }
    int popCount() const { return counter; }
    int assignedCount() const { return assign_val; }
    // The pops that turn the toy: the kind's number, or the bubbles counted at start.
    int facePops() const { return kind_.pops == PopItKind::kCountedFace ? total : kind_.pops; }

  protected:
    explicit PopItToy(const PopItKind& kind) : kind_(kind) {}

  private:
    void popAt(platform::Vec3 screenPoint);
    void pop(const platform::RaycastHit& hit);
    void turnTest();
    void turnTo(platform::Vec3 euler);
    // The tag of the last popped bubble's face; empty when there is none.
    std::string lastFaceTag() const;

    const PopItKind& kind_;
    Handle<SceneObject> hitinfo;
    int counter = 0;
    int assign_val = 0;
    int total = 0;
};

} // namespace games
