/*
 * Turns two bus events into panel animations. onStart subscribes and onDisable unsubscribes; a
 * handler starts a routine by the name that describe registers, and the routine hands its panel to
 * showPanel.
 */
#include "shell/ui_final_screen.h"

#include "platform/fields.h"
#include "platform/render/animator.h"
#include "shell/event_manager.h"

namespace shell {

namespace {
platform::Routine showPanel(platform::SceneObject& panel) {
    panel.setActive(true);
    panel.need<platform::Animator>().setTrigger("Show");
    // Nothing follows the wait; it only keeps the routine running 0.7 seconds past the trigger.
    co_await platform::seconds(0.7f);
}
} // namespace

void UIFinalScreen::onStart() {
    EventManager::StartListening("ShowMyScreen", EventListener(*this, "ShowMyScreen"));
    EventManager::StartListening("ShowLostScreen", EventListener(*this, "ShowLostScreen"));
}

void UIFinalScreen::onDisable() {
    // The listener is built anew here, so the component and operation name must be the same as in
    // onStart.
    EventManager::StopListening("ShowMyScreen", EventListener(*this, "ShowMyScreen"));
    EventManager::StopListening("ShowLostScreen", EventListener(*this, "ShowLostScreen"));
}

void UIFinalScreen::ShowMyScreen() {
    startRoutine("ShowScreen");
}

void UIFinalScreen::ShowLostScreen() {
    // The spelling must equal the routine name in describe; changing one alone breaks the lookup.
    startRoutine("ShowLostScren");
}

platform::Routine UIFinalScreen::ShowScreen() {
    return showPanel(*FinalWinScreen);
}

platform::Routine UIFinalScreen::ShowLostScren() {
    return showPanel(*LossScreen);
}

void UIFinalScreen::describe(platform::Describe<UIFinalScreen>& d) {
    d.field("winParticle", &UIFinalScreen::winParticle)
        .field("FinalWinScreen", &UIFinalScreen::FinalWinScreen)
        .field("LossScreen", &UIFinalScreen::LossScreen)
        .op("ShowMyScreen", &UIFinalScreen::ShowMyScreen)
        .op("ShowLostScreen", &UIFinalScreen::ShowLostScreen)
        .routine("ShowScreen", &UIFinalScreen::ShowScreen)
        .routine("ShowLostScren", &UIFinalScreen::ShowLostScren);
}

} // namespace shell
