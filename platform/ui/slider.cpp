/*
 * Holds a fitted value and reports its changes. Pointer presses and drags become a value in
 * followPointer() and go through setValue(), which calls the bindings first and then the code
 * listeners.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui/ui_rect.h"

namespace platform {

float Slider::fit(float v) const {
    // std::clamp needs its bounds in order, so a slider with minValue above maxValue, running
    // downwards from left to right, works too.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = fit(v);
    // An unchanged fitted value notifies nobody, so a listener that sets the same value again does
    // not recurse.
    if (v == value_) return;
    value_ = v;
    for (std::size_t i = 0; i < onValueChanged.size(); ++i) {
        // The argument is filled in on a copy; the stored binding stays without one and receives
        // the new value next time too.
        Binding b = onValueChanged.at(i);
        if (!hasValue(b.argument)) b.argument = v;
        Engine::current().guard(this, "onValueChanged", [&] { invoke(b); });
    }
    // Listeners may add or drop listeners; run over a copy.
    auto listeners = listeners_;
    // The owner is looked up just before its call, so one gone by then is skipped.
    for (auto& l : listeners)
        if (Component* owner = l.owner.get())
            Engine::current().guard(owner, "slider listener", [&] { l.call(v); });
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
}

void Slider::addListener(Component& owner, std::function<void(float)> listener) {
    listeners_.push_back({owner.handle(), std::move(listener)});
}

void Slider::removeListeners(const Component& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner.get() == &owner; });
}

void Slider::onCreate() {
    // The described field bypasses setValue(), so the value is fitted here, without notifying.
    value_ = fit(value_);
}

void Slider::followPointer(Vec2 pixel) {
    auto rect = uiScreenRect(object());
    if (!rect || rect->size().x <= 0) return;
    // On a track 200 pixels wide, 50 pixels from the left gives t = 0.25: 2.5 in a range of 0 to
    // 10, or 3 with wholeNumbers.
    float t = clamp01((pixel.x - rect->min.x) / rect->size().x);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::uiPointerDown(Vec2 pixel) {
    followPointer(pixel);
}
void Slider::uiPointerDrag(Vec2 pixel, Vec2) {
    followPointer(pixel);
}

void Slider::describe(Describe<Slider>& d) {
    d.field("interactable", &Slider::interactable);
    d.field("min", &Slider::minValue);
    d.field("max", &Slider::maxValue);
    d.field("value", &Slider::value_);
    d.field("wholeNumbers", &Slider::wholeNumbers);
    d.field("onValueChanged", &Slider::onValueChanged);
}

} // namespace platform
