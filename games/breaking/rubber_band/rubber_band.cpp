/*
 * Runs one round of the game from choosing the layout to the end screen. onCreate picks the layout
 * and counts its bands, AttachWithCutter raises RuberCuting with each cut, and onFrame hands over
 * to followUp when the two counts meet. From there the surprise's own component takes over, or
 * EndFun wins at once for the bulb. Bomb and balloon routines are started by the cutter and run
 * beside that count. The stored keys carry progress across the scene reload in NextButton.
 */
#include "games/breaking/rubber_band/rubber_band.h"

#include <string>

#include "games/breaking/rubber_band/break_able_objects.h"
#include "games/breaking/rubber_band/for_masking.h"
#include "games/breaking/rubber_band/parts_breaking.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::BoxCollider;
using platform::MeshRenderer;
using platform::ParticleSystem;
using platform::Store;

namespace {

constexpr float kBaloonShrink = 0.1f;
constexpr float kBaloonGap = 1.5f;
constexpr float kLostDelay = 2;
constexpr float kWinDelay = 2;

// One balloon hit: the scale it shrinks to (none on the last), whether the
// water particles play (else the balls), and whether it bursts.
struct BaloonHit {
    float scale;
    bool water;
    bool burst;
};
// The row index is the hit number from 0, so the rows stand in the order of the hits, and
// kBaloonHitCount has to match their number.
constexpr BaloonHit kBaloonHits[] = {
    {0.035f, true, false}, {0.025f, false, false}, {0.015f, true, false}, {0, false, true}};
constexpr int kBaloonHitCount = 4;

void show(const Handle<SceneObject>& object, bool on) {
    object->setActive(on);
}

} // namespace

void RubberBand::onCreate() {
    // The same index picks the layout, the surprise and the stand, so the three lists must run in
    // the same order and be equally long.
    MainNum = shell::pickFromKey("MoveNext", RuberObjects.count(), "RuberObjects");
    BgMatNum = platform::Random::range(0, BG.count());
    for (auto& layout : RuberObjects)
        layout->setActive(false);
    for (auto& surprise : SurpriseObjects)
        surprise->setActive(false);
    // Bands are the children of the layout's groups, not the groups themselves: three groups of
    // four make 12.
    for (auto& group : RuberObjects[MainNum]->children())
        RuberCounts += group->childCount();
    show(RuberObjects[MainNum], true);
    show(SurpriseObjects[MainNum], true);
    // Wall and floor take the same random material, so they match.
    Wall->need<MeshRenderer>().setMaterial(BG[BgMatNum]);
    Floor->need<MeshRenderer>().setMaterial(BG[BgMatNum]);
    for (auto& stand : Boxes)
        stand->setActive(false);
    show(Boxes[MainNum], true);
    layoutShown = true;
}

void RubberBand::onStart() {
    // A first run, or any stored value below 1, shows as level 1.
    if (Store::getInt("RubberLevel") <= 0) Store::setInt("RubberLevel", 1);
}

void RubberBand::onFrame() {
    LevelText->need<platform::TextLabel>().text = "Level:" + std::to_string(Store::getInt("RubberLevel"));
    // With 12 bands the 12th cut makes 12 < 12 false and the follow-up runs. It sets RuberCuting
    // back to 0, and 0 < 12 holds the next frames back here.
    if (!layoutShown || RuberCuting < RuberCounts) return;
    followUp(*SurpriseObjects[MainNum]);
}

// The surprise takes over once its bands are gone; resetting the count makes
// this run once.
void RubberBand::followUp(SceneObject& surprise) {
    if (surprise.compareTag("Model")) {
        RuberCuting = 0;
        show(cutter, false);
        // The model's own box takes the taps, and its pieces get theirs so that they can collide
        // as they fall. BreakAbleObjects raises the end screen itself, so EndFun is not started
        // here.
        surprise.need<BoxCollider>().setEnabled(true);
        surprise.need<BreakAbleObjects>().setEnabled(true);
        for (auto& part : surprise.children())
            for (auto& piece : part->children())
                piece->need<BoxCollider>().setEnabled(true);
    } else if (surprise.compareTag("Paint")) {
        RuberCuting = 0;
        show(cutter, false);
        show(Tool, true);
        // The win now waits for a Done button, as it does for the screen surprise below.
        surprise.need<ForMasking>().setEnabled(true);
    } else if (surprise.compareTag("ScreenBreak")) {
        RuberCuting = 0;
        show(cutter, false);
        surprise.need<PartsBreaking>().setEnabled(true);
    } else if (surprise.compareTag("BulbMainObj")) {
        RuberCuting = 0;
        show(cutter, false);
        // The bulb has no further step for the player, so the win starts straight after the last
        // band.
        startRoutine("EndFun");
    }
}

void RubberBand::DoneButton() {
    for (auto& dust : DustLayers)
        dust->setActive(false);
    show(DoneBt, false);
    show(cutter, false);
    startRoutine("EndFun");
}

void RubberBand::DoneMove() {
    show(DoneBt1, false);
    show(cutter, false);
    startRoutine("EndFun");
}

void RubberBand::NextButton() {
    // Both keys are raised before the load because the new scene's onCreate picks its layout from
    // "MoveNext" and its label reads "RubberLevel".
    shell::raiseKey("MoveNext");
    shell::raiseKey("RubberLevel");
    platform::loadScene("Rubberband");
}

Routine RubberBand::ForBombBlast() {
    show(bomb1, false);
    show(bomb2, false);
    smk1->play();
    smk2->play();
    fire1->play();
    fire2->play();
    // The cutter goes before the wait, so nothing more can be cut during the 2 s until the lost
    // screen.
    show(cutter, false);
    co_await platform::seconds(kLostDelay);
    shell::EventManager::TriggerEvent("ShowLostScreen");
}

Routine RubberBand::ForBaloons() {
    // The hit box is off until the wait below ends, so one stroke through the balloon does not
    // count as several hits.
    boxforBaloon->need<BoxCollider>().setEnabled(false);
    int hit = BaloonLevel;
    BaloonLevel += 1;
    if (hit < kBaloonHitCount) {
        // Hits 0, 1 and 2 shrink the balloon to 0.035, 0.025 and 0.015 with water, balls and
        // water. Hit 3 hides it, plays the balls and starts the win. Later hits skip the block and
        // only wait. BaloonColours needs an entry for each of the four.
        const BaloonHit& row = kBaloonHits[hit];
        MeshRenderer& skin = Baloon->need<MeshRenderer>();
        if (row.burst) {
            skin.setEnabled(false);
            Baloon->setActive(false);
        } else {
            platform::scaleTo(*Baloon, row.scale, kBaloonShrink);
        }
        ParticleSystem& burst = row.water ? *WaterParticle : *BallsParticle;
        burst.transform().setPosition(baloonpos->transform().position());
        burst.play();
        skin.setMaterial(BaloonColours[hit]);
        if (row.burst) {
            show(cutter, false);
            startRoutine("EndFun");
        }
    }
    co_await platform::seconds(kBaloonGap);
    Baloon->need<platform::MeshCollider>().setEnabled(true);
    boxforBaloon->need<BoxCollider>().setEnabled(true);
}

Routine RubberBand::EndFun() {
    Parti->need<ParticleSystem>().play();
    // The pause leaves the particles 2 s on screen before the end screen is raised.
    co_await platform::seconds(kWinDelay);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void RubberBand::describe(platform::Describe<RubberBand>& d) {
    d.field("check", &RubberBand::check)
        .field("cutter", &RubberBand::cutter)
        .field("Tool", &RubberBand::Tool)
        .field("DoneBt", &RubberBand::DoneBt)
        .field("DoneBt1", &RubberBand::DoneBt1)
        .field("Parti", &RubberBand::Parti)
        .field("Wall", &RubberBand::Wall)
        .field("Floor", &RubberBand::Floor)
        .field("LevelText", &RubberBand::LevelText)
        .field("cutcube1", &RubberBand::cutcube1)
        .field("cutcube2", &RubberBand::cutcube2)
        .field("bomb1", &RubberBand::bomb1)
        .field("bomb2", &RubberBand::bomb2)
        .field("Baloon", &RubberBand::Baloon)
        .field("baloonpos", &RubberBand::baloonpos)
        .field("boxforBaloon", &RubberBand::boxforBaloon)
        .field("RuberObjects", &RubberBand::RuberObjects)
        .field("SurpriseObjects", &RubberBand::SurpriseObjects)
        .field("DustLayers", &RubberBand::DustLayers)
        .field("Boxes", &RubberBand::Boxes)
        .field("BG", &RubberBand::BG)
        .field("BaloonColours", &RubberBand::BaloonColours)
        .field("smk1", &RubberBand::smk1)
        .field("smk2", &RubberBand::smk2)
        .field("fire1", &RubberBand::fire1)
        .field("fire2", &RubberBand::fire2)
        .field("WaterParticle", &RubberBand::WaterParticle)
        .field("BallsParticle", &RubberBand::BallsParticle)
        .field("MainNum", &RubberBand::MainNum)
        .field("BgMatNum", &RubberBand::BgMatNum)
        .field("RuberCounts", &RubberBand::RuberCounts)
        .field("RuberCuting", &RubberBand::RuberCuting);
    d.op("DoneButton", &RubberBand::DoneButton)
        .op("DoneMove", &RubberBand::DoneMove)
        .op("NextButton", &RubberBand::NextButton);
    // startRoutine finds routines by these strings, here and from AttachWithCutter, so a name
    // changed in one place has to change in the others.
    d.routine("ForBombBlast", &RubberBand::ForBombBlast)
        .routine("ForBaloons", &RubberBand::ForBaloons)
        .routine("EndFun", &RubberBand::EndFun);
}

} // namespace games
