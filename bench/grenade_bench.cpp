// The grenade toy's heaviest moment: just after the release, every fragment
// falls and tumbles onto the floor and each other while the explosion's
// particles and the colour's smoke play and the camera shakes. One iteration
// is one frame of that; the scene is set up again (untimed) every two
// seconds of play.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/rigid_body.h"
#include "replayed_moment.h"

namespace {

constexpr int kFallFrames = 120;

// Loads the scene, swipes right across the pin and runs to the frame after
// the fragments are let go.
void releaseFragments(platform::Engine& engine) {
    if (!engine.loadSceneNow("Grenade")) throw std::runtime_error("the scene did not load");
    engine.step();
    platform::SceneObject* pin = engine.activeScene().findPath("Grenade/Pin");
    platform::SceneObject* piece = engine.activeScene().findPath("Grenade/Frag/0");
    if (!pin || !piece) throw std::runtime_error("no pin or fragment");
    platform::Vec3 at = platform::Camera::main()->worldToScreenPoint(pin->transform().position());
    engine.input().press({at.x, at.y});
    engine.step();
    engine.input().moveTo({at.x + 40, at.y});
    engine.step();
    engine.input().release();
    for (int frame = 0; frame < 180 && piece->need<platform::RigidBody>().isKinematic; ++frame)
        engine.step();
    if (piece->need<platform::RigidBody>().isKinematic)
        throw std::runtime_error("the fragments were not let go");
    engine.trace().clear();
}

void BM_GrenadeFragmentsFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kFallFrames, releaseFragments);
}
BENCHMARK(BM_GrenadeFragmentsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
