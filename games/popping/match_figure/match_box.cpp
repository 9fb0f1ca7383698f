/*
 * Takes a level from choosing its figure to striking the match, with two flags deciding what a
 * press does. onCreate picks MainNum, which indexes the four per-figure lists, and Mov sets
 * PathControl once the camera has arrived. While that flag is set, a press starts CreateShape,
 * which lays one stick per run and restarts itself until the figure is done. It then clears
 * PathControl and later sets ForBurn, so the next press strikes the match and MatchOut hands over
 * to the gesture input.
 */
#include "games/popping/match_figure/match_box.h"

#include <string>

#include "games/popping/match_figure/lay_stick.h"
#include "games/popping/match_figure/sound_by_name.h"
#include "platform/fields.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "shell/ads_handler.h"
#include "shell/level_keys.h"
#include "shell/object_limit_roller.h"

namespace games {

using platform::Input;
using platform::Store;
using platform::Vec3;

namespace {

constexpr const char* kLevelKey = "StickBurningLevel";
constexpr int kFigures = 9;
constexpr Vec3 kLayingCamera{1.17f, 12.4f, 1.1f};
constexpr Vec3 kLayingCameraRotation{45, 0, 0};
constexpr Vec3 kReadyCamera{1.17f, 9.65f, 0.82f};
constexpr Vec3 kReadyCameraRotation{33, 0, 0};

// (level - 1) modulo the figures, inside them for any stored level.
int figureOfLevel(int level) {
    // Adding 8 instead of subtracting 1 keeps the dividend from going below zero: an index of 1
    // gives 9 % 9 = 0, and an index of 0 gives 8 rather than -1.
    return (shell::pickIndex(level, kFigures, "the figures") + kFigures - 1) % kFigures;
}

void cameraTo(SceneObject& camera, Vec3 position, Vec3 rotation) {
    platform::localMoveTo(camera, position, 1).ease(platform::Ease::Linear);
    platform::localRotateTo(camera, rotation, 1).ease(platform::Ease::Linear);
}

} // namespace

void MatchBox::onCreate() {
    // A stored 0 becomes 1 before the level is read, so the label and the figure both start from
    // level 1.
    if (Store::getInt(kLevelKey) == 0) Store::setInt(kLevelKey, 1);
    int level = Store::getInt(kLevelKey);
    uiTextMesh->text = "Level : " + std::to_string(level);
    MainNum = figureOfLevel(level);
    platform::logLine(std::to_string(MainNum));
    count = figure().childCount();
    // LowOpactiy is indexed along with Levels, so it needs at least as many entries, in the same
    // order.
    for (int i = 0; i < Levels.count(); ++i) {
        Levels[i]->setActive(false);
        LowOpactiy[i]->setActive(false);
    }
    for (auto& loose : MatchesForGenrationStiks)
        loose->setActive(false);
    figure().setActive(true);
    LowOpactiy[MainNum]->setActive(true);
    MatchesForGenrationStiks[MainNum]->setActive(true);
    Cover->setTexture("_MainTex", MatchCovers[MainNum]);
}

void MatchBox::onStart() {
    cameraTo(*MainCam, kLayingCamera, kLayingCameraRotation);
    startRoutine("Mov");
}

Routine MatchBox::Mov() {
    // As long as the camera move begun in onStart, so presses lay sticks only once the view has
    // settled.
    co_await platform::seconds(1);
    PathControl = true;
}

void MatchBox::onFrame() {
    if (Input::mouseDown(0)) {
        tapAndHold->setActive(false);
        if (PathControl) startRoutine("CreateShape");
        if (ForBurn) {
            FireStick->need<platform::Animator>().setEnabled(true);
            Fire->play();
            // Cleared at once so that the match is struck by one press only; later presses find
            // both flags off.
            ForBurn = false;
            playUnlessPlaying("burning_S");
            startRoutine("MatchOut");
        }
    }
    if (Input::mouseUp(0) && PathControl) stopRoutine("CreateShape");
}

Routine MatchBox::CreateShape() {
    // The figure's last child is not a stick: with 10 children, indices 0 to 8 are laid and the
    // run at 9 comes in here.
    if (ChildNum >= count - 1) {
        platform::logLine("Ready For Burn");
        // Has to come before the wait below: onFrame stops this routine on a release while
        // PathControl is set, and ForBurn would then stay false.
        PathControl = false;
        MatchesForGenrationStiks[MainNum]->setActive(false);
        Match->setActive(true);
        cameraTo(*MainCam, kReadyCamera, kReadyCameraRotation);
        FireStick->setActive(true);
        co_await platform::seconds(1);
        ForBurn = true;
        LowOpactiy[MainNum]->setActive(false);
        co_return;
    }
    co_await platform::seconds(0.01f);
    layStick(*MatchesForGenrationStiks[MainNum], figure().child(ChildNum));
    LowOpactiy[MainNum]->child(ChildNum).need<platform::MeshRenderer>().setEnabled(false);
    // Kept in a member, so a press after a release goes on with the next unlaid stick.
    ++ChildNum;
    playUnlessPlaying("stick_s");
    startRoutine("CreateShape");
}

Routine MatchBox::MatchOut() {
    co_await platform::seconds(0.5f);
    Vec3 at = Match->transform().localPosition();
    platform::localMoveTo(*Match, {-100, at.y, at.z}, 1);
    gestureInput->setActive(true);
    FireStick->need<platform::Animator>().setEnabled(false);
    FireStick->need<shell::ObjectLimitRoller>().setEnabled(true);
}

void MatchBox::NewLevel() {
    // Reads the level just finished, so it must stay ahead of raiseKey; the call is made after
    // levels 2, 4, 6 and so on.
    if (Store::getInt(kLevelKey) % 2 == 0) shell::AdsHandler::Instance().ShowIntestitial();
    shell::raiseKey(kLevelKey);
    platform::loadScene(platform::activeScene().name());
}

void MatchBox::describe(platform::Describe<MatchBox>& d) {
    d.field("MainCam", &MatchBox::MainCam)
        .field("Match", &MatchBox::Match)
        .field("FireStick", &MatchBox::FireStick)
        .field("gestureInput", &MatchBox::gestureInput)
        .field("Levels", &MatchBox::Levels)
        .field("LowOpactiy", &MatchBox::LowOpactiy)
        .field("MatchesForGenrationStiks", &MatchBox::MatchesForGenrationStiks)
        .field("MatchCovers", &MatchBox::MatchCovers)
        .field("Cover", &MatchBox::Cover)
        .field("Fire", &MatchBox::Fire)
        .field("uiTextMesh", &MatchBox::uiTextMesh)
        .field("tapAndHold", &MatchBox::tapAndHold)
        .op("NewLevel", &MatchBox::NewLevel)
        .routine("Mov", &MatchBox::Mov)
        .routine("CreateShape", &MatchBox::CreateShape)
        .routine("MatchOut", &MatchBox::MatchOut);
}

} // namespace games
