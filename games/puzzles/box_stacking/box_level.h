// What every box-stacking level shares: its boxes (children of `Level`, box k
// being child k-1), their collapsed colliders recorded at creation, the
// eleven-frame fold and unfold animation, the tap routine that the boxes'
// buttons start with the message "TapOnObject", and the win test run every
// frame. Each kind of level says how a box's step goes and when it is won.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/registry.h"

namespace games {

class BoxLevel : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> Level;
    // The height recorded per box (slot k-1 for box k), which the win test reads.
    platform::List<float> Complete;

    void onCreate() override;
    // The win test: while it holds, every box's collider goes off and the win is raised.
    void onFrame() override;

    // One tap on box `Num` ("1" to the level's box count); anything else does
    // nothing, and so does a tap on a box whose own step still runs.
    platform::Routine TapOnObject(std::string Num);

    // The number of boxes the level owns.
    virtual int boxCount() const = 0;
    // Box k's step (a fold or an unfold) runs.
    bool stepRuns(int k) const;
    platform::Vec3 collapsedSize(int k) const { return sizes_[k - 1]; }
    platform::Vec3 collapsedCentre(int k) const { return centres_[k - 1]; }

  protected:
    virtual bool won() const = 0;
    virtual platform::Routine step(int k) = 0;

    platform::SceneObject& box(int k) const { return Level->child(k - 1); }
    // Blend-shape weight 0 of box k: 100 is collapsed, 0 unfolded.
    float weight(int k) const;
    // Eleven weights from `from` to `to` in steps of ten, one a frame.
    platform::Routine animateWeight(int k, float from, float to);
    // The start of an unfold: the button off, the collider gone, the box lifted to `height`.
    void liftBox(int k, float height);
    // The end of an unfold: the button on, a new collider fitted to the unfolded box.
    void settleUnfolded(int k);
    // The end of a fold: the recorded collapsed collider back, the box at `height`.
    void settleCollapsed(int k, float height);
    static void vibrate();

    // Registers the fields and the tap routine under the member's names.
    template <class T>
    static void describeLevel(platform::Describe<T>& d, const char* completeName = "Complete") {
        d.field("Level", &T::Level)
            .field(completeName, &T::Complete)
            .routine("TapOnObject", static_cast<platform::Routine (T::*)(std::string)>(&T::TapOnObject));
    }

  private:
    class StepMark;
    platform::List<platform::Vec3> sizes_;
    platform::List<platform::Vec3> centres_;
    std::vector<bool> stepRuns_;
};

} // namespace games
