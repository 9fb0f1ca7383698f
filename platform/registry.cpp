/*
 * Keeps component types under two keys, name and C++ type, and answers lookups of their fields,
 * operations and routines. A lookup tries the type itself and then its bases, depth first, so a
 * derived member hides a base member of the same name. The valueAs conversions turn a loosely
 * typed argument into the parameter type an operation or routine expects, and report a mismatch
 * with the text from describeValue.
 */
#include "platform/registry.h"

#include <stdexcept>

#include "platform/scene_object.h"

namespace platform {

Registry& registry() {
    // Built on the first call, so code that registers types during static initialization finds it
    // ready.
    static Registry r;
    return r;
}

TypeInfo& Registry::insert(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    // This map only borrows the pointer, so it is filled before ownership moves into byName_. The
    // TypeInfo itself stays at one address, which keeps the returned reference good after later
    // insertions.
    byType_[info->type] = info.get();
    byName_[info->name] = std::move(info);
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    // The map is ordered, so the types come out sorted by name and not in order of registration.
    for (auto& [n, t] : byName_)
        out.push_back(t.get());
    return out;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    for (auto* b : bases)
        if (auto* f = b->field(n)) return f;
    return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
    if (auto it = ops.find(n); it != ops.end()) return &it->second;
    for (auto* b : bases)
        if (auto* o = b->op(n)) return o;
    return nullptr;
}

const RoutineInfo* TypeInfo::routine(std::string_view n) const {
    if (auto it = routines.find(n); it != routines.end()) return &it->second;
    for (auto* b : bases)
        if (auto* r = b->routine(n)) return r;
    return nullptr;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& f) const {
    // Unlike field(), this hides nothing: a name present in both a base and this type is visited
    // twice, the base's entry first.
    for (auto* b : bases)
        b->forEachField(f);
    for (auto& fi : fields)
        f(fi);
}

namespace {
// Being noreturn lets the conversions below end in this call without a return value.
[[noreturn]] void badArgument(const char* want, const Value& v) {
    throw std::invalid_argument(std::string("expected ") + want + ", got " + describeValue(v));
}
} // namespace

template <> int valueAs<int>(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (std::holds_alternative<std::monostate>(v)) return 0;
    badArgument("an integer", v);
}
template <> float valueAs<float>(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    // An absent argument counts as zero here, and as the empty or false value in the other
    // conversions. A boolean is not taken as a float, although the integer form accepts one.
    if (std::holds_alternative<std::monostate>(v)) return 0;
    badArgument("a number", v);
}
template <> bool valueAs<bool>(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (std::holds_alternative<std::monostate>(v)) return false;
    badArgument("a boolean", v);
}
template <> std::string valueAs<std::string>(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (std::holds_alternative<std::monostate>(v)) return {};
    badArgument("a text", v);
}
template <> Handle<SceneObject> valueAs<Handle<SceneObject>>(const Value& v) {
    if (auto* h = std::get_if<Handle<SceneObject>>(&v)) return *h;
    if (std::holds_alternative<std::monostate>(v)) return {};
    badArgument("an object", v);
}
template <> SceneObject* valueAs<SceneObject*>(const Value& v) {
    return valueAs<Handle<SceneObject>>(v).get();
}

std::string describeValue(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        // The quotes tell the text "1" from the number 1 in an error message.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Handle<SceneObject>& h) const {
            return h ? h->path() : "a missing object";
        }
    };
    return std::visit(V{}, v);
}

} // namespace platform
