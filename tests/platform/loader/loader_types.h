// Component types and an asset kind of the loader tests' own.
#pragma once

#include <memory>
#include <string>

#include "platform/asset.h"
#include "platform/binding.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/record_fields.h"
#include "platform/registry.h"

namespace testing_support {

// Supplies the loader tests with component types and an asset kind to fill from data. LoaderLamp
// gathers many kinds of field in one component, from plain numbers to handles, lists, bindings, an
// asset pointer and nested records, and its describe function ties each to a name. The register
// function at the end enters the types and the asset kind under their names, so call it before
// loading data that uses them.
struct LoaderTone : platform::Asset {
    float length = 0;
};

// A record field's entries: {"items": [paths], "size": n}.
struct LoaderShelf {
    platform::List<platform::Handle<platform::SceneObject>> items;
    int size = 0;
    static void describe(platform::RecordFields<LoaderShelf>& r) {
        r.field("items", &LoaderShelf::items).field("size", &LoaderShelf::size);
    }
};

class LoaderLamp : public platform::Component {
  public:
    int count = 0;
    float power = 0;
    std::string label;
    bool lit = false;
    platform::Vec3 offset{};
    platform::Color tint{};
    platform::Handle<platform::SceneObject> target;
    platform::Handle<LoaderLamp> partner;
    platform::List<platform::Handle<platform::SceneObject>> group;
    // A plain pointer that the lamp never deletes; the tone is created by the asset kind
    // registered below.
    LoaderTone* tone = nullptr;
    platform::Bindings onPress;
    platform::List<LoaderShelf> shelves;

    void Bump() { ++count; }

    static void describe(platform::Describe<LoaderLamp>& d) {
        // The quoted names are the keys, separate from the members: renaming a member leaves data
        // readable, while changing a string does not.
        d.field("count", &LoaderLamp::count)
            .field("power", &LoaderLamp::power)
            .field("label", &LoaderLamp::label)
            .field("lit", &LoaderLamp::lit)
            .field("offset", &LoaderLamp::offset)
            .field("tint", &LoaderLamp::tint)
            .field("target", &LoaderLamp::target)
            .field("partner", &LoaderLamp::partner)
            .field("group", &LoaderLamp::group)
            .field("tone", &LoaderLamp::tone)
            .field("onPress", &LoaderLamp::onPress)
            .field("shelves", &LoaderLamp::shelves);
        // A method is entered through op, apart from the data fields, so that it can be found by
        // name.
        d.op("Bump", &LoaderLamp::Bump);
    }
};

// Has no fields and no describe function of its own, yet is registered in the same way as the
// lamp.
class LoaderSwitch : public platform::Component {};

// Types and the "tones" asset section ({"Name": {"length": seconds}}).
inline void registerLoaderTestTypes() {
    platform::registry().add<LoaderLamp>("LoaderLamp");
    platform::registry().add<LoaderSwitch>("LoaderSwitch");
    platform::assets().addKind("tones", [](const std::string&, const nlohmann::json& entry) {
        auto tone = std::make_unique<LoaderTone>();
        // A missing length, or one that is not a number, throws from the JSON library here instead
        // of leaving a tone of length 0.
        tone->length = entry.at("length").get<float>();
        return tone;
    });
}

} // namespace testing_support
