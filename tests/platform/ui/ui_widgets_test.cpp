// Images, text labels, sliders, scroll bars and the scroll view: their values,
// their listeners and how they follow the pointer.
#include <gtest/gtest.h>

#include "platform/tween/scene_json.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "ui_fixture.h"

using namespace platform;
using Calls = std::vector<std::string>;

namespace {

// The tests share the fixture's engine, canvas and probe. Bound operations leave their text in
// probe->calls, and press, moveTo and release drive one pointer in screen pixels, with y growing
// upwards.
struct UiWidgets : ::testing::Test, testing_support::UiFixture {};

TEST_F(UiWidgets, FillAmountStaysWithinZeroAndOne) {
    auto& img = element("Bar", {0, 0}, {100, 10}).need<Image>();
    for (auto [set, want] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}}) {
        img.setFillAmount(set);
        EXPECT_FLOAT_EQ(img.fillAmount(), want) << set;
    }
    // Filling by steps stops at the end.
    img.setFillAmount(0.9f);
    for (int i = 0; i < 5; ++i)
        img.setFillAmount(img.fillAmount() + 0.4f * (1.0f / 60));
    // The five small steps above bring 0.9 to about 0.933, still inside the range. This one asks
    // for about 1.433, so it is the step that meets the limit.
    img.setFillAmount(img.fillAmount() + 0.5f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);

    testing_support::SceneJson json;
    // Loading goes through the same limit as the setter, so 2.5 reads back as 1. The last two hex
    // digits of the colour are its alpha: 80 is 128 of 255.
    json.load(img, {{"fillAmount", 2.5}, {"color", "#FF000080"}});
    EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(img.color.a, 128.0f / 255);
}

TEST_F(UiWidgets, RichLabelsKeepTheirTagsAndShowThemWithoutKnownOnes) {
    struct Case {
        const char* text;
        bool rich;
        const char* shown;
    };
    // Known tags vanish from the shown text, while an unknown tag, a doubled bracket and an
    // unclosed "<b" stay as typed. With rich off even a known tag is plain text.
    const Case cases[] = {
        {"Level : 3", true, "Level : 3"},
        {"<color=#ff0000>Level</color> <b>3</b>", true, "Level 3"},
        {"<size=40><i>Go</i></size>", true, "Go"},
        {"<<Tap to Add Iced Tea>>", true, "<<Tap to Add Iced Tea>>"},
        {"<wave>hi</wave> <b", true, "<wave>hi</wave> <b"},
        {"<b>plain</b>", false, "<b>plain</b>"},
    };
    auto& label = engine.createObject("Label", &canvas->object()).add<TextLabel>();
    for (const auto& c : cases) {
        label.text = c.text;
        label.rich = c.rich;
        EXPECT_EQ(label.shownText(), c.shown) << c.text;
        // Working out the shown text must leave the stored text as it was set, tags included.
        EXPECT_EQ(label.text, c.text);
    }
}

struct SliderCase : UiWidgets {
    Slider& slider(Vec2 corner = {100, 100}) {
        auto& o = element("Slider", corner, {400, 40});
        return o.add<Slider>();
    }
};

TEST_F(SliderCase, SetValueClampsRoundsAndNotifiesOnChangeOnly) {
    auto& s = slider();
    std::vector<float> seen;
    s.addListener(*probe, [&](float v) { seen.push_back(v); });
    s.minValue = 0;
    s.maxValue = 10;
    s.setValue(4.25f);
    s.setValue(4.25f); // no change, no call
    s.setValue(12);
    // The value is 10 at this point, and turning rounding on adds no call to the list. From here
    // 6.6 becomes 7, and -3 is held at the minimum, 0.
    s.wholeNumbers = true;
    s.setValue(6.6f);
    s.setValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{4.25f, 10, 7, 0}));
    EXPECT_FLOAT_EQ(s.value(), 0);
}

TEST_F(SliderCase, BindingsGetTheNewValueUnlessTheyCarryTheirOwn) {
    auto& s = slider();
    s.onValueChanged.push_back(bind("Level"));
    // This binding carries its own argument, so it passes 5 whatever the slider holds, while the
    // one above receives the new 0.5.
    s.onValueChanged.push_back(bind("Take", 5));
    s.setValue(0.5f);
    EXPECT_EQ(probe->calls, (Calls{"Level 0.500000", "Take 5"}));
}

TEST_F(SliderCase, ListenersEndWithTheirOwner) {
    auto& s = slider();
    auto& owner = engine.createObject("Leaf").add<testing_support::UiProbe>();
    int calls = 0;
    s.addListener(owner, [&](float) { ++calls; });
    s.setValue(0.2f);
    engine.destroy(owner.object());
    engine.step();
    // Going from 0.2 to 0.4 is a real change that would reach a living listener, so the count of 1
    // shows that the listener went with its owner.
    s.setValue(0.4f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SliderCase, DraggingTheHandleFollowsThePointer) {
    auto& s = slider({100, 100}); // 400 pixels wide
    std::vector<float> seen;
    s.addListener(*probe, [&](float v) { seen.push_back(v); });
    // The press alone sets the value, before any move: (200 - 100) / 400 = 0.25.
    press({200, 120});
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    // Once held, the horizontal position alone decides: (400 - 100) / 400 = 0.75, although y 500
    // is far above the slider.
    moveTo({400, 500}); // off the slider, still held
    EXPECT_FLOAT_EQ(s.value(), 0.75f);
    moveTo({900, 120});
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    release();
    moveTo({100, 120}); // hover after the release changes nothing
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    // A press at x 150 would give 0.125 on a live slider, so a value still at 1 shows that the
    // press was ignored.
    s.interactable = false;
    press({150, 120});
    release();
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

TEST_F(UiWidgets, ScrollBarKeepsItsValueWithinZeroAndOne) {
    auto& bar = element("Bar", {1000, 0}, {40, 1000}).add<ScrollBar>();
    bar.vertical = true;
    bar.setSize(0.5f);
    bar.setValue(1.4f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    // The selection screen's step: 0.01 down per frame.
    bar.setValue(0.5f);
    int frames = 0;
    // Forty steps of 0.01 from 0.5 nominally reach 0.1, yet 41 are counted. The comparison is made
    // in double, and the float left after forty steps is not yet below 0.1.
    while (bar.value() > 0 && !(static_cast<double>(bar.value()) < 0.1)) {
        bar.setValue(bar.value() - 0.01f);
        ++frames;
    }
    EXPECT_EQ(frames, 41);

    // Dragging the handle: the 500 free pixels of the track span the range.
    bar.setValue(0.5f);
    // At value 0.5 the handle covers y 250 to 750, so this press grabs it. Moving 100 of the 500
    // free pixels adds 0.2 and gives 0.7.
    press({1020, 500});
    moveTo({1020, 600});
    EXPECT_NEAR(bar.value(), 0.7f, 1e-5);
    moveTo({1020, 0});
    EXPECT_FLOAT_EQ(bar.value(), 0);
    release();
}

TEST_F(UiWidgets, ScrollViewPlacesItsContentByTheScrollBar) {
    auto& view = element("View", {0, 0}, {1080, 1000}).add<ScrollView>();
    auto& list = element("List", {0, 0}, {1080, 3000}, &view.object());
    auto& bar = element("Bar", {1040, 0}, {40, 1000}).add<ScrollBar>();
    bar.vertical = true;
    view.content = list.handle();
    view.verticalScrollBar = bar.handleAs<ScrollBar>();

    bar.setValue(1);
    engine.step();
    EXPECT_FLOAT_EQ(uiScreenRect(list)->max.y, 1000) << "top end shown";
    // The bar's size is the visible share of the content, 1000 of 3000 pixels, and is set by the
    // view during a step.
    EXPECT_NEAR(bar.size(), 1.0f / 3, 1e-6);
    bar.setValue(0);
    engine.step();
    EXPECT_FLOAT_EQ(uiScreenRect(list)->min.y, 0) << "bottom end shown";

    // Dragging the list up by 500 pixels shows what lies below: a quarter of the range.
    bar.setValue(1);
    engine.step();
    press({500, 300});
    // The list is 2000 pixels taller than the view, so 500 pixels are 0.25 of the range. The value
    // falls from 1 to 0.75 and the list's top rises from 1000 to 1500.
    moveTo({500, 800});
    release();
    EXPECT_NEAR(bar.value(), 0.75f, 1e-5);
    EXPECT_NEAR(uiScreenRect(list)->max.y, 1500, 1e-3);
}

TEST_F(UiWidgets, ADragAcrossAScrollViewIsNoClickOnItsTiles) {
    auto& view = element("View", {0, 0}, {1080, 1000}).add<ScrollView>();
    auto& list = element("List", {0, 0}, {1080, 3000}, &view.object());
    auto& bar = engine.createObject("Bar").add<ScrollBar>();
    view.content = list.handle();
    view.verticalScrollBar = bar.handleAs<ScrollBar>();
    auto& tile = element("Tile", {0, 0}, {1080, 300}, &list).add<Button>();
    tile.onPress.push_back(bind("Ping"));
    // At 0 the list's lower edge meets the view's, which puts the 300 pixel tile under a pointer
    // at y 100.
    bar.setValue(0);
    engine.step();

    press({500, 100});
    // The release at y 160 is still over the tile, so it is the 60 pixel drag, not leaving the
    // tile, that cancels the click.
    moveTo({500, 160});
    release();
    EXPECT_TRUE(probe->calls.empty());
    tap({500, 100});
    EXPECT_EQ(probe->calls, (Calls{"Ping"}));
}

} // namespace
