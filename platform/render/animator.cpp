/*
 * Stores parameters in a separate map for each type, so one name can hold a boolean, an integer
 * and a float at once without clashing. Setters write a trace line on each call, even if the value
 * is unchanged; getters leave the maps as they are, adding no entry for an unknown name.
 */
#include "platform/render/animator.h"

#include <sstream>

#include "platform/scene_object.h"
#include "platform/trace.h"

namespace platform {

namespace {
template <class Map, class T> T readOr(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
} // namespace

void Animator::trace(std::string_view name, std::string_view value) const {
    std::string text = object().path() + " " + std::string(name);
    // A trigger passes an empty value, which leaves off the trailing space as well.
    if (!value.empty()) text += " " + std::string(value);
    traceLine("anim", text);
}

void Animator::setBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
    trace(name, value ? "true" : "false");
}

void Animator::setInteger(std::string_view name, int value) {
    integers_[std::string(name)] = value;
    trace(name, std::to_string(value));
}

void Animator::setFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
    std::ostringstream text;
    // The stream writes 0.5 as "0.5", where std::to_string would give "0.500000" and change the
    // trace.
    text << value;
    trace(name, text.str());
}

void Animator::setTrigger(std::string_view name) {
    triggers_.emplace(name);
    trace(name, {});
}

void Animator::resetTrigger(std::string_view name) {
    // Resetting a trigger that is not set does nothing, and no reset is traced.
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::getBool(std::string_view name) const {
    return readOr(bools_, name, false);
}
int Animator::getInteger(std::string_view name) const {
    return readOr(integers_, name, 0);
}
float Animator::getFloat(std::string_view name) const {
    return readOr(floats_, name, 0.0f);
}
bool Animator::isTriggerSet(std::string_view name) const {
    return triggers_.contains(name);
}

} // namespace platform
