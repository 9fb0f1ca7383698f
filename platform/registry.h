// Component types, their fields, operations and routines, registered once by
// name. The scene loader sets fields by name, UI bindings and messages call
// operations by name, and routines and delayed calls are started by name.
//
// Each component class has a static describe function:
//
//   void Lamp::describe(Describe<Lamp>& d) {
//       d.field("bulb", &Lamp::bulb);
//       d.op("Toggle", &Lamp::Toggle);
//       d.routine("Blink", &Lamp::Blink);
//   }
//
// and is registered with registry().add<Lamp>("Lamp").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/value.h"

namespace platform {

class LoadContext;
class CopyContext;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(const Component&, Component&, CopyContext&)> copy;
};

struct OpInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, const Value&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Component&, const Value&)> make;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::map<std::string, OpInfo, std::less<>> ops;
    std::map<std::string, RoutineInfo, std::less<>> routines;
    std::vector<const TypeInfo*> bases;

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    const RoutineInfo* routine(std::string_view n) const;
    // Visits the fields of the bases first, then this type's own.
    void forEachField(const std::function<void(const FieldInfo&)>& f) const;
};

// Converts an operation argument to the parameter type; throws std::invalid_argument.
template <class A> A valueAs(const Value& v);

class Registry {
  public:
    template <class T> TypeInfo& add(std::string name);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

  private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

// The process-wide registry.
Registry& registry();

template <class T> class Describe {
  public:
    explicit Describe(TypeInfo& info) : info_(info) {}
    // A field set by the scene loader and copied into copies. Defined in fields.h.
    template <class F, class C> Describe& field(std::string name, F C::*member);
    template <class R> Describe& op(std::string name, R (T::*fn)()) {
        info_.ops[name] =
            OpInfo{name, false, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    template <class R, class A> Describe& op(std::string name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.ops[name] = OpInfo{
            name, true, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(valueAs<Arg>(v)); }};
        return *this;
    }
    Describe& routine(std::string name, Routine (T::*fn)()) {
        info_.routines[name] =
            RoutineInfo{name, [fn](Component& c, const Value&) { return (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    template <class A> Describe& routine(std::string name, Routine (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.routines[name] = RoutineInfo{
            name, [fn](Component& c, const Value& v) { return (static_cast<T&>(c).*fn)(valueAs<Arg>(v)); }};
        return *this;
    }
    // Takes the fields, operations and routines of a registered base type.
    template <class B> Describe& base() {
        static_assert(std::is_base_of_v<B, T>);
        if (const TypeInfo* b = registry().find(typeid(B))) info_.bases.push_back(b);
        return *this;
    }
    TypeInfo& info() { return info_; }

  private:
    TypeInfo& info_;
};

template <class T> TypeInfo& Registry::add(std::string name) {
    if (const TypeInfo* existing = find(typeid(T))) return const_cast<TypeInfo&>(*existing);
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    if constexpr (std::is_default_constructible_v<T>) info->make = [] { return std::make_unique<T>(); };
    TypeInfo& ref = insert(std::move(info));
    Describe<T> d(ref);
    if constexpr (requires { T::describe(d); }) T::describe(d);
    return ref;
}

} // namespace platform
