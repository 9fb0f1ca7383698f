// The engine: scenes, the frame loop, routines, delayed calls, destruction
// and scene loads. One engine is current at a time; game code reaches it
// through the free functions below and the static reads of Time, Random,
// Input and Store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/trace.h"

namespace platform {

class CopyContext;

// A subsystem that takes part in the frame (physics, UI, tweens, ...).
class Service {
  public:
    virtual ~Service() = default;
    virtual void onPhysicsStep(float dt) {} // per fixed step, after the components' hooks
    virtual void onInput() {}               // the input and UI event stage
    virtual void onTweens() {}              // the tween stage
    virtual void onFrameEnd() {}            // after late per-frame steps, before destruction
    virtual void onSceneUnloaded() {}       // after a scene's objects are gone
};

// Where scenes and stored templates come from (the scene loader).
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual int sceneCount() const = 0;
    virtual std::string sceneName(int buildIndex) const = 0;
    virtual int buildIndexOf(std::string_view name) const = 0; // -1 when absent
    // Builds the scene's objects, not yet live; null after reporting faults.
    virtual std::unique_ptr<Scene> build(int buildIndex) = 0;
    // A stored template by resource path ("LoadingCanvas/LoadingCanvas"); null when absent.
    virtual SceneObject* loadTemplate(std::string_view path) = 0;
    // A layer's number by the name the build gives it; none when it names no layer.
    virtual std::optional<int> layerNamed(std::string_view name) const { return std::nullopt; }
};

struct EngineOptions {
    std::string storePath = ":memory:";
    std::uint64_t seed = 1;
    Vec2 screen{1080, 1920};
    bool echoTrace = false;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current(); // throws MissingObject when no engine runs
    static Engine* tryCurrent();

    Clock& clock() { return clock_; }
    RandomSource& random() { return random_; }
    Trace& trace() { return trace_; }
    KeyValueStore& store() { return *store_; }
    InputState& input() { return input_; }
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 s) { screen_ = s; }

    // Services, made on first use and kept in the order they were made.
    template <class S> S& service() {
        for (auto& s : services_)
            if (auto* p = dynamic_cast<S*>(s.get())) return *p;
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        services_.push_back(std::move(owned));
        return ref;
    }
    template <class S> S* findService() const {
        for (auto& s : services_)
            if (auto* p = dynamic_cast<S*>(s.get())) return p;
        return nullptr;
    }

    // Scenes.
    void setSceneSource(std::unique_ptr<SceneSource> source);
    SceneSource* sceneSource() const { return source_.get(); }
    Scene& activeScene();
    Scene& keptScene() { return *kept_; }
    // Requests a load at the end of this frame; the first request of a frame wins.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // A load in the background ends the same way: at the end of this frame.
    void loadSceneInBackground(std::string_view name) { loadScene(name); }
    void loadSceneInBackground(int buildIndex) { loadScene(buildIndex); }
    // Loads at once, outside a frame (start-up and tests). Returns false on faults.
    bool loadSceneNow(std::string_view name);
    bool loadSceneNow(int buildIndex);
    // Replaces the active scene with an empty one of this name, at once.
    Scene& newScene(std::string name, int buildIndex = -1);
    bool loadPending() const { return pendingLoad_ >= 0; }

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Copies an object (a scene object or a stored template) with its
    // components and children; creation and enabling run inside this call.
    SceneObject& copy(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& copy(const SceneObject& original, Vec3 position, Quat rotation,
                      SceneObject* parent = nullptr);
    SceneObject* loadTemplate(std::string_view path);
    // A layer by name: "Default" is 0, the others are the scene source's names.
    std::optional<int> layerNamed(std::string_view name) const;
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component);
    void keepAcrossLoads(SceneObject& object);

    // Look-ups over the loaded scenes (active scene first, then kept objects),
    // active objects only, depth first in child order.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findComponent() const {
        T* found = nullptr;
        visitActive([&](SceneObject& o) {
            if (!found)
                for (auto& c : o.components())
                    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) {
                        found = t;
                        break;
                    }
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> findComponents() const {
        std::vector<T*> out;
        visitActive([&](SceneObject& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits active, not destroyed objects; stop by returning false.
    void visitActive(const std::function<bool(SceneObject&)>& f) const;

    // The frame.
    void step();
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            step();
    }
    // Steps until `seconds` of scaled time have passed.
    void runFor(double seconds);

    // Calls f guarded: a MissingObject or other error logs one line naming the
    // component and handler and is swallowed. Returns false when it failed.
    template <class F> bool guard(Component* c, const char* handler, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            reportFailure(c, handler, e.what());
        } catch (...) {
            reportFailure(c, handler, "unknown error");
        }
        return false;
    }
    void reportFailure(const Component* c, std::string_view handler, std::string_view what);
    // The duration of the next frame in real seconds (headless: 1/60).
    void setFrameDelta(float seconds) { frameDelta_ = seconds; }

    // Routines and delayed calls (Component's methods forward here).
    void startRoutine(Component& host, Routine routine, std::string name);
    void startRoutineByName(Component& host, std::string_view name, const Value& arg);
    void stopRoutines(Component& host, std::string_view name); // empty name: all
    void startChildRoutine(const std::shared_ptr<RoutineState>& parent, Routine child);
    int routineCount(const Component* host = nullptr) const;
    void callLater(Component& host, std::string_view op, float delay, float period);
    void cancelCalls(Component& host, std::string_view op); // empty op: all
    bool callPending(const Component& host, std::string_view op) const;

    // Lifecycle plumbing used by SceneObject.
    void componentAttached(Component& c);
    void activate(SceneObject& o);
    void deactivate(SceneObject& o);
    void setComponentEnabled(Component& c, bool on);
    void invokeOperation(Component& c, std::string_view op, const Value& arg);

  private:
    void runStarts();
    void runComponents(void (Component::*hook)(), const char* name);
    void resumeRoutines();
    void runDelayedCalls();
    void endOfFrame();
    void destroyNow(SceneObject& o);
    void teardown(SceneObject& o);
    void markTearingDown(SceneObject& o);
    SceneObject& copyPlaced(const SceneObject& original, SceneObject* parent, Vec3 position, Quat rotation,
                            bool local);
    void teardown(Component& c);
    void resume(RoutineState& r);
    void goLive(Scene& scene);
    bool performLoad(int buildIndex);
    void compact();
    void markLive(SceneObject& o);
    void track(Component& c);
    std::unique_ptr<SceneObject> cloneTree(const SceneObject& src, CopyContext& cc,
                                           std::vector<std::pair<const Component*, Component*>>& pairs);

    struct DelayedCall {
        Component* host;
        std::shared_ptr<Life> hostLife;
        std::string op;
        double due;
        float period; // < 0: once
        long beganFrame;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Handle<SceneObject> object;
        double due;
    };

    EngineOptions options_;
    Clock clock_;
    RandomSource random_;
    Trace trace_;
    std::unique_ptr<KeyValueStore> store_;
    InputState input_;
    Vec2 screen_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unique_ptr<SceneSource> source_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<Component*> components_; // every live component, in creation order
    std::vector<Handle<Component>> startQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle<SceneObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    int pendingLoad_ = -1;
    double physicsAccumulator_ = 0;
    bool inFrame_ = false;
    float frameDelta_ = 1.0f / 60.0f;
    Engine* previous_ = nullptr;
};

// Free forms for game code.
SceneObject* find(std::string_view name);
// As find, but no such active object is a MissingObject naming it.
SceneObject& findNeeded(std::string_view name);
SceneObject* findWithTag(std::string_view tag);
std::vector<SceneObject*> findAllWithTag(std::string_view tag);
template <class T> T* findComponent() {
    return Engine::current().findComponent<T>();
}
template <class T> std::vector<T*> findComponents() {
    return Engine::current().findComponents<T>();
}
SceneObject& copy(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& copy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
void destroy(SceneObject& object, float delay = 0);
void destroy(Component& component);
void loadScene(std::string_view name);
void loadScene(int buildIndex);
inline void loadSceneInBackground(std::string_view name) {
    loadScene(name);
}
inline void loadSceneInBackground(int buildIndex) {
    loadScene(buildIndex);
}
Scene& activeScene();
SceneObject* loadTemplate(std::string_view path);
// The number of the layer of this name ("Default" is 0, the others are named
// by the build); a name that names no layer is a MissingObject.
int layerNamed(std::string_view name);

} // namespace platform
