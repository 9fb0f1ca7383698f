// The per-scene event bus: a table from event name to the listeners that
// hear it. Callers use the static operations; the bus of the running scene
// is found by a search of the loaded scenes on first use and remembered
// until its object is destroyed (at the end of its scene).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

using platform::Component;
using platform::Handle;

// A parameterless listener: one registered operation of one component. Two
// listeners are the same when they name the same component and operation.
struct EventListener {
    EventListener(Component& c, std::string op) : component(c.handle()), operation(std::move(op)) {}
    Handle<Component> component;
    std::string operation;
    bool operator==(const EventListener& o) const {
        return component == o.component && operation == o.operation;
    }
    // Calls the operation (guarded); a listener whose component is gone does nothing.
    void operator()() const;
};

class EventManager : public Component {
  public:
    // The bus of the running scene, or null (with an error line) when it has none.
    static EventManager* instance();
    // Makes the empty name table when the bus has none.
    void Init();

    static void StartListening(const std::string& eventName, const EventListener& listener);
    static void StopListening(const std::string& eventName, const EventListener& listener);
    static void TriggerEvent(const std::string& eventName);

    static void describe(platform::Describe<EventManager>& d);

  private:
    std::optional<std::map<std::string, std::vector<EventListener>>> eventDictionary;
    static Handle<EventManager> eventManager;
};

} // namespace shell
