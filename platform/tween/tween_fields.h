// How scene files write the tween settings: eases, loop types and rotate
// modes by name ("OutQuad", "Yoyo", "FullTurn").
#pragma once

#include "platform/fields.h"
#include "platform/tween/tween.h"

namespace platform {

template <> struct FieldCodec<Ease> {
    static void load(Ease& out, const Json& j, LoadContext& ctx);
    static void copy(const Ease& s, Ease& d, CopyContext&) { d = s; }
};
template <> struct FieldCodec<LoopType> {
    // "Restart", "Incremental" or "Yoyo".
    static void load(LoopType& out, const Json& j, LoadContext& ctx);
    static void copy(const LoopType& s, LoopType& d, CopyContext&) { d = s; }
};
template <> struct FieldCodec<RotateMode> {
    // "Fast" or "FullTurn".
    static void load(RotateMode& out, const Json& j, LoadContext& ctx);
    static void copy(const RotateMode& s, RotateMode& d, CopyContext&) { d = s; }
};

} // namespace platform
