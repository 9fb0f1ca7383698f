/*
 * Runs the lip art level as a sequence of stages, where countClick decides which stage a Done
 * click closes. onCreate picks the content index, onStart shows a repair variant, and onFrame
 * plays the held tool's effects and watches the hit count. The lipstick and spray set-ups each
 * start a timer that brings Done back, while the last one starts the timer that announces the win.
 */
#include "games/crafts/lip_art/face_2_lip.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/paintable_model.h"
#include "platform/render/paintable_texture.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Input;
using platform::Store;

// Static, so the repair tool's trigger can count without a reference to the controller. It
// therefore outlives a scene reload, and onStart has to set it back to 0.
int face2Lip::countHit = 0;

namespace {

constexpr const char* kLevelKey = "LipArtLevels";
constexpr const char* kVariantKey = "damageVal";
constexpr float kGlossSeconds = 10;
constexpr float kStageSeconds = 7;
constexpr float kWinSeconds = 3;
constexpr platform::Vec3 kFacePlace{-0.34f, -3.33f, 0.48f};

platform::AudioSource& soundOf(SceneObject& holder) {
    return holder.need<platform::AudioSource>();
}

// Plays the particles and the sound of the holder's object from the press
// to the release of the primary pointer.
template <class Holder>
void playWhileHeld(const Handle<platform::ParticleSystem>& particles, const Handle<Holder>& holder) {
    // The press is handled before the release, so a tap that gives both in one frame ends with the
    // particles and the sound stopped.
    if (Input::mouseDown(0)) {
        particles->play();
        soundOf(holder->object()).play();
    }
    if (Input::mouseUp(0)) {
        particles->stop();
        soundOf(holder->object()).stop();
    }
}

} // namespace

// No covers: one error line, and onStart starts no level.
void face2Lip::onCreate() {
    // A failed pick leaves hasLevel_ false, which onStart checks before it shows a variant.
    hasLevel_ = platform::Engine::current().guard(
        this, "onCreate", [this] { num = shell::pickFromKey(kLevelKey, covers.count(), "covers"); });
    // Comes after the pick on purpose of order: a stored 0 gives content 0, and only then does the
    // key become 1, the number the label shows.
    if (Store::getInt(kLevelKey) <= 0) Store::setInt(kLevelKey, 1);
}

// Without a level no variant is shown, and the counts start again all the same.
void face2Lip::onStart() {
    if (hasLevel_) startVariant();
    countClick = 0;
    countHit = 0;
    hitIt = true;
}

// The flag is flipped when the variant is shown, not when the level is won, so reloading an
// unfinished level also switches to the other variant.
void face2Lip::startVariant() {
    if (Store::getInt(kVariantKey) != 0) {
        damagedLip[1]->setActive(true);
        Store::setInt(kVariantKey, 0);
        lipgloss->setActive(true);
        // This variant shows Done by time; the other starts no timer and relies on the hit count
        // checked in onFrame.
        startRoutine("enableDone");
    } else {
        damagedLip[0]->setActive(true);
        Store::setInt(kVariantKey, 1);
        lipobj1->setActive(true);
    }
}

void face2Lip::onFrame() {
    LevelText->text = "Level:" + std::to_string(Store::getInt(kLevelKey));
    if (MouseButton == 1)
        playWhileHeld(part1, part1);
    else if (MouseButton == 2)
        playWhileHeld(spray, ParticleForPatren1);
    // The count stays at or above the limit once reached, so without hitIt Done would reappear in
    // the frame after clickDone hides it.
    if (countHit >= kHitsForDone && hitIt) {
        done->setActive(true);
        hitIt = false;
    }
}

// Sets up the next stage from the number of clicks so far: 0 lipstick, 1 spray, 2 finish. Later
// clicks change no stage and only repeat the heart, the sound and the face's placement.
void face2Lip::clickDone() {
    heart->play();
    soundOf(*CompleteSound).play();
    switch (countClick) {
    case 0:
        toLipstick();
        break;
    case 1:
        toSpray();
        break;
    case 2:
        toFinish();
        break;
    default:
        break;
    }
    face->transform().setLocalPosition(kFacePlace);
    // The timers started above wait for seconds, so they show Done again well after it is hidden
    // here.
    done->setActive(false);
    countClick += 1;
}

// Hides the tools and damage of both variants without asking which one ran, since hiding an
// inactive object changes nothing.
void face2Lip::toLipstick() {
    lipobj1->setActive(false);
    lipgloss->setActive(false);
    damagedLip[0]->setActive(false);
    damagedLip[1]->setActive(false);
    lipStick->setActive(true);
    toolColors[0]->setActive(false);
    toolColors[1]->setActive(true);
    lipstickFace->object().setActive(true);
    lips->need<platform::PaintableModel>().setEnabled(true);
    lips->need<platform::MeshCollider>().setEnabled(true);
    startRoutine("enableDone2");
    lipstickFace->setMaterial(lipstickColors[num]);
    // PatrenLips gets its colour here, ahead of toSpray, which switches it on; toFinish later
    // keeps this colour as the first of two materials.
    PatrenLips->setMaterial(lipstickColors[num]);
}

void face2Lip::toSpray() {
    // From here a held pointer plays the spray and the sound on ParticleForPatren1's object
    // instead of part1, which served both the repair and the lipstick stage.
    MouseButton = 2;
    toolColors[1]->setActive(false);
    lipStick->setActive(false);
    lips->setActive(false);
    lipstickFace->object().setActive(false);
    PatrenLips->object().setActive(true);
    // num is picked within covers alone, yet it also indexes lipstickColors, particlecolour and
    // paternmats. With 5 covers num runs from 0 to 4, so each of those lists needs at least 5
    // entries.
    cover->material()->setTexture("_MainTex", covers[num]);
    ParticleForPatren1->setMaterial(particlecolour[num]);
    cover->object().setActive(true);
    SprayMachine->setActive(true);
    cover->object().need<platform::PaintableTexture>().group = num;
    startRoutine("enableDone2");
}

void face2Lip::toFinish() {
    SprayMachine->setActive(false);
    cover->object().setActive(false);
    // The present material is passed again as the first entry, because a list with the pattern
    // alone would drop the level's colour.
    PatrenLips->setMaterials({PatrenLips->sharedMaterial(), paternmats[num]});
    startRoutine("ForComplete");
}

platform::Routine face2Lip::enableDone() {
    co_await platform::seconds(kGlossSeconds);
    done->setActive(true);
}

platform::Routine face2Lip::enableDone2() {
    co_await platform::seconds(kStageSeconds);
    done->setActive(true);
}

platform::Routine face2Lip::ForComplete() {
    co_await platform::seconds(kWinSeconds);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

// The key is raised before the reload, so the new controller's onCreate already reads the next
// level. Contents repeat: with 4 covers, a key of 4 gives 4 % 4 = 0.
void face2Lip::NextButtonFun() {
    shell::raiseKey(kLevelKey);
    platform::loadScene(platform::activeScene().buildIndex());
}

// The routine names must match the strings given to startRoutine, and the op names those the
// buttons are bound to.
void face2Lip::describe(platform::Describe<face2Lip>& d) {
    d.field("damagedLip", &face2Lip::damagedLip)
        .field("toolColors", &face2Lip::toolColors)
        .field("part1", &face2Lip::part1)
        .field("heart", &face2Lip::heart)
        .field("spray", &face2Lip::spray)
        .field("lipobj1", &face2Lip::lipobj1)
        .field("lipgloss", &face2Lip::lipgloss)
        .field("done", &face2Lip::done)
        .field("face", &face2Lip::face)
        .field("lipStick", &face2Lip::lipStick)
        .field("lipstickFace", &face2Lip::lipstickFace)
        .field("lips", &face2Lip::lips)
        .field("cover", &face2Lip::cover)
        .field("PatrenLips", &face2Lip::PatrenLips)
        .field("SprayMachine", &face2Lip::SprayMachine)
        .field("ParticleForPatren1", &face2Lip::ParticleForPatren1)
        .field("LevelText", &face2Lip::LevelText)
        .field("CompleteSound", &face2Lip::CompleteSound)
        .field("lipstickColors", &face2Lip::lipstickColors)
        .field("particlecolour", &face2Lip::particlecolour)
        .field("paternmats", &face2Lip::paternmats)
        .field("covers", &face2Lip::covers)
        .op("clickDone", &face2Lip::clickDone)
        .op("NextButtonFun", &face2Lip::NextButtonFun)
        .routine("enableDone", &face2Lip::enableDone)
        .routine("enableDone2", &face2Lip::enableDone2)
        .routine("ForComplete", &face2Lip::ForComplete);
}

} // namespace games
