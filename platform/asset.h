// Shared assets named in the asset catalogue: materials, clips, meshes,
// sprites. They live for the whole process; fields hold plain pointers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetLibrary {
  public:
    using Maker = std::function<std::unique_ptr<Asset>(const std::string& name, const nlohmann::json&)>;
    // A catalogue section ("materials", "clips", ...) and how to make its
    // entries. Sections are read in the order their kinds were added, so a
    // kind can name assets of the kinds added before it.
    void addKind(std::string section, Maker maker);
    // Reads a catalogue; returns the faults found, one line each.
    std::vector<std::string> load(const nlohmann::json& catalogue, const std::string& file);
    Asset* add(std::unique_ptr<Asset> asset);
    Asset* findAny(std::string_view name) const;
    template <class T> T* find(std::string_view name) const {
        auto [lo, hi] = byName_.equal_range(name);
        for (auto it = lo; it != hi; ++it)
            if (auto* t = dynamic_cast<T*>(it->second)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> all() const {
        std::vector<T*> out;
        for (auto& a : owned_)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }

  private:
    std::map<std::string, Maker> kinds_;
    std::vector<std::string> kindOrder_;
    std::vector<std::unique_ptr<Asset>> owned_;
    std::multimap<std::string, Asset*, std::less<>> byName_;
};

// The process-wide asset library.
AssetLibrary& assets();

} // namespace platform
