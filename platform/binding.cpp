/*
 * Turns a call written in a scene into calls on live components. The codec reads a binding from
 * JSON and remaps its target when it is copied; invoke later looks for matching components on that
 * target and passes them to the engine. An operation name may stand for a plain operation or a
 * routine.
 */
#include "platform/binding.h"

#include "platform/engine.h"
#include "platform/registry.h"

namespace platform {

namespace {

bool hasOperation(const Component& c, std::string_view op) {
    const TypeInfo* t = c.type();
    return t && (t->op(op) || t->routine(op));
}

} // namespace

void invoke(const Binding& binding) {
    SceneObject& target = binding.target.deref();
    Engine& engine = Engine::current();
    bool called = false;
    // Goes by index and reads the size again each turn, because the called operation may itself
    // change the target's components.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (!c) continue;
        // A given type is matched by its name alone; whether it has the operation is not checked
        // here.
        if (binding.component.empty() ? !hasOperation(*c, binding.operation)
                                      : c->typeName() != binding.component)
            continue;
        engine.invokeOperation(*c, binding.operation, binding.argument);
        called = true;
        // With a type given, just the first component of that type is called.
        if (!binding.component.empty()) break;
    }
    if (!called)
        throw MissingObject(
            "no " + (binding.component.empty() ? "component with " + binding.operation : binding.component) +
            " on " + target.path());
}

void invokeAll(const Bindings& bindings, Component* host, const char* what) {
    Engine& engine = Engine::current();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        engine.guard(host, what, [&] { invoke(bindings.at(i)); });
}

void FieldCodec<Binding>::load(Binding& out, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("a binding is {\"target\", \"component\", \"operation\", \"argument\"}");
        return;
    }
    // Clears old values first, so keys left out of the JSON don't keep what the binding held
    // before.
    out = {};
    if (auto t = j.find("target"); t != j.end()) FieldCodec<Handle<SceneObject>>::load(out.target, *t, ctx);
    out.component = j.value("component", std::string{});
    out.operation = j.value("operation", std::string{});
    if (out.operation.empty()) ctx.error("a binding names no operation");
    auto a = j.find("argument");
    if (a == j.end() || a->is_null()) return;
    // The integer test comes before is_number, which is also true for integers: 3 stays an int and
    // 3.5 becomes a float.
    if (a->is_boolean())
        out.argument = a->get<bool>();
    else if (a->is_number_integer())
        out.argument = a->get<int>();
    else if (a->is_number())
        out.argument = a->get<float>();
    else if (a->is_string())
        out.argument = a->get<std::string>();
    else
        ctx.error("a binding's argument is a boolean, a number or a text");
}

void FieldCodec<Binding>::copy(const Binding& s, Binding& d, CopyContext& cc) {
    d = s;
    d.target = cc.remap(s.target);
}

} // namespace platform
