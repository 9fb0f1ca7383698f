/*
 * Builds trees of scene objects from JSON entries, collecting faults as text and carrying on where
 * it can. Each scene or template file is a unit: its entries are built first, then its deferred
 * fixups run, when its objects exist. Entries are expanded by repeat, placed from a template or
 * built directly, and these paths call each other for nested content. where_ follows the work so
 * that faults name their file, object and part; code that moves it must put it back.
 */
#include "platform/loader/object_builder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/loader/json_values.h"
#include "platform/loader/repeat_form.h"
#include "platform/registry.h"

namespace platform::loader {

namespace {

constexpr int kLayerCount = 32;
// A bound on the objects one build makes, nested repeats and placed templates
// included, so that a mistyped count cannot exhaust time and memory.
constexpr long long kMostObjects = 100000;

// Searches the base types recursively and compares by address, so it relies on one TypeInfo per
// type. A null type matches nothing.
bool isKindOf(const TypeInfo* type, const TypeInfo& wanted) {
    if (!type) return false;
    if (type == &wanted) return true;
    return std::any_of(type->bases.begin(), type->bases.end(),
                       [&](const TypeInfo* b) { return isKindOf(b, wanted); });
}

Component* componentOfType(const SceneObject& o, const TypeInfo& type) {
    // The first match in component order wins, so with two components of one type "set" reaches
    // only the first.
    for (auto& c : o.components())
        if (isKindOf(c->type(), type)) return c.get();
    return nullptr;
}

std::string_view lastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

// ---- units and the LoadContext --------------------------------------------

ObjectBuilder::Names& ObjectBuilder::beginUnit(std::string file) {
    // Held by pointer so that its address stays the same when units_ grows for a nested template;
    // where_ and waiting fixups point to it.
    auto names = std::make_unique<Names>();
    names->file = std::move(file);
    units_.push_back({std::move(names), {}});
    return *units_.back().names;
}

void ObjectBuilder::endUnit() {
    // A fixup may defer another; the index loop reaches it too.
    for (std::size_t i = 0; i < units_.back().fixups.size(); ++i) {
        // Moved out before running, because a fixup that defers another can make the vector
        // reallocate.
        Fixup f = std::move(units_.back().fixups[i]);
        // Puts back the place where the fixup was deferred, so that resolve searches the right
        // file's objects and a fault names the right field.
        where_ = f.where;
        try {
            f.run();
        } catch (const std::exception& e) {
            // A failing fixup is reported and the rest still run.
            error(errorText(e));
        }
    }
    // Dropped last, since the fixups use its names. where_ may point to them still, so both
    // callers reset it right after.
    units_.pop_back();
}

void ObjectBuilder::error(const std::string& message) {
    // Empty parts are left out; a full line reads "file: Root/Door: Type.field: message".
    std::string line;
    if (where_.names) line = where_.names->file + ": ";
    if (!where_.object.empty()) line += where_.object + ": ";
    if (!where_.part.empty()) line += where_.part + ": ";
    faults_.push_back(line + message);
}

void ObjectBuilder::defer(std::function<void()> fixup) {
    // With no unit open there is nothing to wait for, so the fixup runs at once.
    if (units_.empty()) {
        fixup();
        return;
    }
    units_.back().fixups.push_back({where_, std::move(fixup)});
}

SceneObject* ObjectBuilder::resolve(std::string_view path) {
    // Searches the scene for a scene file, but only the template's own tree for a template file. A
    // template's root is set after its tree is built, so until then this gives null and references
    // have to be deferred.
    const Names* n = where_.names;
    if (!n) return nullptr;
    if (n->scene) return n->scene->findPath(path);
    if (!n->root) return nullptr;
    // Inside a template, paths start with the template root's own name,
    // whatever name the placement gave it.
    auto slash = path.find('/');
    // With a root named "Door" that was placed as "Gate", "Door/Handle" finds the child Handle,
    // and "Gate/Handle" finds nothing.
    if (path.substr(0, slash) != n->rootName) return nullptr;
    return slash == std::string_view::npos ? n->root : n->root->findChild(path.substr(slash + 1));
}

// ---- files ----------------------------------------------------------------

void ObjectBuilder::buildScene(std::string_view name, Scene& scene) {
    // Tells addObject that objects without a parent belong to this scene.
    scene_ = &scene;
    const std::string file = SceneFiles::sceneFile(name);
    std::string fault;
    const Json* doc = files_.read(file, fault);
    if (!doc) {
        faults_.push_back(fault);
        return;
    }
    Names& names = beginUnit(files_.shown(file));
    names.scene = &scene;
    where_ = {&names, {}, {}};
    if (!doc->is_object() || !doc->contains("objects")) {
        error("a scene file is {\"objects\": [object entries]}");
    } else {
        checkKeys(*doc, {"objects"});
        buildEntries(doc->at("objects"), nullptr);
    }
    // Runs after all entries, so a fixup can refer to an object that stands later in the file.
    endUnit();
    where_ = {};
}

std::unique_ptr<SceneObject> ObjectBuilder::buildTemplate(std::string_view path) {
    // With no scene set, addObject keeps the object without a parent, the template's root, in
    // loose_.
    scene_ = nullptr;
    where_ = {};
    // A build that fails after its root was made leaves a partial tree in loose_; it is dropped
    // and the caller gets null.
    if (!templateTree(path, nullptr, nullptr)) loose_.reset();
    return std::move(loose_);
}

SceneObject* ObjectBuilder::templateTree(std::string_view path, SceneObject* parent,
                                         const std::string* renamed) {
    // The checks up to the read come before beginUnit, so their faults name the place that asked
    // for the template, not the template file.
    if (!SceneFiles::validTemplatePath(path)) {
        error("bad template path \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The stack holds the templates being built, so a loop through others is caught too: A placing
    // B placing A stops at the second A instead of recursing without end.
    if (std::find(templateStack_.begin(), templateStack_.end(), path) != templateStack_.end()) {
        error("template \"" + std::string(path) + "\" places itself");
        return nullptr;
    }
    const std::string file = SceneFiles::templateFile(path);
    if (!files_.exists(file)) {
        error("no template \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::string fault;
    const Json* doc = files_.read(file, fault);
    if (!doc) {
        faults_.push_back(fault);
        return nullptr;
    }
    Where saved = where_;
    Names& names = beginUnit(files_.shown(file));
    where_ = {&names, {}, {}};
    SceneObject* root = nullptr;
    auto name = doc->find("name"); // end() for anything but an object
    // The root must be exactly one named object, so "repeat" and "template" are refused here,
    // though entries among its children may use them.
    if (!doc->is_object() || doc->contains("repeat") || doc->contains("template") || name == doc->end() ||
        !name->is_string()) {
        error("a template file holds one object entry with a \"name\"");
    } else {
        names.rootName = name->get<std::string>();
        templateStack_.emplace_back(path);
        try {
            root = buildObject(*doc, parent, renamed);
        } catch (const std::exception& e) {
            // Caught here so that the stack is popped and the unit ended after a failure as well.
            error(errorText(e));
        }
        templateStack_.pop_back();
    }
    // Set before endUnit, because the template's fixups resolve their paths against it.
    names.root = root;
    endUnit();
    where_ = saved;
    return root;
}

// ---- object entries -------------------------------------------------------

std::string ObjectBuilder::pathUnder(const SceneObject* parent, std::string_view name) const {
    // Gives the path an object will have, for faults reported before it exists.
    return parent ? parent->path() + "/" + std::string(name) : std::string(name);
}

void ObjectBuilder::checkKeys(const Json& entry, std::initializer_list<std::string_view> allowed) {
    for (auto& [key, value] : entry.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            error("unknown key \"" + key + "\"");
}

void ObjectBuilder::buildEntries(const Json& list, SceneObject* parent) {
    if (!list.is_array()) {
        error("expected a list of object entries");
        return;
    }
    for (auto& entry : list)
        buildEntry(entry, parent);
}

void ObjectBuilder::buildEntry(const Json& entry, SceneObject* parent) {
    if (tooMany_) return; // reported once; the rest of the file is not built
    Where saved = where_;
    where_.part.clear();
    try {
        if (!entry.is_object()) {
            // Comes before the template test, so an entry with both keys is expanded first and its
            // copies then go through buildEntry again.
            error("an object entry is a JSON object");
        } else if (entry.contains("repeat")) {
            auto name = entry.find("name");
            where_.object =
                pathUnder(parent, name != entry.end() && name->is_string() ? name->get<std::string>() : "");
            forEachRepeatCopy(
                entry, [this](const std::string& f) { error(f); },
                [&](const Json& copy) {
                    // Clears the repeat entry's own path from where_, so that each copy starts
                    // from the place of the surrounding entry.
                    where_ = saved;
                    buildEntry(copy, parent);
                    return !tooMany_;
                });
        } else if (entry.contains("template")) {
            placeTemplate(entry, parent);
        } else {
            buildObject(entry, parent, nullptr);
        }
    } catch (const std::exception& e) {
        // Reported before where_ is restored, so the fault names the place reached when the
        // exception was thrown. Only this entry is cut short; its siblings are still built.
        error(errorText(e));
    }
    where_ = saved;
}

SceneObject& ObjectBuilder::addObject(std::string name, SceneObject* parent) {
    // Object 100000 is still made and the next one throws. The nearest catch reports it once, and
    // tooMany_ then makes buildEntry skip what remains; objects already made are kept.
    if (objects_ == kMostObjects) {
        tooMany_ = true;
        throw std::length_error("more than " + std::to_string(kMostObjects) +
                                " objects in one scene or template (nested repeats multiply)");
    }
    ++objects_;
    auto owned = std::make_unique<SceneObject>(std::move(name));
    // Ownership goes to the parent, else to the scene, else to loose_. The returned reference is
    // to the object in its new owner.
    if (parent) return parent->adoptChild(std::move(owned));
    if (scene_) return scene_->adopt(std::move(owned));
    loose_ = std::move(owned);
    return *loose_;
}

SceneObject* ObjectBuilder::buildObject(const Json& entry, SceneObject* parent, const std::string* renamed) {
    Where saved = where_;
    where_.part.clear();
    std::string name;
    // A name given by the placement wins over the one in the template file; null means the entry's
    // own name is used.
    if (renamed) {
        name = *renamed;
    } else if (auto n = entry.find("name"); n != entry.end() && n->is_string()) {
        name = n->get<std::string>();
    } else {
        where_.object = parent ? parent->path() : "";
        error("an object entry needs a \"name\" text");
        name = "(no name)";
    }
    SceneObject& o = addObject(std::move(name), parent);
    where_.object = o.path();
    checkKeys(entry,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    setProperties(o, entry);
    if (auto list = entry.find("components"); list != entry.end()) {
        if (!list->is_array())
            error("\"components\" is a list of component entries");
        else
            for (auto& c : *list)
                addComponent(o, c);
    }
    // addComponent can return early with the type name still set, which would wrongly label faults
    // about the children.
    where_.part.clear();
    if (auto children = entry.find("children"); children != entry.end()) buildEntries(*children, &o);
    where_ = saved;
    return &o;
}

void ObjectBuilder::setProperties(SceneObject& o, const Json& entry) {
    // Also used for placements, after the template has set its own values: a key that is absent,
    // or whose value is bad, leaves the current value as it is.
    if (auto t = entry.find("tag"); t != entry.end()) {
        if (t->is_string())
            o.tag = t->get<std::string>();
        else
            error("\"tag\" is a text");
    }
    if (auto l = entry.find("layer"); l != entry.end()) {
        // 31 is accepted; 32 and 3.0 fall through to the range message, since 3.0 is not a JSON
        // integer. A text is looked up as a layer name.
        if (l->is_number_integer() && l->get<long long>() >= 0 && l->get<long long>() < kLayerCount)
            o.layer = l->get<int>();
        else if (!l->is_string())
            error("\"layer\" is a number from 0 to 31 or a layer name");
        else if (auto number = files_.layerNamed(l->get<std::string>()))
            o.layer = *number;
        else
            error("no layer named \"" + l->get<std::string>() + "\" in build.json");
    }
    if (auto a = entry.find("active"); a != entry.end()) {
        if (a->is_boolean())
            o.setActive(a->get<bool>());
        else
            error("\"active\" is true or false");
    }
    auto vector = [&](const char* key, auto set) {
        auto v = entry.find(key);
        // An absent key is no fault.
        if (v == entry.end()) return;
        if (auto value = vec3Of(*v))
            set(*value);
        else
            error("\"" + std::string(key) + "\" is [x, y, z]");
    };
    vector("position", [&](Vec3 p) { o.transform().setLocalPosition(p); });
    vector("rotation", [&](Vec3 r) { o.transform().setLocalRotation(Quat::euler(r)); });
    vector("scale", [&](Vec3 s) { o.transform().setLocalScale(s); });
}

void ObjectBuilder::addComponent(SceneObject& o, const Json& entry) {
    where_.part.clear();
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        error("a component entry is {\"type\": \"TypeName\", fields...}");
        return;
    }
    const std::string typeName = type->get<std::string>();
    const TypeInfo* info = registry().find(typeName);
    if (!info) {
        error("unknown component type \"" + typeName + "\"");
        return;
    }
    where_.part = typeName;
    if (!info->make) {
        error("this type cannot be made from a scene file");
        return;
    }
    std::unique_ptr<Component> made;
    try {
        made = info->make();
    } catch (const std::exception& e) {
        // Only this component is lost; the object and its other components are still built.
        error("could not be made: " + errorText(e));
        return;
    }
    // Attached before its fields are loaded, so field loaders work on a component that already has
    // its object.
    Component* c = o.attach(std::move(made), info->type);
    setFields(*c, *info, entry, true);
    where_.part.clear();
}

void ObjectBuilder::setFields(Component& c, const TypeInfo& type, const Json& fields, bool componentEntry) {
    for (auto& [key, value] : fields.items()) {
        where_.part = type.name;
        // In a component entry "type" chose the component and is no field. Under "set" it is
        // looked up like other keys.
        if (componentEntry && key == "type") continue;
        if (key == "enabled") {
            if (value.is_boolean())
                c.setEnabled(value.get<bool>());
            else
                error("\"enabled\" is true or false");
            continue;
        }
        const FieldInfo* f = type.field(key);
        if (!f) {
            error("no field \"" + key + "\"");
            continue;
        }
        // Set before the load, so a fixup the loader defers keeps the field's name for later
        // faults.
        where_.part = type.name + "." + key;
        try {
            f->load(c, value, *this);
        } catch (const std::exception& e) {
            // A value that cannot be loaded costs that field only; the loop goes on.
            error(errorText(e));
        }
    }
    where_.part = type.name;
}

// ---- template placement ---------------------------------------------------

void ObjectBuilder::placeTemplate(const Json& entry, SceneObject* parent) {
    Where saved = where_;
    const Json& form = entry.at("template");
    std::string newName;
    // Points to newName when the placement names the object; null keeps the template's own name.
    const std::string* renamed = nullptr;
    if (auto n = entry.find("name"); n != entry.end() && n->is_string()) {
        newName = n->get<std::string>();
        renamed = &newName;
    }
    if (!form.is_string()) {
        where_.object = pathUnder(parent, newName);
        error("\"template\" is a resource path such as \"Folder/Name\"");
        where_ = saved;
        return;
    }
    const std::string path = form.get<std::string>();
    // A provisional path for faults before the root exists: "Props/Door" placed under "Hall"
    // without a name reads "Hall/Door".
    where_.object = pathUnder(parent, renamed ? newName : std::string(lastSegment(path)));
    // "components" and "children" are not accepted here; a placement changes existing components
    // through "set".
    checkKeys(entry, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "set"});
    if (auto n = entry.find("name"); n != entry.end() && !n->is_string()) error("\"name\" is a text");
    // The template's own fixups have run by the time this returns, so the placement's values come
    // after them. Fixups deferred by "set" fields join the placing file's unit and resolve paths
    // there.
    if (SceneObject* root = templateTree(path, parent, renamed)) {
        where_.object = root->path();
        setProperties(*root, entry);
        if (auto set = entry.find("set"); set != entry.end()) applyOverrides(*root, path, *set);
    }
    where_ = saved;
}

void ObjectBuilder::applyOverrides(SceneObject& root, std::string_view templatePath, const Json& set) {
    if (!set.is_object()) {
        error("\"set\" is {\"Path/In/Template\": {\"TypeName\": {fields}}}");
        return;
    }
    Where saved = where_;
    for (auto& [path, components] : set.items()) {
        where_ = saved;
        // Paths here are relative to the root and leave out its name, unlike those in resolve: ""
        // is the root itself and "Hinge/Pin" a grandchild.
        SceneObject* target = path.empty() ? &root : root.findChild(path);
        if (!target) {
            error("set: no object \"" + path + "\" in template \"" + std::string(templatePath) + "\"");
            continue;
        }
        where_.object = target->path();
        if (!components.is_object()) {
            error("set: expected {\"TypeName\": {fields}}");
            continue;
        }
        for (auto& [typeName, fields] : components.items()) {
            where_.part.clear();
            const TypeInfo* info = registry().find(typeName);
            if (!info) {
                error("set: unknown component type \"" + typeName + "\"");
                continue;
            }
            // The name may be that of a base type, which finds the first component derived from
            // it.
            Component* c = componentOfType(*target, *info);
            if (!c) {
                error("set: no " + typeName + " on this object");
                continue;
            }
            if (!fields.is_object()) {
                error("set: expected {\"field\": value} for " + typeName);
                continue;
            }
            // Fields are looked up on the component's actual type, so an entry naming a base type
            // can also set fields of the derived one.
            setFields(*c, c->type() ? *c->type() : *info, fields, false);
        }
    }
    where_ = saved;
}

} // namespace platform::loader
