/*
 * Sorts what enters the trigger by its tag and writes the outcome into the SortSpot found on
 * Level. That component reads count and End in its own frame step and ends the play from them, so
 * nothing here shows a panel. Objects with other tags pass untouched.
 */
#include "games/popping/red_chilli/final_position_check.h"

#include "games/popping/red_chilli/sort_spot.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/standins/haptics_library.h"

namespace games {

namespace {

constexpr float kArrivalGain = 0.02f;
constexpr float kDroppedLife = 5;

// Off the belt: no parent, falling under gravity.
void drop(SceneObject& item) {
    // Without a parent the item no longer moves with the belt, and a non-kinematic body lets
    // gravity act on it.
    item.setParent(nullptr);
    auto& body = item.need<platform::RigidBody>();
    body.useGravity = true;
    body.isKinematic = false;
}

} // namespace

void FinalPositionCheck::onEnterTrigger(platform::Collider& other) {
    SceneObject& item = other.object();
    if (item.compareTag("obj")) {
        auto& source = sound->need<platform::AudioSource>();
        // Items that arrive close together share the sound already playing instead of restarting
        // it.
        if (!source.isPlaying()) source.play();
        drop(item);
        SortSpot& game = Level->need<SortSpot>();
        // Adds to the share SortSpot::onStart put there: from 0.02, ten good items make 0.22.
        game.Fillamount += kArrivalGain;
        game.totalcount += 1;
        platform::destroy(item, kDroppedLife);
    } else if (item.compareTag("enemy")) {
        platform::HapticsLibrary::get().playPreset(platform::HapticType::Success);
        SortSpot& game = Level->need<SortSpot>();
        // With no heart left (a spoiled item arriving after the last one went)
        // there is none to hide, and the count stays at 0.
        bool heartLeft = game.count >= 1;
        // Hidden before the count goes down, since the last heart left is at count - 1: with 5
        // left, hearts[4] goes.
        if (heartLeft) hearts[game.count - 1]->setActive(false);
        drop(item);
        if (heartLeft) game.count -= 1;
        platform::destroy(item, kDroppedLife);
    } else if (item.compareTag("end")) {
        SortSpot& game = Level->need<SortSpot>();
        game.Fillamount += kArrivalGain;
        game.End = true;
        drop(item);
        platform::destroy(item, kDroppedLife);
    }
}

void FinalPositionCheck::describe(platform::Describe<FinalPositionCheck>& d) {
    d.field("Level", &FinalPositionCheck::Level)
        .field("sound", &FinalPositionCheck::sound)
        .field("hearts", &FinalPositionCheck::hearts);
}

} // namespace games
