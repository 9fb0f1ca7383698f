// A canvas on the headless screen with helpers to place UI elements by their
// bottom-left corner in pixels, and a component whose operations record calls.
#pragma once

#include <string>
#include <vector>

#include "platform/binding.h"
#include "platform/builtins.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace testing_support {

// Gives UI tests a running engine with one canvas and one probe, and turns pointer actions into
// engine frames. A binding made by bind names an operation of the probe; when the UI fires it, the
// probe appends a line to calls, which the test compares. Pointer helpers inject input and then
// step once, so results can be checked as soon as they return.
class UiProbe : public platform::Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Take(int v) { calls.push_back("Take " + std::to_string(v)); }
    void Name(std::string s) { calls.push_back("Name " + s); }
    // std::to_string writes six decimals, so 0.5f is recorded as "Level 0.500000".
    void Level(float v) { calls.push_back("Level " + std::to_string(v)); }
    // The strings given here are the names a binding must use to reach each method.
    static void describe(platform::Describe<UiProbe>& d) {
        d.op("Ping", &UiProbe::Ping);
        d.op("Take", &UiProbe::Take);
        d.op("Name", &UiProbe::Name);
        d.op("Level", &UiProbe::Level);
    }
};

struct UiFixture {
    // Runs once for each fixture, and some tests build one per case, so the registrations have to
    // bear being repeated in one process.
    UiFixture() {
        platform::registerPlatformComponents();
        platform::registry().add<UiProbe>("UiProbe");
        engine.newScene("Test");
        canvas = &engine.createObject("Canvas").add<platform::Canvas>();
        probe = &engine.createObject("Probe").add<UiProbe>();
    }

    // An element with an image, its rectangle from `corner` (pixels, bottom left) of `size`.
    platform::SceneObject& element(const std::string& name, platform::Vec2 corner, platform::Vec2 size,
                                   platform::SceneObject* parent = nullptr) {
        auto& o = engine.createObject(name, parent ? parent : &canvas->object());
        auto& r = o.add<platform::UiRect>();
        // With all three at zero, position runs from the parent's bottom-left corner in canvas
        // units. Under the canvas {100, 200} is that very pixel at scale 1, but {50, 100} at scale
        // 0.5.
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.position = corner;
        r.size = size;
        o.add<platform::Image>();
        return o;
    }
    platform::Binding bind(const std::string& op, platform::Value arg = {}) {
        return {probe->object().handle(), "UiProbe", op, std::move(arg)};
    }
    void press(platform::Vec2 at) {
        engine.input().press(at);
        engine.step();
    }
    void moveTo(platform::Vec2 at) {
        engine.input().moveTo(at);
        engine.step();
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // Takes two frames, one for the press and one for the release.
    void tap(platform::Vec2 at) {
        press(at);
        release();
    }

    platform::Engine engine;
    platform::Canvas* canvas = nullptr;
    UiProbe* probe = nullptr;
};

} // namespace testing_support
