// The slot-table levels: each unfolded box goes to the height that the
// scene's table `MovePos` holds for the number of boxes already unfolded, and
// a folded box goes back to 0.3.
#pragma once

#include "games/puzzles/box_stacking/box_level.h"

namespace games {

class SlotTableLevel : public BoxLevel {
  public:
    int boxCount() const override { return boxes_; }
    platform::List<float> MovePos;
    // Unfold steps finished minus fold steps finished: the next box's slot.
    int Move = 0;

  protected:
    explicit SlotTableLevel(int boxes) : boxes_(boxes) {}

    platform::Routine step(int k) override;
    // LevelTwo vibrates at each tap; LevelOne at the end of each step.
    virtual bool vibratesAtTap() const { return false; }

    template <class T> static void describeSlotTable(platform::Describe<T>& d) {
        describeLevel(d);
        d.field("MovePos", &T::MovePos);
    }

  private:
    int boxes_;
};

class LevelOne : public SlotTableLevel {
  public:
    LevelOne() : SlotTableLevel(3) {}
    static void describe(platform::Describe<LevelOne>& d) { describeSlotTable(d); }

  protected:
    bool won() const override;
};

class LevelTwo : public SlotTableLevel {
  public:
    LevelTwo() : SlotTableLevel(2) {}
    static void describe(platform::Describe<LevelTwo>& d) { describeSlotTable(d); }

  protected:
    bool won() const override;
    bool vibratesAtTap() const override { return true; }
};

} // namespace games
