// The scene's event bus, the end screen that hears it, the replay and home
// buttons and the level label.
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/ui/text_label.h"
#include "shell/buttons_system.h"
#include "shell/event_manager.h"
#include "shell/level_updater.h"
#include "shell/ui_final_screen.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

namespace {

// Records the order in which its operations hear events.
class Ear : public Component {
  public:
    // Points to the fixture's list, which all ears share, so the list shows their common order. It
    // must be set before Hear or Leave runs; ear() does that while making the component.
    std::vector<std::string>* heard = nullptr;
    std::string label;
    void Hear() { heard->push_back(label); }
    // Removes the "Hear" registration, not its own, so it can be raised again. The listener built
    // here is a new one, which the bus matches by equality.
    void Leave() {
        heard->push_back(label + " leaves");
        EventManager::StopListening("Ping", EventListener(*this, "Hear"));
    }
    // Listeners name their operation by text, so a name given to EventListener must be one listed
    // here.
    static void describe(Describe<Ear>& d) { d.op("Hear", &Ear::Hear).op("Leave", &Ear::Leave); }
};

struct EventBusTest : ShellTest {
    EventBusTest() { registry().add<Ear>("Ear"); }
    Ear& ear(const std::string& label) {
        return make<Ear>(label, [&](Ear& e) {
            e.heard = &heard;
            e.label = label;
        });
    }
    std::vector<std::string> heard;
};

// The end-screen canvas as the stored end-screen template lays it out.
struct EndScreen {
    // The pointers own nothing: the objects belong to the engine that created them.
    UIFinalScreen* screen;
    SceneObject* win;
    SceneObject* loss;
};

EndScreen placeEndScreen(Engine& engine) {
    SceneObject& canvas = engine.createObject("UiCanvas");
    // The canvas stays off while it is put together, so that the screen component does not go live
    // before both of its panels are set. Switching it on is therefore the last step.
    canvas.setActive(false);
    SceneObject& win = engine.createObject("Win", &canvas);
    win.add<Animator>();
    win.setActive(false);
    SceneObject& loss = engine.createObject("Loss", &canvas);
    loss.add<Animator>();
    loss.setActive(false);
    auto& screen = canvas.add<UIFinalScreen>();
    screen.FinalWinScreen = win.handle();
    screen.LossScreen = loss.handle();
    canvas.setActive(true);
    return {&screen, &win, &loss};
}

} // namespace

TEST_F(EventBusTest, WithoutABusStartAndTriggerLogEveryCallAndStopIsSilent) {
    Ear& e = ear("a");
    EventManager::StartListening("Ping", EventListener(e, "Hear"));
    EventManager::TriggerEvent("Ping");
    EventManager::StopListening("Ping", EventListener(e, "Hear"));
    // One error comes from the start and one from the trigger; the stop adds none.
    EXPECT_EQ(engine.trace().count("error", "needs to be one active EventManager"), 2u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventBusTest, ListenersHearInOrderAndAreRemovedByAnEqualNewListener) {
    make<EventManager>("Bus");
    Ear& a = ear("a");
    Ear& b = ear("b");
    EventManager::StartListening("Ping", EventListener(a, "Hear"));
    EventManager::StartListening("Ping", EventListener(b, "Hear"));
    EventManager::StartListening("Other", EventListener(a, "Hear"));
    EventManager::TriggerEvent("Ping");
    EventManager::TriggerEvent("Nobody"); // unknown names do nothing
    EventManager::TriggerEvent("ping");   // names are case-sensitive
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

    EventManager::StopListening("Ping", EventListener(a, "Hear"));
    // b is registered with "Hear", so the same component with another operation is no match. Both
    // parts have to agree for a removal.
    EventManager::StopListening("Ping", EventListener(b, "Leave")); // not registered: no change
    EventManager::StopListening("Absent", EventListener(b, "Hear"));
    heard.clear();
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(engine.trace().has("error"));
}

TEST_F(EventBusTest, AListenerThatLeavesDuringARaiseDoesNotStopTheOthers) {
    make<EventManager>("Bus");
    Ear& a = ear("a");
    Ear& b = ear("b");
    EventManager::StartListening("Ping", EventListener(a, "Leave"));
    EventManager::StartListening("Ping", EventListener(a, "Hear"));
    EventManager::StartListening("Ping", EventListener(b, "Hear"));
    EventManager::TriggerEvent("Ping");
    // "a" is still heard although the first listener has just removed it: a raise goes through the
    // listeners it began with. The removal shows in the next raise, where "a leaves" is followed
    // directly by "b".
    EXPECT_EQ(heard, (std::vector<std::string>{"a leaves", "a", "b"}));
    heard.clear();
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"a leaves", "b"}));
}

TEST_F(EventBusTest, TheFirstBusFoundServesTheSceneAndADestroyedListenerIsSkipped) {
    auto& first = make<EventManager>("Bus1");
    // A second bus in the scene changes nothing: the first one found keeps serving, also after the
    // step below.
    make<EventManager>("Bus2");
    EXPECT_EQ(EventManager::instance(), &first);
    Ear& gone = ear("gone");
    Ear& b = ear("b");
    EventManager::StartListening("Ping", EventListener(gone, "Hear"));
    EventManager::StartListening("Ping", EventListener(b, "Hear"));
    // The listener is destroyed without being unregistered, so the raise has to pass over its
    // entry and still reach b.
    destroy(gone.object());
    engine.step();
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_EQ(EventManager::instance(), &first);
}

TEST_F(EventBusTest, EachSceneLoadFindsThatScenesOwnBus) {
    auto source = std::make_unique<ShellSceneSource>();
    for (const char* name : {"One", "Two"})
        source->add(name,
                    [](Scene& s) { s.adopt(std::make_unique<SceneObject>("Bus")).add<EventManager>(); });
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("One"));
    // This registration sits on the bus of "One". The raise after the second load reaches b alone,
    // so listeners do not move on to the next scene's bus.
    EventManager::StartListening("Ping", EventListener(ear("a"), "Hear"));
    ASSERT_TRUE(engine.loadSceneNow("Two"));
    EventManager::StartListening("Ping", EventListener(ear("b"), "Hear"));
    ASSERT_NE(EventManager::instance(), nullptr);
    EXPECT_EQ(EventManager::instance()->object().scene()->name(), "Two");
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

struct EndScreenTest : ShellTest {
    EndScreenTest() {
        // The bus comes first because the screen registers with it when it starts; with no bus,
        // registering would log an error and have no effect.
        make<EventManager>("Bus");
        end = placeEndScreen(engine);
    }
    EndScreen end;
};

TEST_F(EndScreenTest, ARaiseBeforeTheScreenStartedIsLost) {
    // The screen has not started yet, so nobody is registered. The bus does not store the event,
    // and the later start does not catch up on it.
    EventManager::TriggerEvent("ShowMyScreen");
    engine.step(); // the screen registers at its start
    EXPECT_FALSE(end.win->activeSelf());
    EXPECT_FALSE(engine.trace().has("anim"));
}

TEST_F(EndScreenTest, AWinRaisedEveryFrameShowsThePanelAndFiresShowEveryFrame) {
    engine.step();
    for (int i = 0; i < 5; ++i) {
        EventManager::TriggerEvent("ShowMyScreen");
        // Synchronous: when the raise returns the panel is up and the trigger fired.
        EXPECT_TRUE(end.win->activeSelf());
        engine.step();
    }
    EXPECT_EQ(engine.trace().count("anim", "UiCanvas/Win Show"), 5u);
    // The five frames last about 0.083 s, far less than 0.7 s, so the routines of all five raises
    // are still running side by side.
    EXPECT_EQ(engine.routineCount(end.screen), 5); // each lives 0.7 s
    EXPECT_FALSE(end.loss->activeSelf());
    // Another 0.7 s outlasts even the youngest routine. The panel stays up when they end.
    engine.runFor(0.7);
    EXPECT_EQ(engine.routineCount(end.screen), 0);
    EXPECT_TRUE(end.win->activeSelf());
}

TEST_F(EndScreenTest, AWinThenALossLeavesBothPanelsUp) {
    engine.step();
    EventManager::TriggerEvent("ShowMyScreen");
    // Showing one panel does not hide the other, and both triggers fire in the order of the
    // raises.
    EventManager::TriggerEvent("ShowLostScreen");
    EXPECT_TRUE(end.win->activeSelf());
    EXPECT_TRUE(end.loss->activeSelf());
    EXPECT_EQ(texts("anim"), (std::vector<std::string>{"UiCanvas/Win Show", "UiCanvas/Loss Show"}));
}

TEST_F(EndScreenTest, DisablingTheScreenUnregistersItForGood) {
    engine.step();
    // Switching off removes the registrations. They are made at the start, which does not run
    // again when the canvas is switched back on, so the raise below finds no listener.
    end.screen->object().setActive(false);
    end.screen->object().setActive(true);
    engine.step();
    EventManager::TriggerEvent("ShowMyScreen");
    EXPECT_FALSE(end.win->activeSelf());
}

TEST_F(ShellTest, ReplayReloadsTheActiveSceneAndHomeLoadsTheSelectionScreen) {
    auto source = std::make_unique<ShellSceneSource>();
    source->add("menu", [](Scene&) {});
    source->add("selectionscreen", [](Scene&) {});
    source->add("game", [](Scene& s) {
        auto o = std::make_unique<SceneObject>("UiCanvas");
        o->add<ButtonsSystem>();
        s.adopt(std::move(o));
    });
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("game"));
    engine.step();
    find("UiCanvas")->need<ButtonsSystem>().Replay();
    engine.step();
    // One line is from the first load and one from the replay, which shows that the scene was
    // really loaded a second time.
    EXPECT_EQ(texts("scene"), (std::vector<std::string>{"game 2", "game 2"}));
    // The canvas is looked up again because the reload has built the scene anew; a reference kept
    // from before would point to the old object.
    find("UiCanvas")->need<ButtonsSystem>().Home();
    engine.step();
    EXPECT_EQ(activeScene().name(), "selectionscreen");
}

TEST_F(ShellTest, LevelLabelShowsTheStoredLevelOrOneForZero) {
    struct Case {
        std::optional<int> stored;
        const char* shown;
    };
    // The case without a stored value must come first, since what a case writes stays for the next
    // ones. A missing level and zero both show 1, while -3 appears as it is.
    for (const Case& c : {Case{std::nullopt, "Level : 1"}, Case{0, "Level : 1"}, Case{7, "Level : 7"},
                          Case{-3, "Level : -3"}}) {
        if (c.stored) Store::setInt("NailArtLevel", *c.stored);
        auto& label = make<TextLabel>("Label");
        // The label is switched off so that the updater gets its key before it goes live and reads
        // the store.
        label.object().setActive(false);
        label.object().add<LevelUpdater>().prefabName = "NailArtLevel";
        label.object().setActive(true);
        engine.step();
        EXPECT_EQ(label.text, c.shown);
        destroy(label.object());
    }
}
