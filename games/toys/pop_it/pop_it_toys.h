// The ten pop-it toy behaviours, one class per toy shape. They share one body
// (PopItToy) and differ only in their row of the member table
// (pop_it_toys.cpp) and in how two of them spell or order their settings.
#pragma once

#include "games/toys/pop_it/pop_it_toy.h"

namespace games {

class FirstActivityManager : public PopItToy {
  public:
    FirstActivityManager();
    static void describe(platform::Describe<FirstActivityManager>& d);
};

class SecondActivityManager : public PopItToy {
  public:
    SecondActivityManager();
    static void describe(platform::Describe<SecondActivityManager>& d);
};

// Counts its pops per face at start: the bubbles of `Layer`.
class ThirdActivityManager : public PopItToy {
  public:
    ThirdActivityManager();
    static void describe(platform::Describe<ThirdActivityManager>& d);
};

class FourthActivityManager : public PopItToy {
  public:
    FourthActivityManager();
    static void describe(platform::Describe<FourthActivityManager>& d);
};

class AppleShapeManager : public PopItToy {
  public:
    AppleShapeManager();
    static void describe(platform::Describe<AppleShapeManager>& d);
};

class FlowerManager : public PopItToy {
  public:
    FlowerManager();
    static void describe(platform::Describe<FlowerManager>& d);
};

class FootShapeManager : public PopItToy {
  public:
    FootShapeManager();
    static void describe(platform::Describe<FootShapeManager>& d);
};

class butterflymanager : public PopItToy {
  public:
    butterflymanager();
    static void describe(platform::Describe<butterflymanager>& d);
};

class handmanager : public PopItToy {
  public:
    handmanager();
    static void describe(platform::Describe<handmanager>& d);
};

// Counts its pops per face at start, and plays the toy's one `sound` for
// every bubble.
class MickyMouseManager : public PopItToy {
  public:
    MickyMouseManager();
    static void describe(platform::Describe<MickyMouseManager>& d);
};

} // namespace games
