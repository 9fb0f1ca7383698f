// The sprite toolkit's sprite: a sprite renderer that shows one of a set of
// named sprites, chosen by id. An id is a place in `sprites`; a name is the
// sprite asset's name.
//
// Scene fields: "sprites" (the set), "spriteId" (0, the one shown at
// creation), and the sprite renderer's fields.
#pragma once

#include <string_view>

#include "platform/handle.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

class SpriteSet : public SpriteRenderer {
  public:
    List<Sprite*> sprites;

    // The id of the sprite with this name; -1 when the set has none.
    int getSpriteIdByName(std::string_view name) const;
    // Shows the sprite with this id; an id outside the set is a MissingObject.
    void setSprite(int id);
    int spriteId() const { return spriteId_; }

    void onCreate() override;
    static void describe(Describe<SpriteSet>& d);

  private:
    int spriteId_ = 0;
};

} // namespace platform
