// A line of text on a UI rectangle. A rich label keeps its markup tags
// (<b>, <i>, <color=...>, <size=...> and their ends) in `text`; the window
// shows `shownText()`, the text with those tags taken out. Anything else in
// angle brackets is ordinary text.
#pragma once

#include <string>

#include "platform/registry.h"
#include "platform/ui/ui_visual.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

class TextLabel : public UiVisual {
  public:
    std::string text;
    bool rich = true;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;

    // The text as shown: for a rich label, without its known markup tags.
    std::string shownText() const;

    static void describe(Describe<TextLabel>& d);
};

// Takes out the known markup tags; unknown tags stay as they stand.
std::string stripMarkup(const std::string& text);

} // namespace platform
