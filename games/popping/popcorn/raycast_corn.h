// The kernel picker of the popping phase: while the pointer is held, the
// kernel under it pops (renderer and box collider off), the count of kernels
// left goes down, and 0.1 s later the variant's effect shows where the ray
// hit it, with a sound. At most one kernel pops a frame.
#pragma once

#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::RaycastHit;
using platform::SceneObject;

class RaycastCorn : public platform::Component {
  public:
    List<Handle<SceneObject>> popCorn;
    Handle<SceneObject> pinkWaterDrop;
    Handle<SceneObject> waterSplash;
    List<Handle<SceneObject>> AirCorn;
    List<Handle<SceneObject>> blastCorn;
    List<Handle<SceneObject>> bulbMatel1Corn;
    List<Handle<SceneObject>> bulbMatel2Corn;
    List<Handle<SceneObject>> bulbMatel3Corn;
    List<Handle<SceneObject>> bulbMatel4Corn;

    void onFrame() override;

    static void describe(platform::Describe<RaycastCorn>& d);

  private:
    // A metal kernel's effect index and effect array; both null for another name.
    struct MetalKind {
        int* index = nullptr;
        List<Handle<SceneObject>>* effects = nullptr;
    };
    MetalKind metalKind(const std::string& name);
    void HitMetal1(SceneObject& objectHit, const RaycastHit& hit, int& index,
                   List<Handle<SceneObject>>& metalGO);
    void CheckCompleted();

    // The delayed steps, 0.1 s after each pop.
    void later(SceneObject& objectHit, const RaycastHit& hit,
               void (RaycastCorn::*step)(SceneObject&, const RaycastHit&));
    void PinkStep(SceneObject& kernel, const RaycastHit& hit);
    void GreenStep(SceneObject& kernel, const RaycastHit& hit);
    void RedStep(SceneObject& kernel, const RaycastHit& hit);
    void LightYellowStep(SceneObject& kernel, const RaycastHit& hit);
    // The red and metal effect: the array's two effects in turn.
    void AlternatingStep(SceneObject& kernel, const RaycastHit& hit, int& index,
                         List<Handle<SceneObject>>& effects);

    // The main camera, looked up again only when it is gone or off.
    Handle<platform::Camera> camera_;
    int blastCornIndex = 0;
    int bulbMatel1CornIndex = 0;
    int bulbMatel2CornIndex = 0;
    int bulbMatel3CornIndex = 0;
    int bulbMatel4CornIndex = 0;
};

} // namespace games
