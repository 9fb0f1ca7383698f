// The press-balls toy: a board with a green and an orange squishy ball on
// each face. The scene binds the pointer down and up of each ball's control
// to Balls (0 and 1 green, 2 and 3 orange). Holding a ball pushes it in, a
// step of 6 every 0.01 s from 5 up to 101; letting go at 60 or less springs
// it back, at 61 or more leaves it in with a pop. Once both balls are left
// in, the board turns over in 1.5 s and the balls of the face coming up are
// out again; the next pair turns it back.
//
// Both balls share the last pressed weight and the held flag, so with two
// fingers the first lift ends both presses and each lift judges whichever
// ball wrote last.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class PressBalls : public platform::Component {
  public:
    Handle<SceneObject> greenBall1;
    Handle<SceneObject> orangeBall1;
    Handle<SceneObject> greenBall2;
    Handle<SceneObject> orangeBall2;
    Handle<SceneObject> board;
    Handle<platform::AudioSource> audio;
    Handle<platform::AudioSource> audio2;
    List<platform::AudioClip*> clipsSource; // press, spring back, board turn, pop

    void onStart() override;

    // Bound to the balls' controls: 0 green down, 1 green up, 2 orange down, 3 orange up.
    void Balls(int ballVal);

    Routine PressGreenBall1();
    Routine UnPressGreenBall1();
    Routine PressOrangeBall1();
    Routine UnPressOrangeBall1();
    Routine BoardRotateClockWise();
    Routine BoardRotateAntiClockWise();

    // Read-only views of the private state.
    int pressed() const { return pressVal; }
    bool held() const { return stoped; }
    bool greenLeftIn() const { return checkUnPressGreenBall1IsCalled; }
    bool orangeLeftIn() const { return checkUnPressOrangeBall1IsCalled; }
    bool turnedOver() const { return RotationCheck; }

    static void describe(platform::Describe<PressBalls>& d);

  private:
    Routine press(Handle<SceneObject> PressBalls::*first, Handle<SceneObject> PressBalls::*second);
    Routine springBack(Handle<SceneObject> PressBalls::*first, Handle<SceneObject> PressBalls::*second);
    Routine turn(bool turnedOver, platform::Vec3 to, Handle<SceneObject> PressBalls::*green,
                 Handle<SceneObject> PressBalls::*orange);
    void release(bool& leftIn, const char* springBackRoutine);
    void play(int clip);
    void weigh(const Handle<SceneObject>& ball, int weight) const;

    platform::Vec3 rotateClockWise{0, 0, 180};
    platform::Vec3 rotateAntiClockWise{0, 0, 0};
    int pressVal = 0;
    float wait = 0.01f;
    bool checkUnPressGreenBall1IsCalled = false;
    bool checkUnPressOrangeBall1IsCalled = false;
    bool RotationCheck = false;
    bool stoped = true;
};

} // namespace games
