// A component that records each handler call into a shared log, for tests of
// the order in which the engine calls them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"

namespace testing_support {

using platform::Component;

inline std::vector<std::string>& callLog() {
    static std::vector<std::string> log;
    return log;
}

class Probe : public Component {
  public:
    std::string label = "p";
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void note(const std::string& what) { callLog().push_back(label + ":" + what); }

    static void describe(platform::Describe<Probe>& d);
};

// Only the calls of one kind, in order.
inline std::vector<std::string> callsOf(const std::string& what) {
    std::vector<std::string> out;
    for (auto& c : callLog())
        if (c.size() > what.size() && c.compare(c.size() - what.size(), what.size(), what) == 0)
            out.push_back(c);
    return out;
}

} // namespace testing_support
