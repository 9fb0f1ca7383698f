/*
 * Enters the UI component types in the registry, each under a string that matches its class name.
 */
#include "platform/builtins.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_bindings.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void registerUiComponents() {
    // The string is written out apart from the template argument, so renaming a class does not
    // change the name it is registered under.
    registry().add<Canvas>("Canvas");
    registry().add<UiRect>("UiRect");
    registry().add<Image>("Image");
    registry().add<TextLabel>("TextLabel");
    registry().add<Button>("Button");
    registry().add<PointerBindings>("PointerBindings");
    registry().add<Slider>("Slider");
    registry().add<ScrollBar>("ScrollBar");
    registry().add<ScrollView>("ScrollView");
}

} // namespace platform
