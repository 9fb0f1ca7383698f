/*
 * Sends the main texture's property name to the public mainTexture member and other names to a
 * map, so setting it by name or directly changes the same value.
 */
#include "platform/render/material.h"

namespace platform {

namespace {
constexpr std::string_view kMainTexture = "_MainTex";
}

void Material::setTexture(std::string_view property, Texture* texture) {
    if (property == kMainTexture)
        mainTexture = texture;
    else
        textures_[std::string(property)] = texture;
}

Texture* Material::getTexture(std::string_view property) const {
    if (property == kMainTexture) return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

} // namespace platform
