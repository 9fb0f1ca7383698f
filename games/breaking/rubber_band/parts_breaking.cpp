/*
 * Knocks pieces out of a screen as a held pointer passes over them. onStart counts the pieces
 * under the first child and turns their colliders on, which the ray in onFrame needs to find them;
 * knockOut then drops a piece and compares the count with that total to show the Done button.
 */
#include "games/breaking/rubber_band/parts_breaking.h"

#include "games/breaking/rubber_band/surprise_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Input;

namespace {
constexpr int kPiecesLeft = 20;
} // namespace

void PartsBreaking::onStart() {
    moveCameraToPose(*MainCam, kCloseUpPosition, kSurpriseRotation);
    for (auto& piece : object().child(0).children()) {
        TotalAmount += 1;
        piece->need<platform::BoxCollider>().setEnabled(true);
    }
}

void PartsBreaking::onFrame() {
    if (Input::mouseDown(0)) TapDown = true;
    if (Input::mouseUp(0)) {
        TapDown = false;
        return;
    }
    if (!TapDown) return;
    platform::RaycastHit hit;
    if (hitUnderPointer(hit) && hit.object().compareTag("Parts")) knockOut(hit.object());
}

void PartsBreaking::knockOut(SceneObject& piece) {
    auto& crack = screenbreak->need<platform::AudioSource>();
    // Pieces knocked out in quick succession share one crack instead of restarting it.
    if (!crack.isPlaying()) crack.play();
    shell::VibrationManager::Instance().SoftVibration();
    breakparti->need<platform::ParticleSystem>().play();
    breakparti->transform().setPosition(piece.transform().position());
    letFall(piece);
    // onFrame accepts only the tag "Parts", so a piece still falling under the pointer is not
    // counted twice.
    piece.tag = "None";
    PartCount += 1;
    // With 50 pieces the limit is 30, so the 30th piece shows the button; with 15 it is -5 and the
    // first piece does.
    if (PartCount >= TotalAmount - kPiecesLeft) {
        PartCount = 0;
        DoneBt->setActive(true);
    }
}

void PartsBreaking::describe(platform::Describe<PartsBreaking>& d) {
    d.field("MainCam", &PartsBreaking::MainCam)
        .field("DoneBt", &PartsBreaking::DoneBt)
        .field("screenbreak", &PartsBreaking::screenbreak)
        .field("breaktext", &PartsBreaking::breaktext)
        .field("breakparti", &PartsBreaking::breakparti)
        .field("PartCount", &PartsBreaking::PartCount)
        .field("TotalAmount", &PartsBreaking::TotalAmount);
}

} // namespace games
