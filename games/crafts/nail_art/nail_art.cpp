/*
 * Moves the game from painting to pattern to win, using a progress number that others raise.
 * onFrame() watches `check` and shows the Next button; `Next` then tells NextButtonFun() whether
 * the press starts the pattern stage or ends the game. `checkone` and `checktwo` make the button
 * appear once for each stage.
 */
#include "games/crafts/nail_art/nail_art.h"

#include <string>

#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sphere_painter.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Store;

namespace {
constexpr const char* kLevelKey = "NailArtLevel";
constexpr float kDone = 0.9f;
} // namespace

// Each step on its own: an empty list or a missing component stops only the
// step that needs it, and the level key is still made 1.
void NailArt::onCreate() {
    platform::Engine& engine = platform::Engine::current();
    engine.guard(this, "onCreate", [this] {
        // The index is drawn from the colours but also used on `Patrens`, which therefore needs at
        // least as many entries.
        count = pt = platform::Random::range(0, colours.count());
        chk = colours[count];
    });
    engine.guard(this, "onCreate", [this] { Nail1->need<platform::PaintableTexture>().group = count; });
    engine.guard(this, "onCreate", [this] {
        auto& skin = Brush->need<platform::SkinnedMeshRenderer>();
        skin.setMaterials({skin.sharedMaterial(), chk});
    });
    // A level already above 0 is kept.
    if (Store::getInt(kLevelKey) <= 0) Store::setInt(kLevelKey, 1);
}

void NailArt::onStart() {
    Next = 1;
}

void NailArt::onFrame() {
    LevelText->need<platform::TextLabel>().text = "Level:" + std::to_string(Store::getInt(kLevelKey));
    // `checktwo` holds from the start of the pattern stage until its progress reaches 0.9;
    // clearing it keeps the button from coming back after the winning press.
    if (check >= kDone && checktwo) {
        NextButton->setActive(true);
        Next = 2;
        checktwo = false;
    } else if (check >= kDone && !checkone) {
        checkone = true;
        NextButton->setActive(true);
        Next = 1;
    }
}

void NailArt::NextButtonFun() {
    if (Next == 1) {
        startPatternStage();
    } else if (Next == 2) {
        Heart->play();
        NextButton->setActive(false);
        texturebrush->setActive(false);
        shell::EventManager::TriggerEvent("ShowMyScreen");
        platform::logLine("complete");
    }
}

void NailArt::startPatternStage() {
    Heart->play();
    // Without this the first stage's 0.9 would still stand, and with `checktwo` set the next frame
    // would offer the win at once.
    check = 0;
    Brush->setActive(false);
    texturebrush->setActive(true);
    NextButton->setActive(false);
    checktwo = true;
    // `Nail2` replaces `Nail1` below, so it first takes the colour the player painted.
    Nail2->need<platform::MeshRenderer>().setMaterial(chk);
    platform::Texture* pattern = Patrens[pt];
    // Multiplying by white leaves the pattern's own colours unchanged.
    patren->need<platform::SpherePainter>().setBlendMode(platform::PaintBlend::kTextureTimesColour, pattern,
                                                         platform::Color::white());
    Nail2->need<platform::PaintableTexture>().setTexture(pattern);
    Nail2->setActive(true);
    Nail1->setActive(false);
    paint->setActive(false);
    patren->setActive(true);
    filui->setActive(true);
}

void NailArt::NextButtonFunInUi() {
    // Raised before the reload, so that the new scene's label shows the next level.
    shell::raiseKey(kLevelKey);
    platform::loadScene("Nail Art");
}

void NailArt::describe(platform::Describe<NailArt>& d) {
    d.field("Cliper", &NailArt::Cliper)
        .field("Brush", &NailArt::Brush)
        .field("texturebrush", &NailArt::texturebrush)
        .field("part", &NailArt::part)
        .field("Nail1", &NailArt::Nail1)
        .field("Nail2", &NailArt::Nail2)
        .field("NextButton", &NailArt::NextButton)
        .field("paint", &NailArt::paint)
        .field("patren", &NailArt::patren)
        .field("filui", &NailArt::filui)
        .field("LevelText", &NailArt::LevelText)
        .field("Heart", &NailArt::Heart)
        .field("colours", &NailArt::colours)
        .field("Patrens", &NailArt::Patrens)
        .op("NextButtonFun", &NailArt::NextButtonFun)
        .op("NextButtonFunInUi", &NailArt::NextButtonFunInUi);
}

} // namespace games
