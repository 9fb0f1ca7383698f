/*
 * Both triggers pass the entering collider through the same filter, destroy the piece and lower
 * the controller's `count`, which its frame method watches for the win. The juicer also advances
 * the controller's juice height and grows the water object to match.
 */
#include "games/breaking/fruit_juice/catch_triggers.h"

#include <cmath>

#include "games/breaking/fruit_juice/cutting.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider_2d.h"
#include "platform/standins/haptics_library.h"
#include "platform/tween/tween.h"

namespace games {

namespace {

constexpr float kUncutHeight = 0.05f;
constexpr float kFullHeight = 0.055f;
constexpr platform::Vec3 kJuiceScale{0.095f, 0, 0.09f};
constexpr float kJuiceRise = 1;

// The piece that entered, when it is one still in play.
platform::SceneObject* pieceIn(platform::Collider2D& other) {
    platform::SceneObject& o = other.object();
    // destroy marks the piece, and this test turns a marked piece away; without it a second
    // contact would lower `count` again.
    return o.compareTag("sp") && !o.destroyRequested() ? &o : nullptr;
}

} // namespace

// `b` is the controller's own field, so each catch builds on the last. After two splits `chk` is
// 0.025, and from 0 the first two pieces give 0.025 and 0.05.
float PartsDestroye::juiceHeight(float& b, float chk) {
    // Adding an infinite share would leave `b` infinite for the rest of the play.
    if (std::isinf(chk)) return kUncutHeight;
    if (b < kFullHeight) {
        b += chk;
        return b;
    }
    return kFullHeight;
}

void PartsDestroye::onEnterTrigger2D(platform::Collider2D& other) {
    platform::SceneObject* piece = pieceIn(other);
    if (!piece) return;
    auto& pour = liquid->need<platform::AudioSource>();
    // Pieces landing close together share one pouring sound instead of restarting it.
    if (!pour.isPlaying()) pour.play();
    platform::destroy(*piece);
    platform::HapticsLibrary::get().playPreset(platform::HapticType::Success);
    parti->play();
    splash->play();
    Cutting& game = level->need<Cutting>();
    game.count -= 1;
    float h = juiceHeight(game.b, game.chk);
    platform::scaleTo(*water, {kJuiceScale.x, h, kJuiceScale.z}, kJuiceRise);
}

void PartsDestroye::describe(platform::Describe<PartsDestroye>& d) {
    d.field("parti", &PartsDestroye::parti)
        .field("splash", &PartsDestroye::splash)
        .field("water", &PartsDestroye::water)
        .field("liquid", &PartsDestroye::liquid)
        .field("level", &PartsDestroye::level);
}

void DropObjects::onEnterTrigger2D(platform::Collider2D& other) {
    platform::SceneObject* piece = pieceIn(other);
    if (!piece) return;
    platform::destroy(*piece);
    level->need<Cutting>().count -= 1;
    platform::logLine("Drop Work");
}

void DropObjects::describe(platform::Describe<DropObjects>& d) {
    d.field("level", &DropObjects::level);
}

} // namespace games
