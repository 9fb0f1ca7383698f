/*
 * Prepares a random pile and then counts its items off as the trigger meets them. onStart must run
 * first, because the survivors it leaves in allBase set childNumer, the target that onEnterTrigger
 * compares count with. Reaching that target sends the closing message to Receiver.
 */
#include "games/crafts/shape_colours/throw_items.h"

#include <string>

#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "shell/add_vibrations.h"

namespace games {

using platform::Random;
using platform::SceneObject;

namespace {

constexpr int kLeastDraws = 30, kMostDraws = 44;
constexpr int kKeptAtLeast = 30; // draws reach N - 31
constexpr float kGoneAfter = 5;
constexpr int kLightImpact = 5, kMediumImpact = 6;

} // namespace

void ThrowItems::onStart() {
    SceneObject& pile = allChildItems.deref();
    allBase.clear();
    for (int i = 0; i < pile.childCount(); ++i)
        allBase.push_back(pile.child(i).handle());
    int items = static_cast<int>(allBase.size());

    // The integer range leaves out its upper bound, hence the + 1 that lets 44 be drawn.
    int draws = Random::range(kLeastDraws, kMostDraws + 1);
    numberList.clear();
    for (int i = 0; i < draws; ++i)
        numberList.push_back(Random::range(0, items - kKeptAtLeast));
    platform::logLine(std::to_string(draws) + " : " + std::to_string(items) + " : " +
                      std::to_string(numberList.front()));

    // Starts at 1, so the first draw is only logged. With 60 items and 40 draws, 39 are removed
    // and 21 stay.
    for (std::size_t i = 1; i < numberList.size() && !allBase.empty(); ++i) {
        std::size_t at = static_cast<std::size_t>(numberList[i]);
        // Covers a negative draw as well as one past the end; the loop condition guarantees that a
        // last item exists.
        if (numberList[i] < 0 || at >= allBase.size()) at = allBase.size() - 1;
        if (SceneObject* item = allBase[at].get()) platform::destroy(*item);
        allBase.erase(allBase.begin() + static_cast<std::ptrdiff_t>(at));
    }

    for (auto& item : allBase) {
        float r = Random::value(), g = Random::value(), b = Random::value();
        item.deref().need<platform::MeshRenderer>().material()->color = {r, g, b, 1};
    }
    // Counts the list rather than the pile's children, so the target does not depend on when
    // destroy takes effect.
    childNumer = static_cast<int>(allBase.size());
    platform::logLine(std::to_string(childNumer));
}

void ThrowItems::onEnterTrigger(platform::Collider& other) {
    SceneObject& item = other.object();
    if (!item.compareTag("Player")) return;
    count += 1;
    // Retagging stops the same item from being counted again while it waits to be destroyed.
    item.tag = "Finish";
    auto& body = item.need<platform::RigidBody>();
    // The body has to leave kinematic mode before the impulse, since forces do not move a
    // kinematic body.
    body.isKinematic = false;
    item.need<platform::SphereCollider>().setEnabled(false);
    // Whole numbers with the upper bound left out: sideways -6 to 5, upwards 6 to 15, so the push
    // always has a positive y part.
    float a = static_cast<float>(Random::range(-6, 6));
    float b = static_cast<float>(Random::range(6, 16));
    float c = static_cast<float>(Random::range(-6, 6));
    body.addRelativeForce({a, b, c}, platform::ForceMode::Impulse);

    // With 21 items left by onStart, hits 1 to 20 end in this branch and hit 21 goes on to the
    // message.
    if (count < childNumer) {
        platform::destroy(item, kGoneAfter);
        shell::AddVibrations::VibrateHaptic(kLightImpact);
        if (platform::AudioSource* source = HitSource.get()) source->playOneShot(Hitclip);
        return;
    }
    shell::AddVibrations::VibrateHaptic(kMediumImpact);
    platform::destroy(item, kGoneAfter);
    if (SceneObject* receiver = Receiver.get()) receiver->sendMessage(methodName);
}

void ThrowItems::SetOldPos(platform::Vec3 pos) {
    transform().setLocalPosition(pos);
}

void ThrowItems::describe(platform::Describe<ThrowItems>& d) {
    d.field("allChildItems", &ThrowItems::allChildItems)
        .field("Receiver", &ThrowItems::Receiver)
        .field("methodName", &ThrowItems::methodName)
        .field("Hitclip", &ThrowItems::Hitclip)
        .field("HitSource", &ThrowItems::HitSource);
}

} // namespace games
