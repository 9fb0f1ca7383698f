// An automatic placer: lays the sticks of `level` by itself, one every 0.1 s
// from its start, with `match` gliding over each place. No code refers to it.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MatchMove : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> level;
    platform::Handle<platform::SceneObject> match;

    void onCreate() override;
    void onStart() override;

    // Started by name; each run lays one stick and starts the next.
    platform::Routine PathMov();

    int laid() const { return childnum; }

    static void describe(platform::Describe<MatchMove>& d);

  private:
    int childcount = 0;
    int childnum = 0;
};

} // namespace games
