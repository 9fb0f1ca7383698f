/*
 * Opens a leaf in two phases. While isSlide holds, the slider drives the blend shape directly;
 * from 40 on, ValueChangeCheck hands over to onFrame by setting autoChangeValue and clearing
 * isSlide, so later slider changes are ignored.
 */
#include "games/popping/popcorn/peal_leaf.h"

#include "platform/fields.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shell/sound_managers.h"

namespace games {

namespace {

constexpr float kSelfOpening = 40;
constexpr float kOpenStep = 10;
constexpr float kNearlyOpen = 90;
constexpr float kOpen = 100;

} // namespace

void PealLeaf::onStart() {
    mainSlider->addListener(*this, [this](float) { ValueChangeCheck(); });
    blendShapeCurrentValue = 0;
}

void PealLeaf::ValueChangeCheck() {
    if (!isSlide) return;
    float value = mainSlider->value() * 100;
    object().need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, value);
    if (!(value >= kSelfOpening)) return;
    blendShapeCurrentValue = value;
    platform::SceneObject* holder = mainSlider->object().parent();
    // The check comes before the flags change, so a slider without a grandparent leaves the leaf
    // in its sliding phase.
    if (!holder || !holder->parent()) throw platform::MissingObject("the slider has no grandparent");
    holder->parent()->setActive(false);
    autoChangeValue = true;
    isSlide = false;
    auto& sounds = shell::SoundManagerCorn::instance();
    sounds.PlaySingle(sounds.peeling);
}

void PealLeaf::onFrame() {
    if (!autoChangeValue) return;
    auto& skin = object().need<platform::SkinnedMeshRenderer>();
    blendShapeCurrentValue += kOpenStep;
    skin.setBlendShapeWeight(0, blendShapeCurrentValue);
    // A leaf released at 45 steps through 55, 65, 75 and 85 to 95, then snaps to 100 in that same
    // fifth frame.
    if (!(blendShapeCurrentValue >= kNearlyOpen)) return;
    skin.setBlendShapeWeight(0, kOpen);
    // Cleared before the message goes out, so the peel is reported once; an empty nextGO reports
    // nothing.
    autoChangeValue = false;
    if (nextGO) nextGO->sendMessage(nextMessage);
}

void PealLeaf::describe(platform::Describe<PealLeaf>& d) {
    d.field("mainSlider", &PealLeaf::mainSlider)
        .field("isSlide", &PealLeaf::isSlide)
        .field("nextGO", &PealLeaf::nextGO)
        .field("nextMessage", &PealLeaf::nextMessage)
        .op("ValueChangeCheck", &PealLeaf::ValueChangeCheck);
}

} // namespace games
