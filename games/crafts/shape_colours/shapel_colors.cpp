/*
 * Runs the controller's three stages: building the colour bar, placing balls on "Layer" and
 * turning them into boxes. onEnable must fix levelShape before onStart, which matches bar buttons
 * to that shape's groups by name. SelectionOfColors then opens one group and sets the number of
 * hits that ColorBallsSet waits for. BarColor holds the colours still to be picked, so an empty
 * list at the end of a group opens the box stage. A ball's tag carries its progress: "Player" once
 * it is placed, "Finish" once it has been counted by ChangeinBoxShape.
 */
#include "games/crafts/shape_colours/shapel_colors.h"

#include <climits>
#include <string>

#include "games/crafts/shape_colours/color_blinker.h"
#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/sphere_collider.h"
#include "platform/record_fields.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Vec3;

namespace {

// One key serves the whole level cycle: onEnable picks the shape from it, onStart shows it and
// finish raises it.
constexpr const char* kLevelKey = "ShapeLevel";
constexpr int kShapes = 6;
constexpr float kButtonWidth = 220;
constexpr float kDropHeight = 4, kDropSeconds = 1;
constexpr float kBoxY = 0.5f;
constexpr Vec3 kSpin{360, 360, 360};
constexpr float kSpinSeconds = 1;
constexpr float kBaseDown = -5, kBaseSeconds = 0.5f;
constexpr float kWinDelay = 3;

// An unset source handle means no sound, so a scene can leave either source empty.
void playOneShot(const Handle<platform::AudioSource>& source, platform::AudioClip* clip) {
    if (platform::AudioSource* s = source.get()) s->playOneShot(clip);
}

} // namespace

void ColorItem::describe(platform::RecordFields<ColorItem>& r) {
    r.field("ColorList", &ColorItem::ColorList);
}

void ShapelColors::onEnable() {
    levelShape = shell::pickFromKey(kLevelKey, kShapes, "shapes");
    platform::logLine(std::to_string(levelShape));
}

void ShapelColors::onStart() {
    int stored = platform::Store::getInt(kLevelKey);
    // The stored value counts from 0 and the label from 1, so 0 reads "Level : 1". INT_MAX is
    // shown as it is, because adding 1 would overflow a signed int.
    levelText->text = "Level : " + std::to_string(stored == INT_MAX ? INT_MAX : stored + 1);

    const List<Handle<SceneObject>>& colors = ShapesModel.at(levelShape).ColorList;
    // Goes through the buttons in container order, so BarColor keeps that order. Only buttons
    // whose name equals a group's name are switched on; empty group handles are skipped.
    for (int i = 0; i < container->childCount(); ++i) {
        SceneObject& button = container->child(i);
        for (std::size_t k = 0; k < colors.size(); ++k) {
            if (!colors.at(k) || colors.at(k)->name != button.name) continue;
            BarColor.push_back(button.handle());
            button.setActive(true);
        }
    }
    boxHitCount = 0;
    countColorhits = 0;
    // The bar is sized by matched buttons, not by groups: three matches give a width of 660.
    container->need<platform::UiRect>().setWidth(kButtonWidth * static_cast<float>(BarColor.size()));
    colorPointerActive->setActive(false);
    ChangeMeshToBox->setActive(false);
}

// The first group with the given name wins. An index outside ShapesModel or a name without a group
// returns before anything changes, so the bar stays up.
void ShapelColors::SelectionOfColors(std::string colorName) {
    if (levelShape < 0 || static_cast<std::size_t>(levelShape) >= ShapesModel.size()) return;
    const List<Handle<SceneObject>>& colors = ShapesModel.at(levelShape).ColorList;
    SceneObject* group = nullptr;
    for (std::size_t k = 0; k < colors.size() && !group; ++k)
        if (colors.at(k) && colors.at(k)->name == colorName) group = colors.at(k).get();
    if (!group) return;

    group->setActive(true);
    // The size is taken now because ColorBallsSet moves each hit ball to "Layer", which shrinks
    // the group. Reading childCount later would give a falling target.
    countColorChild = group->childCount();
    ColorBar->setActive(false);
    // The step past the entry that moves up into a freed place is the walk's
    // own: only a second entry of the same name right behind stays.
    for (std::size_t i = 0; i < BarColor.size(); ++i) {
        if (!BarColor.at(i) || BarColor.at(i)->name != colorName) continue;
        BarColor.at(i)->setActive(false);
        colorPointerActive->setActive(true);
        // A colour leaves the list when it is picked, not when its balls are placed. While the
        // last colour is in play the list is therefore already empty, which is what ColorBallsSet
        // tests.
        BarColor.erase(BarColor.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ShapelColors::KnifeSetBack() {
    platform::logLine("SetBack");
    knife->setActive(false);
    ColorBar->setActive(true);
}

void ShapelColors::ColorBallsSet(Handle<SceneObject> hit) {
    if (countColorhits > countColorChild) return;
    SceneObject& ball = hit.deref();
    countColorhits += 1;
    // ChangeinBoxShape accepts only balls with this tag, so a ball must have been placed before it
    // can become a box.
    ball.tag = "Player";
    ball.setParent(&platform::findNeeded("Layer"), true);
    platform::destroy(ball.need<ColorBlinker>());
    // The height is read after the change of parent and before the lift, so it is the end of the
    // drop. A ball at y 1 is lifted to 5 and then moved to local y 1 over one second.
    Vec3 place = ball.transform().position();
    ball.transform().setPosition(place + Vec3{0, kDropHeight, 0});
    platform::localMoveY(ball, place.y, kDropSeconds);
    playOneShot(HitSource, Hitclip);

    // With a group of five balls, hits one to four stop here and the fifth goes on to choose the
    // next stage.
    if (countColorhits != countColorChild) return;
    if (!BarColor.empty()) {
        // The count starts again for the next colour; countColorChild keeps its old value until
        // SelectionOfColors sets it.
        countColorhits = 0;
        ColorBar->setActive(true);
        return;
    }
    colorPointerActive->setActive(false);
    ChangeMeshToBox->setActive(true);
    SceneObject& layer = platform::findNeeded("Layer");
    // By now "Layer" holds the balls of every finished colour, so one pass prepares them all for
    // the box stage.
    for (int i = 0; i < layer.childCount(); ++i)
        layer.child(i).need<platform::SphereCollider>().setEnabled(true);
}

// Empty handles and balls not tagged "Player" are ignored. Retagging to "Finish" makes each ball
// count once, however often the pointer touches it, and boxHitCount relies on that.
void ShapelColors::ChangeinBoxShape(Handle<SceneObject> hit) {
    if (!hit || !hit->compareTag("Player")) return;
    SceneObject& ball = *hit;
    boxHitCount += 1;
    ball.tag = "Finish";
    SceneObject& layer = platform::findNeeded("Layer");
    if (layer.childCount() < boxHitCount) return;
    platform::logLine(std::to_string(layer.childCount()) + " : : " + std::to_string(boxHitCount));

    ball.need<platform::MeshFilter>().mesh = cubeMesh;
    Vec3 at = ball.transform().position();
    ball.transform().setLocalPosition({at.x, kBoxY, at.z});
    SceneObject& burst = platform::copy(ParticleBreakEffect.deref(), &ball);
    burst.transform().setLocalPosition({0, 0, 0});
    // The burst takes the ball's own material, so one effect object serves every colour.
    burst.need<platform::ParticleRenderer>().setMaterial(ball.need<platform::MeshRenderer>().material());
    burst.need<platform::ParticleSystem>().play();

    // The total is the child count of "Layer", not a stored number. With 20 balls there, the
    // twentieth counted hit ends the level, and its break sound still plays after finish.
    if (layer.childCount() == boxHitCount) {
        platform::logLine("Done Everything");
        finish();
    }
    playOneShot(BreakPopSource, BreakPopclip);
}

void ShapelColors::finish() {
    // Two yoyo loops turn the shape forward and back again, two seconds in all, which fits inside
    // the wait before the win screen.
    platform::rotateTo(platform::findNeeded("Layer"), kSpin, kSpinSeconds, platform::RotateMode::FullTurn)
        .loops(2, platform::LoopType::Yoyo);
    platform::localMoveY(platform::findNeeded("Base"), kBaseDown, kBaseSeconds);
    // The key is raised before the delay starts, so the progress does not depend on
    // ShowfinalScreen running to its end.
    shell::raiseKey(kLevelKey);
    startRoutine("ShowfinalScreen");
}

platform::Routine ShapelColors::ShowfinalScreen() {
    co_await platform::seconds(kWinDelay);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

// These strings are the names by which scene data, messages and startRoutine reach the members.
// Renaming one here means changing its users too, such as the startRoutine call in finish.
void ShapelColors::describe(platform::Describe<ShapelColors>& d) {
    d.field("levelText", &ShapelColors::levelText)
        .field("container", &ShapelColors::container)
        .field("ColorBar", &ShapelColors::ColorBar)
        .field("knife", &ShapelColors::knife)
        .field("colorPointerActive", &ShapelColors::colorPointerActive)
        .field("ChangeMeshToBox", &ShapelColors::ChangeMeshToBox)
        .field("ShapesModel", &ShapelColors::ShapesModel)
        .field("cubeMesh", &ShapelColors::cubeMesh)
        .field("ParticleBreakEffect", &ShapelColors::ParticleBreakEffect)
        .field("BreakPopclip", &ShapelColors::BreakPopclip)
        .field("BreakPopSource", &ShapelColors::BreakPopSource)
        .field("Hitclip", &ShapelColors::Hitclip)
        .field("HitSource", &ShapelColors::HitSource)
        .op("SelectionOfColors", &ShapelColors::SelectionOfColors)
        .op("KnifeSetBack", &ShapelColors::KnifeSetBack)
        .op("ColorBallsSet", &ShapelColors::ColorBallsSet)
        .op("ChangeinBoxShape", &ShapelColors::ChangeinBoxShape)
        .routine("ShowfinalScreen", &ShapelColors::ShowfinalScreen);
}

} // namespace games
