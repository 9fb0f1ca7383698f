// How fields of each type are read from scene files and carried into copies.
// Included by the .cpp files that describe components.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/asset.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/scene_object.h"

namespace platform {

using Json = nlohmann::json;

// What a field reader may ask of the scene being loaded.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // A fault of the current object; the file and object path are added.
    virtual void error(const std::string& message) = 0;
    // Runs after every object of the scene exists (for references).
    virtual void defer(std::function<void()> fixup) = 0;
    // An object of the scene being loaded by its "Root/Child" path; null when absent.
    virtual SceneObject* resolve(std::string_view path) = 0;
};

// Originals mapped to their copies, for references inside a copied tree.
class CopyContext {
  public:
    std::map<const SceneObject*, SceneObject*> objects;
    std::map<const Component*, Component*> components;
    template <class T> Handle<T> remap(const Handle<T>& h) const {
        T* p = h.get();
        if (!p) return h;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (auto it = objects.find(p); it != objects.end()) return it->second->handle();
        } else {
            if (auto it = components.find(p); it != components.end())
                if (auto* t = dynamic_cast<T*>(it->second)) return t->template handleAs<T>();
        }
        return h;
    }
};

// A scene file's number as an integer field's type: a number outside the
// type's range (1e300 for an int) throws std::invalid_argument, the loader's
// fault for the field, instead of a conversion without a defined result. A
// fraction is cut towards zero, as a plain read does.
template <class I> I integerOf(const Json& j) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
    using Limits = std::numeric_limits<I>;
    bool fits;
    if (j.is_number_unsigned())
        fits = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    else if (j.is_number_integer())
        fits =
            j.get<std::int64_t>() >= static_cast<std::int64_t>(Limits::min()) &&
            (Limits::max() > INT64_MAX || j.get<std::int64_t>() <= static_cast<std::int64_t>(Limits::max()));
    else if (j.is_number_float())
        fits = j.get<double>() > static_cast<double>(Limits::min()) - 1 &&
               j.get<double>() < static_cast<double>(Limits::max()) + 1;
    else
        return j.get<I>(); // the reader's own fault for a text, a list, ...
    if (!fits) throw std::invalid_argument(j.dump() + " is outside the range of the field's whole numbers");
    return j.get<I>();
}

template <class T, class = void> struct FieldCodec {
    static void load(T& out, const Json& j, LoadContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(integerOf<int>(j));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            out = integerOf<T>(j);
        } else {
            out = j.get<T>();
        }
    }
    static void copy(const T& src, T& dst, CopyContext&) { dst = src; }
};

template <> struct FieldCodec<Vec2> {
    static void load(Vec2& out, const Json& j, LoadContext&) {
        out = {j.at(0).get<float>(), j.at(1).get<float>()};
    }
    static void copy(const Vec2& s, Vec2& d, CopyContext&) { d = s; }
};
template <> struct FieldCodec<Vec3> {
    static void load(Vec3& out, const Json& j, LoadContext&) {
        out = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
    }
    static void copy(const Vec3& s, Vec3& d, CopyContext&) { d = s; }
};
template <> struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void load(Color& out, const Json& j, LoadContext& ctx);
    static void copy(const Color& s, Color& d, CopyContext&) { d = s; }
};

template <class T> struct FieldCodec<Handle<T>> {
    // A path inside the scene ("Root/Child"), or null.
    static void load(Handle<T>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        std::string path = j.get<std::string>();
        Handle<T>* slot = &out;
        ctx.defer([slot, path, &ctx] {
            SceneObject* o = ctx.resolve(path);
            if (!o) {
                ctx.error("no object at path \"" + path + "\"");
                return;
            }
            if constexpr (std::is_same_v<T, SceneObject>) {
                *slot = o->handle();
            } else {
                T* c = o->get<T>();
                if (!c) {
                    ctx.error("object \"" + path + "\" has no component of the field's type");
                    return;
                }
                *slot = c->template handleAs<T>();
            }
        });
    }
    static void copy(const Handle<T>& s, Handle<T>& d, CopyContext& cc) { d = cc.remap(s); }
};

template <class T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    // An asset name from the catalogue, or null.
    static void load(T*& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        auto name = j.get<std::string>();
        out = assets().find<T>(name);
        if (!out) ctx.error("no asset named \"" + name + "\" of the field's kind");
    }
    static void copy(T* const& s, T*& d, CopyContext&) { d = s; }
};

template <class T> struct FieldCodec<List<T>> {
    static void load(List<T>& out, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected an array");
            return;
        }
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<T>::load(out.at(i), j[i], ctx);
    }
    static void copy(const List<T>& s, List<T>& d, CopyContext& cc) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            FieldCodec<T>::copy(s.at(i), d.at(i), cc);
    }
};

template <class T>
template <class F, class C>
Describe<T>& Describe<T>::field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo fi;
    fi.name = name;
    fi.load = [member](Component& c, const Json& j, LoadContext& ctx) {
        FieldCodec<F>::load(static_cast<T&>(c).*member, j, ctx);
    };
    fi.copy = [member](const Component& s, Component& d, CopyContext& cc) {
        FieldCodec<F>::copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member, cc);
    };
    info_.fields.push_back(std::move(fi));
    return *this;
}

} // namespace platform
