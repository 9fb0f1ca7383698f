/*
 * Keeps listeners by event name and calls them in registration order when the event is raised.
 * StartListening and TriggerEvent go through instance(), which finds the bus and makes its table;
 * StopListening uses only a bus already remembered.
 */
#include "shell/event_manager.h"

#include <algorithm>

namespace shell {

using platform::Engine;

Handle<EventManager> EventManager::eventManager;

void EventListener::operator()() const {
    if (Component* c = component.get()) Engine::current().invokeOperation(*c, operation, {});
}

EventManager* EventManager::instance() {
    if (EventManager* remembered = eventManager.get()) return remembered;
    Engine* engine = Engine::tryCurrent();
    EventManager* found = engine ? engine->findComponent<EventManager>() : nullptr;
    eventManager = found ? found->handleAs<EventManager>() : Handle<EventManager>{};
    if (!found) {
        platform::logError("There needs to be one active EventManager component on an object in your scene.");
        return nullptr;
    }
    // Must run before the bus is handed out: StartListening and TriggerEvent use the table without
    // checking that it exists.
    found->Init();
    return found;
}

void EventManager::Init() {
    // A repeated call keeps the listeners already registered.
    if (!eventDictionary) eventDictionary.emplace();
}

void EventManager::StartListening(const std::string& eventName, const EventListener& listener) {
    EventManager* bus = instance();
    if (!bus) return;
    (*bus->eventDictionary)[eventName].push_back(listener);
}

void EventManager::StopListening(const std::string& eventName, const EventListener& listener) {
    // No search when no bus is remembered: the scene is ending or never had one.
    EventManager* bus = eventManager.get();
    if (!bus || !bus->eventDictionary) return;
    auto it = bus->eventDictionary->find(eventName);
    if (it == bus->eventDictionary->end()) return;
    auto& list = it->second;
    // Removes the first match only, so a listener registered twice needs two calls.
    if (auto at = std::find(list.begin(), list.end(), listener); at != list.end()) list.erase(at);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    EventManager* bus = instance();
    if (!bus) return;
    // Traced before the lookup, so an event nobody hears still leaves a line.
    platform::traceLine("event", eventName);
    auto it = bus->eventDictionary->find(eventName);
    if (it == bus->eventDictionary->end()) return;
    // Listeners may register or unregister while being called; each of those
    // registered at the raise is called once.
    std::vector<EventListener> listeners = it->second;
    for (const EventListener& l : listeners)
        l();
}

void EventManager::describe(platform::Describe<EventManager>&) {}

} // namespace shell
