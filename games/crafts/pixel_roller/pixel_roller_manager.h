// The pixel-animal roller's controller. The stored "animalIndex" picks the
// animal (one child of `animals`, the rest stay off); holding the finger
// builds it cube by cube (CreateAnimal), the roller then flattens it
// (CubePlaner), the built animal lifts and is swapped for its breakable copy
// (the same child of `breakAnimals`), and three Break taps free its three
// piece groups, a camera shake each. 0.5 s after the third the level is won.
//
// Keys: "animalIndex" (the animal, taken modulo the animals; Next writes the
// index shown + 1) and "levelAnimalIndex" (the level number minus 1; Next
// writes the number shown). Nothing is written before Next.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace games {

class PixelRollerManager : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> roller;
    platform::Handle<platform::SceneObject> animals;
    platform::Handle<platform::SceneObject> breakAnimals;
    platform::Handle<platform::SceneObject> hintTapAndHold;
    platform::Handle<platform::SceneObject> hintTapToBreak;
    platform::Handle<platform::SceneObject> btnBreak;
    platform::Handle<platform::TextLabel> txtLevel;

    // The controller of the scene, on the object named "PixelRollerManager".
    static PixelRollerManager& find();

    void onStart() override;

    void ShowHint();
    void HideHint();
    // The last cube has risen: the hint goes and the roller comes.
    void OnCompltedCreateAnimal();
    // All but one cube are flat: the animal lifts, and 0.5 s later its
    // breakable copy and the Break button stand in its place.
    void OnCompleteRollingShowEndingPanel();
    // Bound to the Break button: frees the next piece group.
    void OnClickBtnBreak();
    // Bound to the end screen's Next: the next animal and level number.
    void OnClickBtnNext();

    int animal() const { return animalIndex; }
    int breaks() const { return breakIndex; }
    int level() const { return levelIndex; }

    static void describe(platform::Describe<PixelRollerManager>& d);

  private:
    platform::Routine showBreakable();
    platform::Routine showEndScreen();
    void freeGroup(platform::SceneObject& group);

    int animalIndex = 0;
    int breakIndex = 0;
    int levelIndex = 0;
};

} // namespace games
