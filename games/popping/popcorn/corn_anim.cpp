#include "games/popping/popcorn/corn_anim.h"

#include "platform/render/renderer.h"

namespace games {

void CornAnim::PlayMaterialAnimation(const platform::List<platform::Material*>& materials) {
    startRoutine(Flipbook(materials));
}

platform::Routine CornAnim::Flipbook(platform::List<platform::Material*> materials) {
    // Without materials a run would restart at once, without end, in one frame.
    if (materials.empty()) co_return;
    for (;;)
        for (int frame = 0; frame < materials.count(); ++frame) {
            co_await platform::seconds(platform::Random::range(0.2f, 1.0f));
            object().need<platform::MeshRenderer>().setMaterial(materials[frame]);
        }
}

void CornAnim::describe(platform::Describe<CornAnim>&) {}

} // namespace games
