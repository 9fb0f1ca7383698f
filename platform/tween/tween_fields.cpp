/*
 * Reads eases, loop types and rotate modes from their scene names. The short enumerations carry
 * their own name tables for loadNamed, while eases use the table behind easeFromName.
 */
#include "platform/tween/tween_fields.h"

#include "platform/tween/named_values.h"

namespace platform {

void FieldCodec<Ease>::load(Ease& out, const Json& j, LoadContext& ctx) {
    // The type is tested first, so the text is only fetched from a real string. On failure `out`
    // keeps its earlier value.
    if (!j.is_string() || !easeFromName(j.get<std::string>(), out))
        ctx.error("unknown ease " + j.dump() + " (\"Linear\", \"OutQuad\", \"InOutSine\", ...)");
}

void FieldCodec<LoopType>::load(LoopType& out, const Json& j, LoadContext& ctx) {
    static const std::pair<const char*, LoopType> names[] = {
        {"Restart", LoopType::Restart}, {"Incremental", LoopType::Incremental}, {"Yoyo", LoopType::Yoyo}};
    loadNamed(out, j, ctx, names, "loop type");
}

void FieldCodec<RotateMode>::load(RotateMode& out, const Json& j, LoadContext& ctx) {
    static const std::pair<const char*, RotateMode> names[] = {{"Fast", RotateMode::Fast},
                                                               {"FullTurn", RotateMode::FullTurn}};
    loadNamed(out, j, ctx, names, "rotate mode");
}

} // namespace platform
