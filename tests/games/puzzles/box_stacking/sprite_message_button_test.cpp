// The sprite message button on a small fixture: a unit box before the camera
// with the button on it, a receiver of its message, and touches injected on
// and off the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components.h"
#include "games/puzzles/box_stacking/sprite_message_button.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_set.h"
#include "platform/render/sprite_set_camera.h"

namespace {

using games::SpriteMessageButton;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// Keeps every message it receives, as text or as the object sent.
class MessageLog : public platform::Component {
  public:
    std::vector<std::string> texts;
    std::vector<platform::Handle<SceneObject>> objects;
    long lastFrame = -1;
    void Text(std::string text) {
        texts.push_back(std::move(text));
        lastFrame = platform::Time::frame();
    }
    void Object(platform::Handle<SceneObject> o) { objects.push_back(o); }
    static void describe(platform::Describe<MessageLog>& d) {
        d.op("Text", &MessageLog::Text).op("Object", &MessageLog::Object);
    }
};

class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        app::registerAllComponents();
        platform::registry().add<MessageLog>("TestMessageLog");
        engine.newScene("Buttons");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.add<platform::Camera>();
        down.name = "down";
        up.name = "up";
        pressed.name = "pressed";
        log = &engine.createObject("Target").add<MessageLog>();
    }

    // The button on a unit box at the origin, sending "Text" with "7".
    SpriteMessageButton& makeButton(float targetScale = 1.1f) {
        SceneObject& o = engine.createObject("Button");
        o.add<platform::BoxCollider>();
        auto& b = o.add<SpriteMessageButton>();
        b.buttonDownSound = &down;
        b.buttonUpSound = &up;
        b.buttonPressedSound = &pressed;
        b.targetObject = log->object().handle();
        b.messageName = "Text";
        b.messageParam = "7";
        b.targetScale = targetScale;
        for (auto* event :
             {&b.ButtonDownEvent, &b.ButtonUpEvent, &b.ButtonAutoFireEvent, &b.ButtonPressedEvent})
            event->add([this, event, &b](SpriteMessageButton&) {
                events.push_back(event == &b.ButtonDownEvent       ? "down"
                                 : event == &b.ButtonUpEvent       ? "up"
                                 : event == &b.ButtonAutoFireEvent ? "autofire"
                                                                   : "pressed");
            });
        engine.step(); // its start
        return b;
    }

    Vec2 on() { return screenOf({0, 0, 0}); }
    Vec2 off() { return screenOf({3, 0, 0}); }
    Vec2 screenOf(Vec3 world) {
        Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto* l : engine.trace().find("sound"))
            out.push_back(l->text.substr(l->text.rfind(' ') + 1));
        return out;
    }
    int autofires() { return static_cast<int>(std::count(events.begin(), events.end(), "autofire")); }
    // A press and a release on the button, then frames until the hold is surely over.
    void tapOn() {
        engine.input().press(on());
        engine.step();
        engine.input().release();
        engine.run(40);
    }

    platform::Engine engine;
    platform::Camera* camera = nullptr;
    platform::AudioClip down, up, pressed;
    MessageLog* log = nullptr;
    std::vector<std::string> events;
};

TEST_F(ButtonTest, ATapSendsTheMessageAndRaisesItsEventsWhileTheBoxGrowsAndShrinks) {
    auto& b = makeButton();
    Vec3 size = b.transform().localScale();
    engine.input().press(on());
    engine.step();
    engine.input().release();
    engine.run(2);
    EXPECT_TRUE(b.pressing());
    EXPECT_GT(b.transform().localScale().x, size.x);
    engine.run(30);
    EXPECT_EQ(log->texts, std::vector<std::string>{"7"});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"down", "pressed"}));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "pressed"}));
    EXPECT_EQ(b.transform().localScale(), size);
}

// With no scaling each action runs in the frame it is reached: the release
// is seen in the frame after the press, and the message goes out then; each
// scale change of 0.05 s adds three frames at 60 a second.
TEST_F(ButtonTest, TheScaleChangesDelayTheMessageAndAScaleOfOneDoesNot) {
    for (float scale : {1.0f, 1.1f}) {
        SCOPED_TRACE(scale);
        engine.newScene("Buttons");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.add<platform::Camera>();
        log = &engine.createObject("Target").add<MessageLog>();
        events.clear();
        makeButton(scale);
        engine.input().press(on());
        engine.step();
        long pressFrame = platform::Time::frame();
        engine.input().release();
        engine.run(12);
        ASSERT_EQ(log->texts.size(), 1u);
        EXPECT_EQ(log->lastFrame - pressFrame, scale == 1 ? 1 : 6);
        EXPECT_EQ(autofires(), scale == 1 ? 1 : 0) << "the held frame of an unscaled press fires once";
    }
}

TEST_F(ButtonTest, SlidingOffSendsNothingAndSlidingBackPressesAgain) {
    auto& b = makeButton();
    engine.input().press(on());
    engine.run(6);
    engine.input().moveTo(off());
    engine.run(6);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(events.front(), "down");
    EXPECT_EQ(events.back(), "up");
    EXPECT_EQ(autofires() + 2, static_cast<int>(events.size())) << "held on the button, it fires";

    // Back on: the down sound again, then the auto-fire event every frame while it stays.
    engine.input().moveTo(on());
    engine.run(4);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"down", "up", "down"}));
    int fired = autofires();
    EXPECT_GE(fired, 1);
    engine.run(5);
    EXPECT_EQ(autofires(), fired + 5);

    // Off again and released there: no message, no pressed sound, and the button is free at once.
    engine.input().moveTo(off());
    engine.run(6);
    engine.input().release();
    engine.step();
    engine.step();
    EXPECT_TRUE(log->texts.empty());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"down", "up", "down", "up"}));
    EXPECT_FALSE(b.pressing());
    tapOn();
    EXPECT_EQ(log->texts.size(), 1u);
}

TEST_F(ButtonTest, MinusOneSendsTheButtonsOwnObject) {
    auto& b = makeButton();
    b.messageName = "Object";
    b.messageParam = "-1";
    tapOn();
    ASSERT_EQ(log->objects.size(), 1u);
    EXPECT_EQ(log->objects[0].get(), &b.object());
    EXPECT_TRUE(log->texts.empty());
}

TEST_F(ButtonTest, AMessageWithoutAReceiverIsAnErrorLineAndNoTargetSendsNothing) {
    auto& b = makeButton();
    b.messageName = "Nobody";
    tapOn();
    EXPECT_TRUE(engine.trace().has("error", "message Nobody to Target has no receiver"));
    b.targetObject = {};
    tapOn();
    EXPECT_EQ(engine.trace().count("error"), 1u);
    EXPECT_EQ(sounds().size(), 4u) << "both presses sound";
}

TEST_F(ButtonTest, ATapWithinTheHoldIsIgnored) {
    auto& b = makeButton();
    engine.input().press(on());
    engine.step();
    engine.input().release();
    engine.run(7);
    ASSERT_EQ(log->texts.size(), 1u);
    // 0.1 s after the release actions: ignored, without a sound.
    engine.run(5);
    engine.input().press(on());
    engine.step();
    engine.input().release();
    engine.run(8);
    EXPECT_EQ(log->texts.size(), 1u);
    EXPECT_EQ(sounds().size(), 2u);
    EXPECT_TRUE(b.pressing());
    // Once the 0.3 s of real time have passed the button takes presses again.
    engine.run(10);
    EXPECT_FALSE(b.pressing());
    tapOn();
    EXPECT_EQ(log->texts.size(), 2u);
}

TEST_F(ButtonTest, TheHoldIsRealTimeWhateverTheTimeScale) {
    auto& b = makeButton();
    platform::Time::setScale(0.1f);
    tapOn();
    EXPECT_EQ(log->texts.size(), 1u);
    EXPECT_FALSE(b.pressing());
    platform::Time::setScale(1);
}

TEST_F(ButtonTest, ATouchBehindAnotherColliderOrMovingOntoTheButtonPressesNothing) {
    makeButton();
    SceneObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0, 0, -3});
    wall.add<platform::BoxCollider>();
    tapOn();
    EXPECT_TRUE(log->texts.empty());
    EXPECT_TRUE(sounds().empty());
    platform::destroy(wall);
    engine.step();

    engine.input().press(off());
    engine.run(3);
    engine.input().moveTo(on());
    engine.run(3);
    engine.input().release();
    engine.run(30);
    EXPECT_TRUE(log->texts.empty());
    EXPECT_TRUE(sounds().empty());
}

// Of two touches beginning together, the first in the touch list that passes
// the tests owns the press; only its release ends it.
TEST_F(ButtonTest, OnlyTheFirstBeganTouchOnTheButtonPressesIt) {
    struct Case {
        const char* name;
        bool firstOn;
        int owner;
    };
    for (Case c : {Case{"both on the button", true, 0}, Case{"the first one misses", false, 1}}) {
        SCOPED_TRACE(c.name);
        auto& b = makeButton(1);
        log->texts.clear();
        engine.input().press(c.firstOn ? on() : off(), 0);
        engine.input().press(screenOf({0.3f, 0.3f, 0}), 1);
        engine.run(3);
        engine.input().release(1 - c.owner);
        engine.run(3);
        EXPECT_TRUE(log->texts.empty()) << "the other finger's release ends nothing";
        EXPECT_TRUE(b.pressing());
        engine.input().release(c.owner);
        engine.run(2);
        EXPECT_EQ(log->texts.size(), 1u);
        engine.run(30);
        platform::destroy(b.object());
        engine.step();
    }
}

TEST_F(ButtonTest, WithMultiTouchOffTheMouseButtonPresses) {
    auto& b = makeButton(1);
    engine.input().setMultiTouchEnabled(false);
    engine.input().press(on());
    engine.step();
    EXPECT_TRUE(b.pressing());
    engine.input().release();
    engine.step();
    EXPECT_EQ(log->texts.size(), 1u);
}

TEST_F(ButtonTest, SwitchedOffItStartsNoPressAndSwitchedOnItIsFreeAgain) {
    auto& b = makeButton();
    b.setEnabled(false);
    tapOn();
    EXPECT_TRUE(log->texts.empty());

    // A press under way goes on to its end while the button is off.
    b.setEnabled(true);
    engine.input().press(on());
    engine.step();
    b.setEnabled(false);
    engine.input().release();
    engine.run(8);
    EXPECT_EQ(log->texts.size(), 1u);
    EXPECT_TRUE(b.pressing());
    b.setEnabled(true);
    EXPECT_FALSE(b.pressing()) << "switching it on clears the hold";
}

// At start: the camera is the nearest one up the parents, else the sprite
// toolkit's, else the main one; a button without a collider gets a box of its
// shape 0.2 deep, and one with sounds an audio source.
TEST_F(ButtonTest, AtStartItFindsItsCameraColliderAndAudioSource) {
    SceneObject& toolkit = engine.createObject("Toolkit Camera");
    auto& toolkitCamera = toolkit.add<platform::Camera>();
    toolkit.add<platform::SpriteSetCamera>();
    SceneObject& holder = engine.createObject("Holder");
    auto& holderCamera = holder.add<platform::Camera>();

    SceneObject& underHolder = engine.createObject("Under", &engine.createObject("Middle", &holder));
    auto& first = underHolder.add<SpriteMessageButton>();
    SceneObject& loose = engine.createObject("Loose");
    auto& second = loose.add<SpriteMessageButton>();
    engine.step();
    EXPECT_EQ(first.viewCamera.get(), &holderCamera);
    EXPECT_EQ(second.viewCamera.get(), &toolkitCamera);
    platform::destroy(toolkit);
    engine.step();
    auto& third = engine.createObject("Third").add<SpriteMessageButton>();
    engine.step();
    EXPECT_EQ(third.viewCamera.get(), camera);

    platform::Sprite card;
    card.rect = {0, 0, 300, 100};
    SceneObject& withSprite = engine.createObject("Card");
    auto& cardSprites = withSprite.add<platform::SpriteSet>();
    cardSprites.sprites = {&card};
    cardSprites.setSprite(0);
    auto& cardButton = withSprite.add<SpriteMessageButton>();
    cardButton.buttonDownSound = &down;
    engine.step();
    auto* box = withSprite.get<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vec3{3, 1, 0.2f}));
    auto* source = withSprite.get<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->playOnStart);
    EXPECT_EQ(loose.get<platform::AudioSource>(), nullptr) << "no sound, no source";
}

// The sprite follows the press: down while held, the pressed one at the
// release, up once the hold is over; a name the set lacks is -1 and skipped.
TEST_F(ButtonTest, TheSpriteShowsTheDownPressedAndUpSprites) {
    platform::Sprite upSprite, downSprite;
    upSprite.name = "button_up";
    downSprite.name = "button_down";
    SceneObject& o = engine.createObject("Button");
    o.add<platform::BoxCollider>();
    auto& set = o.add<platform::SpriteSet>();
    set.sprites = {&upSprite, &downSprite};
    auto& b = o.add<SpriteMessageButton>();
    b.buttonPressedSprite = "button_pressed";
    engine.step();
    EXPECT_EQ(b.buttonDownId(), 1);
    EXPECT_EQ(b.buttonUpId(), 0);
    EXPECT_EQ(b.buttonPressedId(), -1);

    engine.input().press(on());
    engine.run(5);
    EXPECT_EQ(set.sprite, &downSprite);
    engine.input().release();
    engine.run(8);
    EXPECT_EQ(set.sprite, &downSprite) << "no pressed sprite: the down one stays through the hold";
    engine.run(20);
    EXPECT_EQ(set.sprite, &upSprite);

    b.buttonDownSprite = "";
    b.UpdateSpriteIds();
    EXPECT_EQ(b.buttonDownId(), -1);
}

} // namespace
