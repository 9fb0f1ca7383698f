/*
 * Gives access to the JSON files of one scenes directory and gathers what is wrong with its build
 * list and asset catalogue. The constructor reads build.json at once, while the catalogue waits
 * for loadCatalogue. Both go through read, which keeps each parsed file, or the reason it failed,
 * for later calls. Setup problems are appended to one fault list and do not stop the reading of
 * what is still usable. The record of loaded catalogues is shared by the whole process; the other
 * state belongs to one object.
 */
#include "platform/loader/scene_files.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/asset.h"
#include "platform/asset_directory.h"
#include "platform/loader/json_file.h"

namespace platform::loader {

namespace {

constexpr int kLayerCount = 32;

// Catalogue files already loaded into the process-wide asset library, with
// the faults found then: a second library over the same directory gets the
// same assets, not copies.
std::map<std::string, std::vector<std::string>>& loadedCatalogues() {
    static std::map<std::string, std::vector<std::string>> loaded;
    return loaded;
}

} // namespace

// "Default" is entered before build.json is read, so it exists even when that file is missing or
// broken.
SceneFiles::SceneFiles(std::filesystem::path directory)
    : directory_(std::move(directory).lexically_normal()) {
    // A path with a trailing slash has an empty filename, so "data/scenes/" steps up to
    // "data/scenes" and is shown as "scenes".
    std::filesystem::path named = directory_.has_filename() ? directory_ : directory_.parent_path();
    shownDirectory_ = named.filename().string();
    layers_["Default"] = 0;
    readBuild();
}

std::string SceneFiles::shown(std::string_view relative) const {
    // The shown directory is empty for a path such as "/", and then no separator is put in front.
    return shownDirectory_.empty() ? std::string(relative) : shownDirectory_ + "/" + std::string(relative);
}

bool SceneFiles::exists(std::string_view relative) const {
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return std::filesystem::is_regular_file(directory_ / relative, ec);
}

// Failures are kept too: a file that was missing at the first read stays missing for this object,
// even if it appears later. The returned pointer refers into a map node, so reading further files
// does not move it; it dies when loadCatalogue erases that file's entry. On success `fault` is
// left as it was.
const nlohmann::json* SceneFiles::read(const std::string& relative, std::string& fault) {
    auto it = parsed_.find(relative);
    if (it == parsed_.end()) {
        Parsed p;
        if (!exists(relative))
            p.fault = shown(relative) + ": no such file";
        else
            p.json = readJsonFile(directory_ / relative, shown(relative), p.fault);
        it = parsed_.emplace(relative, std::move(p)).first;
    }
    if (!it->second.json) {
        fault = it->second.fault;
        return nullptr;
    }
    return &*it->second.json;
}

void SceneFiles::readBuild() {
    const std::string file = "build.json";
    std::string fault;
    const nlohmann::json* doc = read(file, fault);
    if (!doc) {
        setupFaults_.push_back(fault);
        return;
    }
    auto bad = [&](const std::string& what) { setupFaults_.push_back(shown(file) + ": " + what); };
    // The short form is the bare list of scenes.
    const nlohmann::json* list = doc->is_array() ? doc : nullptr;
    // Layers are stored before the scene list is checked, so valid ones are kept even if the list
    // turns out to be unusable.
    if (doc->is_object()) {
        for (auto& [key, value] : doc->items())
            if (key != "scenes" && key != "layers") bad("unknown key \"" + key + "\"");
        if (auto s = doc->find("scenes"); s != doc->end()) list = &*s;
        if (auto l = doc->find("layers"); l != doc->end()) {
            if (!l->is_object())
                bad("\"layers\" maps layer names to numbers 0 to 31");
            else
                for (auto& [name, number] : l->items()) {
                    // The range is checked as long long before the value is narrowed to int.
                    if (!number.is_number_integer() || number.get<long long>() < 0 ||
                        number.get<long long>() >= kLayerCount)
                        bad("layer \"" + name + "\" is not a number from 0 to 31");
                    else
                        layers_[name] = number.get<int>();
                }
        }
    }
    if (!list || !list->is_array()) {
        bad("the build is a list of scene names, or {\"scenes\": [...], \"layers\": {...}}");
        return;
    }
    std::set<std::string, std::less<>> seen;
    for (auto& name : *list) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            bad("a scene name is a non-empty text");
            continue;
        }
        // A repeated name is still appended after its fault, which keeps the build indices of
        // later scenes equal to their positions in the list.
        if (!seen.insert(name.get<std::string>()).second)
            bad("scene \"" + name.get<std::string>() + "\" is listed twice");
        scenes_.push_back(name.get<std::string>());
    }
}

// The catalogue is assets.json and, beside it, one file per game under
// assets/ (read in name order). Asset names are one namespace: a name that
// two files define is a fault.
void SceneFiles::loadCatalogue() {
    if (catalogueLoaded_) return;
    // Set before any work, so a catalogue with faults is not loaded again by this object and its
    // faults are added once.
    catalogueLoaded_ = true;
    std::error_code ec;
    // weakly_canonical also accepts a path that does not exist, and brings different spellings of
    // one directory to the same key.
    std::string key = std::filesystem::weakly_canonical(directory_ / "assets.json", ec).string();
    auto& loaded = loadedCatalogues();
    if (auto it = loaded.find(key); it != loaded.end()) {
        setupFaults_.insert(setupFaults_.end(), it->second.begin(), it->second.end());
        return;
    }
    std::vector<std::string> files{"assets.json"};
    std::vector<std::string> more;
    // If assets/ is missing, the error code makes this an empty range and assets.json is the only
    // file.
    for (const auto& entry : std::filesystem::directory_iterator(directory_ / "assets", ec))
        if (entry.path().extension() == ".json") more.push_back("assets/" + entry.path().filename().string());
    // Directory order is unspecified; sorting makes it repeatable which file counts as the first
    // to define a name.
    std::sort(more.begin(), more.end());
    files.insert(files.end(), more.begin(), more.end());

    std::vector<std::string> faults;
    std::map<std::string, std::string> definedIn; // "section/name" -> file
    setAssetDirectory(directory_);
    for (const std::string& file : files) {
        std::string fault;
        const nlohmann::json* doc = read(file, fault);
        if (!doc) {
            faults.push_back(fault);
            continue;
        }
        if (doc->is_object())
            for (auto& [section, entries] : doc->items())
                if (entries.is_object())
                    for (auto& [name, entry] : entries.items()) {
                        // emplace keeps the first file, so a third definition is also reported
                        // against the first. The key includes the section, so one name may appear
                        // in two sections.
                        auto [it, fresh] = definedIn.emplace(section + "/" + name, file);
                        if (!fresh)
                            faults.push_back(shown(file) + ": " + section + "/" + name +
                                             " is already defined in " + shown(it->second));
                    }
        auto found = assets().load(*doc, shown(file));
        faults.insert(faults.end(), found.begin(), found.end());
        // Ends the life of `doc`, so this must stay behind its last use.
        parsed_.erase(file); // the catalogue is read once; its text is not needed again
    }
    // The faults are copied here before the next line moves them into the shared record.
    setupFaults_.insert(setupFaults_.end(), faults.begin(), faults.end());
    loaded.emplace(key, std::move(faults));
}

std::optional<int> SceneFiles::layerNamed(std::string_view name) const {
    auto it = layers_.find(name);
    if (it == layers_.end()) return std::nullopt;
    return it->second;
}

// Checks each part between slashes: "ui/button" passes as "ui" and "button", while "a//b" fails on
// its empty part and "a/../b" on "..". For the last part, end is the path's size, so start moves
// past it and the loop stops.
bool SceneFiles::validTemplatePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> SceneFiles::templatePaths() const {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::path root = directory_ / "templates";
    if (!std::filesystem::is_directory(root, ec)) return out;
    // An error while walking ends the loop quietly, and the paths found so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Turns templates/ui/button.json into "ui/button", the form templateFile takes. Only the
        // last extension is dropped, and generic_string gives forward slashes on every platform.
        std::filesystem::path rel = it->path().lexically_relative(root);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace platform::loader
