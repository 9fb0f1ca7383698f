/*
 * Produces a label's shown text by removing known markup tags in one pass, and loads its alignment
 * from a JSON string. Tags are judged one at a time, without matching openings to ends, so a lone
 * end tag is removed as well.
 */
#include "platform/ui/text_label.h"

#include <string_view>

#include "platform/fields.h"

namespace platform {

namespace {

// A known tag: b, i, color=..., size=..., or the end of one of them.
bool isKnownTag(std::string_view tag) {
    // The comparison is exact: upper case or inner spaces make a tag unknown.
    if (tag == "b" || tag == "i" || tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size")
        return true;
    // The value must not be empty but is not checked further: "size=x" counts as a tag, "size="
    // does not.
    for (std::string_view opening : {"color=", "size="})
        if (tag.size() > opening.size() && tag.substr(0, opening.size()) == opening) return true;
    return false;
}

} // namespace

std::string stripMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                // In "a < b <i>x</i>" the first '<' pairs with the '>' of "<i>". The candidate " b
                // <i" holds another '<', so the first stays as text and the scan goes on one
                // character, finding "<i>" later; the result is "a < b x".
                if (tag.find('<') == std::string_view::npos && isKnownTag(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

std::string TextLabel::shownText() const {
    return rich ? stripMarkup(text) : text;
}

template <> struct FieldCodec<TextAlignment> {
    // A value that is not a string is treated like an unknown word: it reports an error and leaves
    // `out` as it was.
    static void load(TextAlignment& out, const Json& j, LoadContext& ctx) {
        std::string s = j.is_string() ? j.get<std::string>() : std::string{};
        if (s == "left")
            out = TextAlignment::Left;
        else if (s == "center")
            out = TextAlignment::Center;
        else if (s == "right")
            out = TextAlignment::Right;
        else
            ctx.error("alignment is \"left\", \"center\" or \"right\"");
    }
    static void copy(const TextAlignment& s, TextAlignment& d, CopyContext&) { d = s; }
};

void TextLabel::describe(Describe<TextLabel>& d) {
    d.field("text", &TextLabel::text);
    d.field("rich", &TextLabel::rich);
    d.field("fontSize", &TextLabel::fontSize);
    d.field("color", &TextLabel::color);
    d.field("alignment", &TextLabel::alignment);
    d.field("raycastTarget", &TextLabel::raycastTarget);
}

} // namespace platform
