/*
 * Keeps the process's assets in one owning list and indexes them by name. Modules first register a
 * maker for each catalogue section; load then runs those makers over a parsed catalogue and stores
 * what they return. A bad entry becomes a line in the returned list and the rest still load.
 */
#include "platform/asset.h"

#include <nlohmann/json.hpp>

namespace platform {

AssetLibrary& assets() {
    static AssetLibrary library;
    return library;
}

void AssetLibrary::addKind(std::string section, Maker maker) {
    // Adding a section again replaces its maker but keeps its place in the reading order. The test
    // has to come before the move below empties the name.
    if (!kinds_.contains(section)) kindOrder_.push_back(section);
    kinds_[std::move(section)] = std::move(maker);
}

Asset* AssetLibrary::add(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    // Two assets may share a name: the multimap keeps both, and find<T> tells them apart by type.
    byName_.emplace(raw->name, raw);
    owned_.push_back(std::move(asset));
    return raw;
}

Asset* AssetLibrary::findAny(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetLibrary::load(const nlohmann::json& catalogue, const std::string& file) {
    std::vector<std::string> faults;
    if (!catalogue.is_object()) {
        faults.push_back(file + ": the catalogue is not an object");
        return faults;
    }
    for (auto& [section, entries] : catalogue.items())
        if (!kinds_.contains(section)) faults.push_back(file + ": unknown asset section \"" + section + "\"");
    for (const std::string& section : kindOrder_) {
        auto found = catalogue.find(section);
        if (found == catalogue.end()) continue;
        const Maker& maker = kinds_.at(section);
        for (auto& [name, entry] : found->items()) {
            try {
                auto asset = maker(name, entry);
                if (!asset) {
                    faults.push_back(file + ": " + section + "/" + name + ": could not be made");
                    continue;
                }
                // The index copies the name as its key, so it must be set before add.
                asset->name = name;
                add(std::move(asset));
            } catch (const std::exception& e) {
                faults.push_back(file + ": " + section + "/" + name + ": " + e.what());
            }
        }
    }
    return faults;
}

} // namespace platform
