/*
 * Carries a tap from a box's button to that box's fold or unfold and watches for the win.
 * TapOnObject checks the number, marks the box as busy and awaits the derived level's step, which
 * can build on the weight, lift and settle helpers. Box numbers start at 1 and the lists at 0,
 * hence the k - 1 throughout.
 */
#include "games/puzzles/box_stacking/box_level.h"

#include <charconv>

#include "games/puzzles/box_stacking/sprite_message_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shell/event_manager.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Routine;

namespace {

// The box number a tap names: a whole decimal number, nothing else.
std::optional<int> parseBox(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // "2a" stops before the end and is refused, as are " 2" and "+2", since from_chars skips
    // neither spaces nor a plus sign. "-1" does parse and falls to the range test in TapOnObject.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

} // namespace

// Marks box k's step as running for as long as the tap routine lives, also
// when a step stops on an error.
class BoxLevel::StepMark {
  public:
    StepMark(BoxLevel& level, int k) : level_(level.handleAs<BoxLevel>()), k_(k) { set(level, true); }
    ~StepMark() {
        // The level may be gone before the routine is, so the mark goes through a handle and does
        // nothing then.
        if (BoxLevel* level = level_.get()) set(*level, false);
    }
    // A copy would clear the mark when it died, while the step still ran.
    StepMark(const StepMark&) = delete;
    StepMark& operator=(const StepMark&) = delete;

  private:
    void set(BoxLevel& level, bool on) const {
        auto slot = static_cast<std::size_t>(k_ - 1);
        // Grows on demand: a first tap on box 3 makes three slots.
        if (level.stepRuns_.size() <= slot) level.stepRuns_.resize(slot + 1, false);
        level.stepRuns_[slot] = on;
    }
    platform::Handle<BoxLevel> level_;
    int k_;
};

void BoxLevel::onCreate() {
    sizes_.clear();
    centres_.clear();
    for (int k = 1; k <= boxCount(); ++k) {
        // Recorded before any step can replace a collider; settleCollapsed puts these values back.
        // Every box must have its collider by now.
        auto& collider = box(k).need<platform::BoxCollider>();
        sizes_.push_back(collider.size);
        centres_.push_back(collider.center);
    }
}

void BoxLevel::onFrame() {
    if (!won()) return;
    // A box that is unfolding has no collider between its old one's end and
    // its new one's start: there is nothing of it to switch off.
    for (int k = 1; k <= boxCount(); ++k)
        if (auto* collider = box(k).get<platform::BoxCollider>()) collider->setEnabled(false);
    // Raised again in each frame while won() holds, so listeners must bear repeats.
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

bool BoxLevel::stepRuns(int k) const {
    auto slot = static_cast<std::size_t>(k - 1);
    // A slot past the end belongs to a box not tapped so far. For k = 0 the slot wraps to a huge
    // number, but the first test stops before it is used.
    return k >= 1 && slot < stepRuns_.size() && stepRuns_[slot];
}

Routine BoxLevel::TapOnObject(std::string Num) {
    std::optional<int> k = parseBox(Num);
    if (!k || *k < 1 || *k > boxCount() || stepRuns(*k)) co_return;
    // Set before the first wait, so a second tap on this box returns above; other boxes can still
    // run their own steps.
    StepMark mark(*this, *k);
    co_await step(*k);
}

float BoxLevel::weight(int k) const {
    return box(k).need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
}

Routine BoxLevel::animateWeight(int k, float from, float to) {
    float stride = (to - from) / 10;
    // Both ends are included: from 100 to 0 the stride is -10 and the weights run 100, 90, down to
    // 0.
    for (int i = 0; i <= 10; ++i) {
        box(k).need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, from + stride *
                                                                                       static_cast<float>(i));
        co_await platform::seconds(0.0001f);
    }
}

void BoxLevel::liftBox(int k, float height) {
    platform::SceneObject& b = box(k);
    b.need<SpriteMessageButton>().setEnabled(false);
    // From here until settleUnfolded the box has no collider, so code running in between must use
    // get, not need.
    platform::destroy(b.need<platform::BoxCollider>());
    platform::Vec3 at = b.transform().localPosition();
    b.transform().setLocalPosition({at.x, height, at.z});
}

void BoxLevel::settleUnfolded(int k) {
    platform::SceneObject& b = box(k);
    b.need<SpriteMessageButton>().setEnabled(true);
    b.add<platform::BoxCollider>();
}

void BoxLevel::settleCollapsed(int k, float height) {
    platform::SceneObject& b = box(k);
    // Reuses the collider that is there, so a fold must not start before an unfold has settled.
    auto& collider = b.need<platform::BoxCollider>();
    collider.size = collapsedSize(k);
    collider.center = collapsedCentre(k);
    platform::Vec3 at = b.transform().localPosition();
    b.transform().setLocalPosition({at.x, height, at.z});
}

void BoxLevel::vibrate() {
    shell::VibrationManager::Instance().SoftVibration();
}

} // namespace games
