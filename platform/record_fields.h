// Records in scene files: a plain struct read from {"Key": value, ...}, each
// key one member read by that member's own field reader (so a record may hold
// references, assets, lists, other records). A key the record does not have,
// or a value that is not an object, is a fault of the scene; a key left out
// keeps the member's default.
//
// A record names its keys once, in a static describe:
//   struct ColorItem {
//       List<Handle<SceneObject>> ColorList;
//       static void describe(RecordFields<ColorItem>& r) { r.field("ColorList", &ColorItem::ColorList); }
//   };
// and is then a field like any other, alone or in a List. Include this header
// where the component with the record field is described.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "platform/fields.h"

namespace platform {

template <class R> class RecordFields {
  public:
    template <class F> RecordFields& field(std::string key, F R::*member) {
        keys_.push_back(
            {std::move(key),
             [member](R& r, const Json& j, LoadContext& ctx) { FieldCodec<F>::load(r.*member, j, ctx); },
             [member](const R& s, R& d, CopyContext& cc) { FieldCodec<F>::copy(s.*member, d.*member, cc); }});
        return *this;
    }

    void load(R& out, const Json& j, LoadContext& ctx) const {
        if (!j.is_object()) {
            ctx.error("a record is an object of " + keyList());
            return;
        }
        for (auto& [key, value] : j.items()) {
            const Key* k = find(key);
            if (k)
                k->load(out, value, ctx);
            else
                ctx.error("no key \"" + key + "\" in a record of " + keyList());
        }
    }

    void copy(const R& src, R& dst, CopyContext& cc) const {
        for (const Key& k : keys_)
            k.copy(src, dst, cc);
    }

    // The record type's keys, described once.
    static const RecordFields& of() {
        static const RecordFields fields = [] {
            RecordFields f;
            R::describe(f);
            return f;
        }();
        return fields;
    }

  private:
    struct Key {
        std::string name;
        std::function<void(R&, const Json&, LoadContext&)> load;
        std::function<void(const R&, R&, CopyContext&)> copy;
    };

    const Key* find(const std::string& name) const {
        for (const Key& k : keys_)
            if (k.name == name) return &k;
        return nullptr;
    }

    std::string keyList() const {
        std::string list;
        for (const Key& k : keys_)
            list += (list.empty() ? "\"" : ", \"") + k.name + "\"";
        return list.empty() ? "no keys" : list;
    }

    std::vector<Key> keys_;
};

template <class R>
concept SceneRecord = requires(RecordFields<R>& r) {
    R::describe(r);
};

template <SceneRecord R> struct FieldCodec<R> {
    static void load(R& out, const Json& j, LoadContext& ctx) { RecordFields<R>::of().load(out, j, ctx); }
    static void copy(const R& s, R& d, CopyContext& cc) { RecordFields<R>::of().copy(s, d, cc); }
};

} // namespace platform
