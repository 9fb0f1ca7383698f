// A call bound in a scene: one named operation of a component on some object,
// with an optional fixed argument. Buttons and tween events hold lists of
// them and call each in turn.
//
// Scene form:
//   {"target": "Path/To/Obj", "component": "TypeName", "operation": "Op", "argument": 3}
// "component" may be left out: the call then goes to every component of the
// target that has the operation. "argument" may be left out, or be a boolean,
// a whole number, a number with a fraction, or a text.
#pragma once

#include <string>

#include "platform/fields.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace platform {

struct Binding {
    Handle<SceneObject> target;
    std::string component; // a registered type name; empty: any component with the operation
    std::string operation;
    Value argument;
};

using Bindings = List<Binding>;

// Calls the bound operation through Engine::invokeOperation (which guards it).
// A missing target, or no component of that type (or with that operation) on
// it, throws MissingObject.
void invoke(const Binding& binding);
// Calls each binding in order; a failing one logs through Engine::guard and
// the rest still run.
void invokeAll(const Bindings& bindings, Component* host = nullptr, const char* what = "binding");

template <> struct FieldCodec<Binding> {
    static void load(Binding& out, const Json& j, LoadContext& ctx);
    static void copy(const Binding& s, Binding& d, CopyContext& cc);
};

} // namespace platform
