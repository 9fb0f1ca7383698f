/*
 * Describes an image's fields; `fillAmount` names the raw member, bypassing the clamping setter,
 * so the getter clamps again.
 */
#include "platform/ui/image.h"

#include "platform/fields.h"
#include "platform/render/sprite.h"

namespace platform {

void Image::describe(Describe<Image>& d) {
    d.field("sprite", &Image::sprite);
    d.field("color", &Image::color);
    d.field("fillAmount", &Image::fillAmount_);
    d.field("raycastTarget", &Image::raycastTarget);
}

} // namespace platform
