// An engine with the rendering types registered, and catalogue entries made
// from JSON text.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/builtins.h"
#include "platform/engine.h"
#include "platform/fields.h"

struct RenderTest : ::testing::Test {
    RenderTest() {
        platform::registerRenderComponents();
        engine.newScene("Test");
    }

    // Loads catalogue text; returns its faults.
    static std::vector<std::string> catalogue(const std::string& text) {
        return platform::assets().load(nlohmann::json::parse(text), "assets.json");
    }

    // Sets one registered field the way a scene file does; returns the faults.
    static std::vector<std::string> setField(platform::Component& c, const std::string& field,
                                             const std::string& json) {
        struct Context : platform::LoadContext {
            std::vector<std::string> faults;
            void error(const std::string& m) override { faults.push_back(m); }
            void defer(std::function<void()> f) override { f(); }
            platform::SceneObject* resolve(std::string_view) override { return nullptr; }
        } ctx;
        const platform::FieldInfo* found = nullptr;
        c.type()->forEachField([&](const platform::FieldInfo& f) {
            if (f.name == field) found = &f;
        });
        if (!found) return {"no field " + field};
        found->load(c, nlohmann::json::parse(json), ctx);
        return ctx.faults;
    }

    platform::Engine engine;
};
