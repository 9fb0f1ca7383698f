/*
 * Runs scene objects and their components frame by frame. step sets the order: clocks, fixed
 * physics steps, starts, frame handlers, routines, delayed calls, tweens, late handlers, then
 * clean-up in endOfFrame. Handlers may add, disable or destroy things while a loop is running, so
 * disruptive work is put off: destructions and starts are queued, torn-down components leave a
 * null slot, and stopped routines are only flagged until compact drops them. Objects are owned by
 * their parent or a scene, while the queues hold handles that resolve to null once the target is
 * gone. loadSceneNow and newScene swap the scene at once.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/registry.h"

namespace platform {

namespace {
// The engine that current() returns. Each engine remembers the one before it in previous_ and puts
// it back on destruction, so nested engines must end in reverse order.
Engine* g_current = nullptr;
// Slack for comparing summed times: ten additions of 0.1 in doubles give slightly less than 1.0,
// which without it would hold a due event back by a frame.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), screen_(options_.screen),
      active_(std::make_unique<Scene>("", -1)), kept_(std::make_unique<Scene>("KeptAcrossLoads", -1)) {
    previous_ = g_current;
    g_current = this;
    trace_.setClock(&clock_.frame, &clock_.time);
    if (options_.echoTrace) trace_.echoTo(stdout);
    store_ = std::make_unique<KeyValueStore>(options_.storePath);
}

Engine::~Engine() {
    // Tear down everything while this engine is still current.
    g_current = this;
    for (auto* scene : {active_.get(), kept_.get()}) {
        // Roots go one at a time from the back and the list is tested afresh, so roots that
        // handlers add to this scene on the way are torn down too.
        while (!scene->roots().empty()) {
            SceneObject& o = *scene->roots().back();
            teardown(o);
            scene->release(o);
        }
    }
    routines_.clear();
    services_.clear();
    source_.reset();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw MissingObject("no engine is running");
    return *g_current;
}
Engine* Engine::tryCurrent() {
    return g_current;
}

void Engine::reportFailure(const Component* c, std::string_view handler, std::string_view what) {
    std::string line = c ? c->typeName() : std::string("engine");
    line += ".";
    line += handler;
    if (c && c->object_) line += " on " + c->object_->path();
    line += ": ";
    line += what;
    trace_.write("error", line);
}

// ---- scenes ---------------------------------------------------------------

void Engine::setSceneSource(std::unique_ptr<SceneSource> source) {
    source_ = std::move(source);
}

Scene& Engine::activeScene() {
    return *active_;
}

void Engine::loadScene(std::string_view name) {
    int index = source_ ? source_->buildIndexOf(name) : -1;
    if (index < 0) {
        trace_.write("error", "scene \"" + std::string(name) + "\" is not in the build");
        return;
    }
    loadScene(index);
}

void Engine::loadScene(int buildIndex) {
    if (!source_ || buildIndex < 0 || buildIndex >= source_->sceneCount()) {
        trace_.write("error", "no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // The load itself waits for endOfFrame, and the first request wins: later ones are dropped
    // while one is pending.
    if (pendingLoad_ < 0) pendingLoad_ = buildIndex;
}

bool Engine::loadSceneNow(std::string_view name) {
    int index = source_ ? source_->buildIndexOf(name) : -1;
    if (index < 0) {
        trace_.write("error", "scene \"" + std::string(name) + "\" is not in the build");
        return false;
    }
    return performLoad(index);
}

bool Engine::loadSceneNow(int buildIndex) {
    return performLoad(buildIndex);
}

Scene& Engine::newScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
    while (!active_->roots().empty())
        destroyNow(*active_->roots().back());
    for (auto& s : services_)
        s->onSceneUnloaded();
    active_ = std::move(scene);
    return *active_;
}

bool Engine::performLoad(int buildIndex) {
    if (!source_ || buildIndex < 0 || buildIndex >= source_->sceneCount()) {
        trace_.write("error", "no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    // The new scene is built before the old one is touched, so a failed build leaves the running
    // scene as it was.
    std::unique_ptr<Scene> scene = source_->build(buildIndex);
    if (!scene) return false; // the source has reported the faults
    while (!active_->roots().empty())
        destroyNow(*active_->roots().back());
    // Services hear of the unload after the old objects are gone and before the new ones go live,
    // so a service can tell what the kept scene alone still uses.
    for (auto& s : services_)
        s->onSceneUnloaded();
    active_ = std::move(scene);
    trace_.write("scene", active_->name() + " " + std::to_string(active_->buildIndex()));
    goLive(*active_);
    return true;
}

void Engine::goLive(Scene& scene) {
    // The whole scene is marked live and its components tracked before any handler runs, so a
    // handler in the first root meets later roots that are already live.
    for (std::size_t i = 0; i < scene.roots().size(); ++i)
        markLive(*scene.roots()[i]);
    // A root may leave the scene while it goes live (kept across loads), so
    // walk the roots as they stood.
    std::vector<Handle<SceneObject>> roots;
    for (auto& r : scene.roots())
        roots.push_back(r->handle());
    for (auto& h : roots)
        if (SceneObject* o = h.get()) o->refreshActive(true);
}

void Engine::keepAcrossLoads(SceneObject& o) {
    // Scenes hold roots only, so a child is cut loose from its parent before it can move to the
    // kept scene.
    if (o.parent()) o.setParent(nullptr, true);
    if (o.scene_ == kept_.get()) return;
    if (o.scene_) {
        auto owned = o.scene_->release(o);
        if (owned) kept_->adopt(std::move(owned));
    }
}

// ---- objects --------------------------------------------------------------

void Engine::track(Component& c) {
    // slot_ remembers the index in components_, which lets teardown blank the entry without a
    // search; compact renumbers the slots after closing the gaps.
    c.slot_ = components_.size();
    components_.push_back(&c);
}

void Engine::markLive(SceneObject& o) {
    o.live_ = true;
    for (auto& c : o.components())
        track(*c);
    for (auto& ch : o.children())
        markLive(*ch);
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject& o = *owned;
    o.live_ = true;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        o.refreshActive(parent->activeInHierarchy_);
    } else {
        active_->adopt(std::move(owned));
        o.refreshActive(true);
    }
    return o;
}

// Copies the structure only: objects, placement and components with their enabled state, noting
// each original with its copy. Field values wait until copyPlaced has the whole tree, because a
// field may refer to an object or component that is cloned later, and cc must know its copy by
// then. Components without a registered maker are left out, as are components and children due for
// destruction.
std::unique_ptr<SceneObject> Engine::cloneTree(const SceneObject& src, CopyContext& cc,
                                               std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = std::make_unique<SceneObject>(src.name);
    dst->tag = src.tag;
    dst->layer = src.layer;
    dst->setActive(src.activeSelf());
    dst->transform().setLocalPosition(src.transform().localPosition());
    dst->transform().setLocalRotation(src.transform().localRotation());
    dst->transform().setLocalScale(src.transform().localScale());
    cc.objects[&src] = dst.get();
    for (auto& c : src.components()) {
        const TypeInfo* t = c->type();
        if (!t || !t->make || c->destroyRequested_) continue;
        auto nc = t->make();
        Component* raw = dst->attach(std::move(nc), t->type);
        raw->enabled_ = c->enabled();
        cc.components[c.get()] = raw;
        pairs.emplace_back(c.get(), raw);
    }
    for (auto& ch : src.children()) {
        if (ch->destroyRequested()) continue;
        auto copy = cloneTree(*ch, cc, pairs);
        copy->parent_ = dst.get();
        dst->children_.push_back(std::move(copy));
    }
    return dst;
}

SceneObject& Engine::copy(const SceneObject& original, SceneObject* parent) {
    const Transform& t = original.transform();
    // Under a new parent the local placement carries over; otherwise the world one.
    if (parent) return copyPlaced(original, parent, t.localPosition(), t.localRotation(), true);
    return copyPlaced(original, nullptr, t.position(), t.rotation(), false);
}

SceneObject& Engine::copy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    return copyPlaced(original, parent, position, rotation, false);
}

SceneObject& Engine::copyPlaced(const SceneObject& original, SceneObject* parent, Vec3 position,
                                Quat rotation, bool local) {
    CopyContext cc;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto owned = cloneTree(original, cc, pairs);
    for (auto& [src, dst] : pairs)
        src->type()->forEachField(
            [&cc, src = src, dst = dst](const FieldInfo& f) { f.copy(*src, *dst, cc); });
    SceneObject& o = *owned;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        active_->adopt(std::move(owned));
    }
    // Placement is set after linking, since a world position depends on the parent, and before
    // going live, so that onCreate and onEnable already see it.
    if (local) {
        o.transform().setLocalPosition(position);
        o.transform().setLocalRotation(rotation);
    } else {
        o.transform().setPosition(position);
        o.transform().setRotation(rotation);
    }
    markLive(o);
    o.refreshActive(parent ? parent->activeInHierarchy_ : true);
    return o;
}

std::optional<int> Engine::layerNamed(std::string_view name) const {
    if (name == "Default") return 0;
    return source_ ? source_->layerNamed(name) : std::nullopt;
}

SceneObject* Engine::loadTemplate(std::string_view path) {
    SceneObject* t = source_ ? source_->loadTemplate(path) : nullptr;
    if (!t) trace_.write("error", "no stored template \"" + std::string(path) + "\"");
    return t;
}

void Engine::destroy(SceneObject& o, float delay) {
    if (delay > 0) {
        // Nothing is marked yet: until the delay runs out in scaled time the object keeps running
        // and can still be found, and the handle goes null if something else destroys it first.
        delayedDestroys_.push_back({o.handle(), clock_.time + delay});
        return;
    }
    if (o.destroyRequested_) return;
    // The whole subtree is marked at once, which hides it from visitActive, but only its top is
    // queued, as destroyNow frees the rest with it.
    std::function<void(SceneObject&)> mark = [&](SceneObject& x) {
        x.destroyRequested_ = true;
        for (auto& c : x.components_)
            c->destroyRequested_ = true;
        for (auto& ch : x.children_)
            mark(*ch);
    };
    mark(o);
    destroyQueue_.push_back(o.handle());
}

void Engine::destroy(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    componentDestroyQueue_.push_back(c.handle());
}

void Engine::markTearingDown(SceneObject& o) {
    o.tearingDown_ = true;
    for (auto& ch : o.children_)
        markTearingDown(*ch);
}

// Runs disabling and destruction handlers over a subtree, children last. The
// subtree is marked first, so that no handler moves anything out of it or
// into it; handlers may add components and children, which are torn down too.
void Engine::teardown(SceneObject& o) {
    if (!o.life_->alive) return;
    if (!o.tearingDown_) markTearingDown(o);
    if (o.activeInHierarchy_) {
        // Cleared before the handlers run, so they see the object as already inactive, and a
        // component they add to it is tracked but gets no onCreate.
        o.activeInHierarchy_ = false;
        deactivate(o);
    }
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        teardown(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        teardown(*o.children_[i]);
    o.live_ = false;
    o.life_->alive = false;
}

// Its delayed calls lapse with it (they test the host's life before running).
void Engine::teardown(Component& c) {
    if (!c.life_->alive) return;
    // The calls come in pairs: onDisable runs only if onEnable was called, onDestroy only if
    // onCreate was, so a component that was never active goes without either handler.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        guard(&c, "onDisable", [&] { c.onDisable(); });
    }
    if (c.created_) guard(&c, "onDestroy", [&] { c.onDestroy(); });
    stopRoutines(c, {});
    c.life_->alive = false;
    // The slot is blanked, not erased, because runComponents may be walking components_ by index
    // right now.
    if (c.slot_ < components_.size() && components_[c.slot_] == &c) components_[c.slot_] = nullptr;
}

// Runs the handlers first, while the object is still linked to its parent or scene, then unlinks
// it, which frees it: the reference is dead on return.
void Engine::destroyNow(SceneObject& o) {
    teardown(o);
    if (SceneObject* p = o.parent_) {
        auto& list = p->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& x) { return x.get() == &o; });
        if (it != list.end()) list.erase(it); // frees the subtree
    } else if (Scene* s = o.scene_) {
        s->release(o); // the returned owner frees it
    }
}

// ---- look-ups ---------------------------------------------------------------

void Engine::visitActive(const std::function<bool(SceneObject&)>& f) const {
    // f returns false to end the walk. An object that is inactive or due for destruction is
    // skipped with its children, yet yields true so that its siblings are still visited. The
    // active scene comes before the kept one, which decides the match when a name occurs in both.
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        if (!o.activeInHierarchy_ || o.destroyRequested_) return true;
        if (!f(o)) return false;
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            if (!walk(*o.children_[i])) return false;
        return true;
    };
    for (Scene* s : {active_.get(), kept_.get()})
        for (std::size_t i = 0; i < s->roots().size(); ++i)
            if (!walk(*s->roots()[i])) return;
}

SceneObject* Engine::find(std::string_view name) const {
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        if (o.name == name) found = &o;
        return !found;
    });
    return found;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        if (o.tag == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    visitActive([&](SceneObject& o) {
        if (o.tag == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// ---- lifecycle ----------------------------------------------------------------

void Engine::componentAttached(Component& c) {
    track(c);
    // On an inactive object the component is just tracked; activate runs its onCreate later.
    if (c.object_->activeInHierarchy_) {
        c.created_ = true;
        guard(&c, "onCreate", [&] { c.onCreate(); });
        // onCreate may have switched the component or its object off, enabled it through
        // setComponentEnabled or asked for its destruction, so all of these are tested again.
        if (c.enabled_ && !c.enableCalled_ && c.object_->activeInHierarchy_ && !c.destroyRequested_) {
            c.enableCalled_ = true;
            guard(&c, "onEnable", [&] { c.onEnable(); });
            if (!c.started_ && !c.startQueued_) {
                c.startQueued_ = true;
                startQueue_.push_back(c.handle());
            }
        }
    }
}

void Engine::activate(SceneObject& o) {
    // Stops as soon as a handler deactivates the object. Components that a handler adds were
    // already served by componentAttached, and their flags keep this loop from serving them again.
    for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (c.destroyRequested_) continue;
        if (!c.created_) {
            c.created_ = true;
            guard(&c, "onCreate", [&] { c.onCreate(); });
        }
        if (c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_) {
            c.enableCalled_ = true;
            guard(&c, "onEnable", [&] { c.onEnable(); });
            if (!c.started_ && !c.startQueued_) {
                c.startQueued_ = true;
                startQueue_.push_back(c.handle());
            }
        }
    }
}

void Engine::deactivate(SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            guard(&c, "onDisable", [&] { c.onDisable(); });
        }
        // Deactivating the object ends its components' routines, those of disabled components
        // included; setComponentEnabled, in contrast, leaves routines running.
        stopRoutines(c, {});
    }
}

void Engine::setComponentEnabled(Component& c, bool on) {
    c.enabled_ = on;
    if (!c.object_->activeInHierarchy_ || c.destroyRequested_) return;
    if (on && !c.enableCalled_) {
        c.enableCalled_ = true;
        guard(&c, "onEnable", [&] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.handle());
        }
    } else if (!on && c.enableCalled_) {
        c.enableCalled_ = false;
        guard(&c, "onDisable", [&] { c.onDisable(); });
    }
}

void Engine::runStarts() {
    std::vector<Handle<Component>> queue;
    // Working on a swapped-out queue puts off whatever onStart itself queues to the next frame: a
    // component attached there in frame 5 starts in frame 6.
    queue.swap(startQueue_);
    for (auto& h : queue) {
        Component* c = h.get();
        if (!c) continue;
        // Cleared before the test below, so a component that is disabled right now can be queued
        // again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guard(c, "onStart", [&] { c->onStart(); });
    }
}

void Engine::runComponents(void (Component::*hook)(), const char* name) {
    // The hook runs only on started components, so one attached during this walk is reached but
    // skipped. Indexing, unlike iterators, survives the growth of components_.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        guard(c, name, [&] { (c->*hook)(); });
    }
}

// ---- routines -------------------------------------------------------------------

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Routine::~Routine() = default;

// Awaiting a Routine runs the child at once up to its first wait. Returning false lets the parent
// carry on without suspending when the child is already finished, stopped or empty. The state
// pointer is copied out first because *this is moved away in the call.
bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto child = state_;
    Engine::current().startChildRoutine(parent.promise().state->shared_from_this(), std::move(*this));
    return child && !child->done && !child->stopped;
}

void RoutineAwait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Clock& clock = Engine::current().clock();
    RoutineWait& w = h.promise().state->wait;
    w.kind = kind;
    w.beganFrame = clock.frame;
    // Real waits count unscaled time and so go on while the scale is 0. With the time at 10 and an
    // amount of 1.5 the deadline is 11.5; frame waits look at beganFrame alone.
    w.deadline = (kind == RoutineWait::Kind::Real ? clock.realTime : clock.time) + amount;
    w.child.reset();
}

void Engine::startRoutine(Component& host, Routine routine, std::string name) {
    auto state = routine.release();
    if (!state) return;
    if (!host.object_ || !host.object_->activeInHierarchy_) {
        trace_.write("error", "routine " + (name.empty() ? std::string("(unnamed)") : name) + " of " +
                                  host.typeName() + " not started: its object is inactive");
        return;
    }
    state->owner = &host;
    state->ownerLife = host.life_;
    state->name = std::move(name);
    // The engine's list shares ownership of the state; the host keeps a plain pointer, which
    // compact takes out before letting the state go.
    routines_.push_back(state);
    host.routines_.push_back(state.get());
    resume(*state);
}

void Engine::startRoutineByName(Component& host, std::string_view name, const Value& arg) {
    const RoutineInfo* info = host.type() ? host.type()->routine(name) : nullptr;
    if (!info) {
        trace_.write("error", "routine " + std::string(name) + " not found on " + host.typeName());
        return;
    }
    Routine r;
    if (!guard(&host, info->name.c_str(), [&] { r = info->make(host, arg); })) return;
    startRoutine(host, std::move(r), info->name);
}

void Engine::startChildRoutine(const std::shared_ptr<RoutineState>& parent, Routine child) {
    auto state = child.release();
    if (!state) return;
    state->owner = parent->owner;
    state->ownerLife = parent->ownerLife;
    state->waitingParent = parent;
    routines_.push_back(state);
    if (state->ownerLife && state->ownerLife->alive) state->owner->routines_.push_back(state.get());
    resume(*state);
    // The wait is recorded only after the child's first run. Until then the parent's wait kind is
    // None, so a child that finishes at once does not make resume re-enter the parent, which is
    // still in the middle of suspending.
    if (!state->done && !state->stopped)
        parent->wait = RoutineWait{RoutineWait::Kind::Child, 0, clock_.frame, state};
}

void Engine::resume(RoutineState& r) {
    if (r.done || r.stopped || !r.handle || !r.ownerLife || !r.ownerLife->alive) return;
    // Cleared before resuming, since the routine sets its next wait while it runs.
    r.wait = {};
    r.handle.resume();
    if (r.error) {
        try {
            std::rethrow_exception(r.error);
        } catch (const std::exception& e) {
            reportFailure(r.ownerLife && r.ownerLife->alive ? r.owner : nullptr,
                          r.name.empty() ? "routine" : r.name, e.what());
        } catch (...) {
            reportFailure(nullptr, r.name, "unknown error");
        }
        r.error = nullptr;
        // A routine that threw counts as finished, so a parent waiting for it goes on rather than
        // hanging.
        r.done = true;
    }
    // A routine waiting for this one goes on in the same step.
    if (r.done)
        if (auto parent = r.waitingParent.lock();
            parent && parent->wait.kind == RoutineWait::Kind::Child && parent->wait.child.get() == &r)
            resume(*parent);
}

void Engine::stopRoutines(Component& host, std::string_view name) {
    // Only a flag is set: the routine may be the one running now, and its frame must stay until
    // compact drops it. An empty name stops all of the host's routines.
    for (RoutineState* r : host.routines_)
        if (!r->done && (name.empty() || r->name == name)) r->stopped = true;
}

int Engine::routineCount(const Component* host) const {
    int n = 0;
    if (host) {
        for (const RoutineState* r : host->routines_)
            if (!r->done && !r->stopped) ++n;
    } else {
        for (auto& r : routines_)
            if (!r->done && !r->stopped) ++n;
    }
    return n;
}

void Engine::resumeRoutines() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> r = routines_[i];
        if (r->done || r->stopped) continue;
        if (!r->ownerLife || !r->ownerLife->alive) {
            r->stopped = true;
            continue;
        }
        const RoutineWait& w = r->wait;
        bool ready = false;
        switch (w.kind) {
        case RoutineWait::Kind::None:
            ready = true;
            break;
        case RoutineWait::Kind::Frame:
            ready = clock_.frame > w.beganFrame;
            break;
        case RoutineWait::Kind::Scaled:
            // The frame test keeps a wait from ending in the frame it began: a wait of 0 seconds
            // begun in frame 5 is already due, yet goes on in frame 6.
            ready = clock_.frame > w.beganFrame && clock_.time + kTimeEpsilon >= w.deadline;
            break;
        case RoutineWait::Kind::Real:
            ready = clock_.frame > w.beganFrame && clock_.realTime + kTimeEpsilon >= w.deadline;
            break;
        case RoutineWait::Kind::Child:
            ready = !w.child || w.child->done || w.child->stopped;
            break;
        }
        if (ready) resume(*r);
    }
}

// ---- delayed calls and operations --------------------------------------------------

void Engine::callLater(Component& host, std::string_view op, float delay, float period) {
    // A negative delay counts as 0, and a negative period marks a call that runs once. Because the
    // frame is recorded, even a delay of 0 waits for a later frame.
    calls_.push_back(
        {&host, host.life_, std::string(op), clock_.time + std::max(0.0f, delay), period, clock_.frame});
}

void Engine::cancelCalls(Component& host, std::string_view op) {
    for (auto& c : calls_)
        if (c.host == &host && (op.empty() || c.op == op)) c.cancelled = true;
}

bool Engine::callPending(const Component& host, std::string_view op) const {
    for (auto& c : calls_)
        if (!c.cancelled && c.host == &host && (op.empty() || c.op == op) && c.hostLife->alive) return true;
    return false;
}

void Engine::runDelayedCalls() {
    // The count is fixed up front, so calls added by an operation are left for a later frame, and
    // entries are reached by index because such additions may move them.
    std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || !calls_[i].hostLife->alive) {
            calls_[i].cancelled = true;
            continue;
        }
        if (clock_.frame <= calls_[i].beganFrame || clock_.time + kTimeEpsilon < calls_[i].due) continue;
        Component* host = calls_[i].host;
        std::string op = calls_[i].op;
        if (calls_[i].period >= 0) {
            // The next due time counts from the last one, not from now, so calls do not drift: due
            // at 2.0 with a period of 0.5 gives 2.5 even if this frame came at 2.1. A period of 0
            // moves on by 0.0001 and runs at most once a frame.
            calls_[i].due += std::max(calls_[i].period, 1e-4f);
            calls_[i].beganFrame = clock_.frame;
        } else {
            // Settled before the call, so the operation can queue itself again, and callPending no
            // longer counts the call that is running.
            calls_[i].cancelled = true;
        }
        invokeOperation(*host, op, {});
    }
}

void Engine::invokeOperation(Component& c, std::string_view op, const Value& arg) {
    const TypeInfo* t = c.type();
    if (const OpInfo* info = t ? t->op(op) : nullptr) {
        guard(&c, info->name.c_str(), [&] { info->call(c, arg); });
    } else if (t && t->routine(op)) {
        startRoutineByName(c, op, arg);
    } else {
        trace_.write("error", "operation " + std::string(op) + " not found on " + c.typeName());
    }
}

// ---- the frame ----------------------------------------------------------------------

void Engine::step() {
    inFrame_ = true;
    ++clock_.frame;
    float dt = frameDelta_;
    clock_.realDelta = dt;
    clock_.delta = dt * clock_.scale;
    clock_.time += clock_.delta;
    clock_.realTime += dt;
    clock_.smoothDelta = clock_.smoothDelta + (clock_.delta - clock_.smoothDelta) * 0.2f;
    input_.beginFrame();

    physicsAccumulator_ += clock_.delta;
    // Turns uneven frames into even steps: from an empty accumulator, a delta of 0.05 with a
    // fixedDelta of 0.02 gives two steps and carries 0.01 over to the next frame, while a short
    // frame may give none. The loop ends only if fixedDelta is above zero.
    while (physicsAccumulator_ + kTimeEpsilon >= clock_.fixedDelta) {
        physicsAccumulator_ -= clock_.fixedDelta;
        clock_.inPhysicsStep = true;
        clock_.fixedTime += clock_.fixedDelta;
        runComponents(&Component::onPhysicsStep, "onPhysicsStep");
        for (std::size_t i = 0; i < services_.size(); ++i)
            services_[i]->onPhysicsStep(clock_.fixedDelta);
        clock_.inPhysicsStep = false;
    }
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->onInput();
    // Starts come after the physics steps and before onFrame, so a new component can get its first
    // onFrame in the frame of its onStart, but its first onPhysicsStep only in a later one.
    runStarts();
    runComponents(&Component::onFrame, "onFrame");
    resumeRoutines();
    runDelayedCalls();
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->onTweens();
    runComponents(&Component::onLateFrame, "onLateFrame");
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->onFrameEnd();
    endOfFrame();
    inFrame_ = false;
}

void Engine::runFor(double seconds) {
    // Counts scaled time in whole frames: with frames of 0.1, a request for 0.25 takes three and
    // ends at 0.3.
    double end = clock_.time + seconds;
    while (clock_.time + kTimeEpsilon < end)
        step();
}

void Engine::endOfFrame() {
    for (auto& d : delayedDestroys_)
        if (d.object && clock_.time + kTimeEpsilon >= d.due) {
            destroy(*d.object);
            d.object = {};
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

    // Destructions requested by destruction handlers run in the same pass.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Handle<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& h : comps)
            if (Component* c = h.get()) {
                teardown(*c);
                auto& list = c->object_->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
                if (it != list.end()) {
                    if (!c->isPhysicsPart()) --c->object_->physicsListeners_;
                    list.erase(it);
                }
            }
        std::vector<Handle<SceneObject>> objs;
        objs.swap(destroyQueue_);
        // An object queued on its own may already have been freed with its parent earlier in this
        // loop; its handle then resolves to null and it is passed over.
        for (auto& h : objs)
            if (SceneObject* o = h.get()) destroyNow(*o);
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Reset before loading, so a handler that runs during the load can ask for another, which
        // is then done at the end of the next frame.
        pendingLoad_ = -1;
        performLoad(index);
    }
    compact();
}

void Engine::compact() {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->slot_ = i;
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
        if (!r->done && !r->stopped) return false;
        // The owner's plain pointer goes before the state does; a dead owner is not touched, as it
        // may be freed already.
        if (r->ownerLife && r->ownerLife->alive) std::erase(r->owner->routines_, r.get());
        return true;
    });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || !c.hostLife->alive; });
}

// ---- free forms -------------------------------------------------------------------------

SceneObject* find(std::string_view name) {
    // This and the forms below go through current(), which throws MissingObject when no engine is
    // running.
    return Engine::current().find(name);
}
SceneObject& findNeeded(std::string_view name) {
    if (SceneObject* found = find(name)) return *found;
    throw MissingObject("no active object named \"" + std::string(name) + "\"");
}
SceneObject* findWithTag(std::string_view tag) {
    return Engine::current().findWithTag(tag);
}
std::vector<SceneObject*> findAllWithTag(std::string_view tag) {
    return Engine::current().findAllWithTag(tag);
}
SceneObject& copy(const SceneObject& original, SceneObject* parent) {
    return Engine::current().copy(original, parent);
}
SceneObject& copy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    return Engine::current().copy(original, position, rotation, parent);
}
void destroy(SceneObject& object, float delay) {
    Engine::current().destroy(object, delay);
}
void destroy(Component& component) {
    Engine::current().destroy(component);
}
void loadScene(std::string_view name) {
    Engine::current().loadScene(name);
}
void loadScene(int buildIndex) {
    Engine::current().loadScene(buildIndex);
}
Scene& activeScene() {
    return Engine::current().activeScene();
}
SceneObject* loadTemplate(std::string_view path) {
    return Engine::current().loadTemplate(path);
}
int layerNamed(std::string_view name) {
    if (auto layer = Engine::current().layerNamed(name)) return *layer;
    throw MissingObject("no layer named \"" + std::string(name) + "\"");
}

} // namespace platform
