// The seven running-height levels: their box counts, which boxes count for
// the win, and their win tests.
#pragma once

#include "games/puzzles/box_stacking/running_height_level.h"

namespace games {

class LevelThree : public RunningHeightLevel {
  public:
    LevelThree() : RunningHeightLevel(4, 3) {}
    static void describe(platform::Describe<LevelThree>& d) { describeRunningHeight(d); }

  protected:
    bool won() const override;
};

class LevelFour : public RunningHeightLevel {
  public:
    LevelFour() : RunningHeightLevel(5, 3) {}
    static void describe(platform::Describe<LevelFour>& d) { describeRunningHeight(d); }

  protected:
    bool won() const override;
};

// Box 2 stands 0.3 above the running height and counts only while box 1 is unfolded.
class LevelFive : public RunningHeightLevel {
  public:
    LevelFive() : RunningHeightLevel(4, 3) {}
    static void describe(platform::Describe<LevelFive>& d) { describeRunningHeight(d); }

  protected:
    bool counts(int k) const override;
    float unfoldHeight(int k) const override;
    bool won() const override;
};

// Box 2 stands 0.1 above the running height.
class LevelSix : public RunningHeightLevel {
  public:
    LevelSix() : RunningHeightLevel(4, 2) {}
    static void describe(platform::Describe<LevelSix>& d) { describeRunningHeight(d); }

  protected:
    float unfoldHeight(int k) const override;
    bool won() const override;
};

class LevelSeven : public RunningHeightLevel {
  public:
    LevelSeven() : RunningHeightLevel(7, 3) {}
    static void describe(platform::Describe<LevelSeven>& d) { describeRunningHeight(d); }

  protected:
    bool won() const override;
};

// Its recorded heights are the scene's "Complete1"; box 1 is recorded at the end of its unfold.
class LevelEight : public RunningHeightLevel {
  public:
    LevelEight() : RunningHeightLevel(3, 2) {}
    static void describe(platform::Describe<LevelEight>& d) { describeRunningHeight(d, "Complete1"); }

  protected:
    bool recordsBoxOneAtEnd() const override { return true; }
    bool won() const override;
};

class LevelNine : public RunningHeightLevel {
  public:
    LevelNine() : RunningHeightLevel(4, 2) {}
    static void describe(platform::Describe<LevelNine>& d) { describeRunningHeight(d); }

  protected:
    bool won() const override;
};

} // namespace games
