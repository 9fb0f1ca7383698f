// Fades: tweens of the colour alpha of a UI image or of a material. An image
// fade ends quietly with its image; a material fade keeps the material alive
// while it runs.
#pragma once

#include "platform/tween/tween.h"

namespace platform {

class Image;
class Material;

Tween fade(Image& image, float alpha, float seconds);
Tween fade(Material& material, float alpha, float seconds);

} // namespace platform
