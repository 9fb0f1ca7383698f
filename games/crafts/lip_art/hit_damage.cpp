/*
 * Feeds the repair stage: each piece that enters raises the controller's static hit count by one.
 * Switching the piece off keeps it from entering again and counting twice.
 */
#include "games/crafts/lip_art/hit_damage.h"

#include "games/crafts/lip_art/face_2_lip.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "shell/vibration_manager.h"

namespace games {

void hitDamage::onEnterTrigger(platform::Collider& other) {
    other.object().setActive(false);
    parts->play();
    face2Lip::countHit += 1;
    shell::VibrationManager::Instance().LightVibration();
}

void hitDamage::describe(platform::Describe<hitDamage>& d) {
    d.field("parts", &hitDamage::parts);
}

} // namespace games
