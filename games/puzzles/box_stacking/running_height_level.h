// The running-height levels: each unfolded box goes to the running height
// `MovCheck`, which grows by 0.2 at the end of each unfold and falls by 0.2 at
// the end of each fold; `Count` counts the unfolded boxes that the level's win
// needs; `tap` keeps the steps of boxes 1 to 3 apart.
#pragma once

#include "games/puzzles/box_stacking/box_level.h"

namespace games {

class RunningHeightLevel : public BoxLevel {
  public:
    // The local height of the next unfolded box.
    float MovCheck = 0;
    int Count = 0;
    // A step of box 1, 2 or 3 runs (cleared by the end of any step).
    bool tap = false;

    int boxCount() const override { return boxes_; }
    void onStart() override;
    // The end steps of an unfold and of a fold.
    void MovPlus();
    void Movminus();

  protected:
    // A level of `boxes` boxes whose boxes from `firstCounted` on count for the win.
    RunningHeightLevel(int boxes, int firstCounted) : boxes_(boxes), firstCounted_(firstCounted) {}

    platform::Routine step(int k) override;
    // Whether box k's unfolded state counts for the win, judged at the end of its step.
    virtual bool counts(int k) const { return k >= firstCounted_; }
    // The local height given to unfolding box k.
    virtual float unfoldHeight(int k) const { return MovCheck; }
    // LevelEight records box 1 at the end of its unfold, the others at its start.
    virtual bool recordsBoxOneAtEnd() const { return false; }

    // The recorded heights of boxes 1 and 2.
    float firstHeight() const { return Complete[0]; }
    float secondHeight() const { return Complete[1]; }

    template <class T>
    static void describeRunningHeight(platform::Describe<T>& d, const char* completeName = "Complete") {
        describeLevel(d, completeName);
        d.op("MovPlus", static_cast<void (T::*)()>(&T::MovPlus))
            .op("Movminus", static_cast<void (T::*)()>(&T::Movminus));
    }

  private:
    platform::Routine unfold(int k);
    platform::Routine fold(int k);
    // The busy flag of boxes 1 to 3: false when the step must end at once.
    bool claimTap(int k);

    int boxes_;
    int firstCounted_;
};

} // namespace games
