// A component that writes the primary pointer's presses and releases to the
// trace ("log down X Y", "log up X Y"), and "log clicked" when its Clicked
// operation is called, for tests of scripted input.
#pragma once

#include <cstdio>

#include "platform/engine.h"
#include "platform/registry.h"

namespace testing_support {

class PointerLog : public platform::Component {
  public:
    void onFrame() override {
        using platform::Input;
        if (Input::mouseDown(0)) write("down");
        if (Input::mouseUp(0)) write("up");
    }
    void Clicked() { platform::logLine("clicked"); }
    static void describe(platform::Describe<PointerLog>& d) { d.op("Clicked", &PointerLog::Clicked); }

  private:
    static void write(const char* what) {
        platform::Vec3 p = platform::Input::mousePosition();
        char text[64];
        std::snprintf(text, sizeof text, "%s %.0f %.0f", what, p.x, p.y);
        platform::logLine(text);
    }
};

inline void registerPointerLog() {
    platform::registry().add<PointerLog>("PointerLog");
}

} // namespace testing_support
