// The saw blade of the chainsaw slicing game: its trigger meets the slices.
// An ordinary slice (tag "Respawn") is cut: the score goes up, its halves fly
// apart and a new slice joins the bottom of the stack. A forbidden slice
// (named "Not", tag "Slice") stops the saw, which drops out of the scene; the
// finish (named "Finish") wins. Either end saves "Score" and hands over to
// the controller after a delay, through a delayed call of Win or SceneReload.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::SceneObject;

class SlicingSceneHandler;

class Knife : public platform::Component {
  public:
    Handle<platform::AudioSource> chainSawSfx;
    Handle<platform::AudioSource> chainSawEnd;
    Handle<platform::ParticleSystem> cuttingFx;
    Handle<SceneObject> Coin; // the score icon, pulsed on every cut
    Handle<platform::TextLabel> score;
    // The cut-halves effect of each kind.
    Handle<SceneObject> pancake;
    Handle<SceneObject> coin;
    Handle<SceneObject> kiwi;

    void onStart() override;
    void onFrame() override;
    void onEnterTrigger(platform::Collider& other) override;

    // Reached by delayed calls only: save "Score", then the controller's end.
    void Win();
    void SceneReload();

    // Read-only views of the private state.
    int cuts() const { return counter; }
    int runningScore() const { return scoreCounter; }

    static void describe(platform::Describe<Knife>& d);

  private:
    SlicingSceneHandler& controller() const;
    void cut(SceneObject& slice);
    void stopSaw(SceneObject& slice);
    void playCutEffect(const SceneObject& slice);

    Handle<SlicingSceneHandler> h;
    int counter = 0;
    int scoreCounter = 0;
};

} // namespace games
