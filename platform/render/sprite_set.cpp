/*
 * Shows one sprite out of a list, chosen by its index. The inherited sprite field is what gets
 * drawn, so setSprite and onCreate copy the chosen entry into it.
 */
#include "platform/render/sprite_set.h"

#include "platform/fields.h"
#include "platform/render/sprite.h"

namespace platform {

int SpriteSet::getSpriteIdByName(std::string_view name) const {
    // Empty entries are skipped, and the first of several equal names wins.
    for (int i = 0; i < sprites.count(); ++i)
        if (sprites[i] && sprites[i]->name == name) return i;
    return -1;
}

void SpriteSet::setSprite(int id) {
    sprite = sprites[id];
    spriteId_ = id;
}

void SpriteSet::onCreate() {
    // An index outside the list leaves the sprite field as it was.
    if (spriteId_ >= 0 && spriteId_ < sprites.count()) sprite = sprites[spriteId_];
}

void SpriteSet::describe(Describe<SpriteSet>& d) {
    d.base<SpriteRenderer>().field("sprites", &SpriteSet::sprites).field("spriteId", &SpriteSet::spriteId_);
}

} // namespace platform
