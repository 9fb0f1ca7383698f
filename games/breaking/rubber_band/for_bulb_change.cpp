/*
 * Switches a bulb off by swapping materials and hiding its shine. AttachWithCutter calls it on the
 * cut band, which carries this component and its handles to the bulb, so each band decides which
 * bulb it darkens.
 */
#include "games/breaking/rubber_band/for_bulb_change.h"

#include "platform/fields.h"
#include "platform/render/renderer.h"

namespace games {

void ForBulbChange::BulbChangeMat() {
    SmallBulb->need<platform::MeshRenderer>().setMaterial(BulbOff);
    BigBulb->need<platform::MeshRenderer>().setMaterial(BulbOff);
    Shine->setActive(false);
}

void ForBulbChange::describe(platform::Describe<ForBulbChange>& d) {
    d.field("BigBulb", &ForBulbChange::BigBulb)
        .field("SmallBulb", &ForBulbChange::SmallBulb)
        .field("Shine", &ForBulbChange::Shine)
        .field("BulbOff", &ForBulbChange::BulbOff);
}

} // namespace games
