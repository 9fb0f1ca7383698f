/*
 * Registers the audio source type and teaches the asset library to build clips from a catalogue.
 * The maker rejects a bad entry by throwing, which AssetLibrary::load turns into a fault line for
 * that entry.
 */
#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/builtins.h"
#include "platform/registry.h"

namespace platform {

void registerAudioComponents() {
    registry().add<AudioSource>("AudioSource");
    // "clips": {"name": {"length": 1.2, "sound": "pop"}}
    assets().addKind("clips", [](const std::string&, const nlohmann::json& entry) -> std::unique_ptr<Asset> {
        if (!entry.is_object()) throw std::invalid_argument("a clip is {\"length\": seconds}");
        // Checking the keys turns a misspelt one into a fault instead of a setting that is
        // silently ignored.
        for (auto& [key, value] : entry.items())
            if (key != "length" && key != "sound") throw std::invalid_argument("unknown key \"" + key + "\"");
        if (!entry.contains("length") || !entry["length"].is_number())
            throw std::invalid_argument("a clip needs its \"length\" in seconds");
        auto clip = std::make_unique<AudioClip>();
        clip->length = entry["length"].get<float>();
        // Zero is accepted: such a clip counts as finished at once unless its source loops.
        if (clip->length < 0) throw std::invalid_argument("a clip's length is not below 0");
        if (entry.contains("sound")) {
            if (!entry["sound"].is_string())
                throw std::invalid_argument("a clip's \"sound\" is a recipe's name");
            clip->sound = entry["sound"].get<std::string>();
        }
        return clip;
    });
}

} // namespace platform
