// Holds the parameters that drive an object's animation: booleans, integers,
// floats and triggers by name. There are no animation clips; the window may
// read the state. Each set writes an "anim" trace line, "<object path>
// <parameter>" for a trigger and "<object path> <parameter> <value>" for the
// others. A trigger stays set until it is reset. An animator is switched on
// and off through Component::setEnabled.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
  public:
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // A parameter never set reads false or 0.
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;

  private:
    void trace(std::string_view name, std::string_view value) const;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> triggers_;
};

} // namespace platform
