// How a surface looks: a colour, a main texture with its offset and scale,
// and a shader word that tells the window how to draw it. Materials named in
// the asset catalogue are shared by every renderer that uses them; a
// renderer's own copy is made by Renderer::material().
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/asset.h"
#include "platform/math.h"

namespace platform {

class Texture;

class Material : public Asset {
  public:
    // "lit", "unlit" or "transparent".
    std::string shader = "lit";
    Color color = Color::white();
    Texture* mainTexture = nullptr;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};

    // Texture properties by name; "_MainTex" is the main texture.
    void setTexture(std::string_view property, Texture* texture);
    Texture* getTexture(std::string_view property) const;

  private:
    std::map<std::string, Texture*, std::less<>> textures_;
};

} // namespace platform
