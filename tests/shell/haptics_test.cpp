// The haptics service and the haptic helpers over the haptics stand-in.
#include <gtest/gtest.h>

#include "platform/standins/haptics_library.h"
#include "shell/add_vibrations.h"
#include "shell/vibration_manager.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

// Each test drives the haptics calls and then reads back the trace lines they leave, of kind
// "haptic" and "log", through the fixture's texts(). The AddVibrations helpers are static and
// called directly, while the service is reached through VibrationManager::Instance(), which
// answers with or without a placed object. Trace lines pile up within a test, so a test that
// compares separate calls clears the trace between them.
TEST_F(ShellTest, VibrateHapticMapsCodesOneToSevenAndOnlyLogsTheRest) {
    struct Case {
        int code;
        const char* preset; // null: no haptic
    };
    const Case cases[] = {{0, nullptr},          {1, "preset selection"}, {2, "preset success"},
                          {3, "preset warning"}, {4, "preset failure"},   {5, "preset light"},
                          {6, "preset medium"},  {7, "preset heavy"},     {8, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        engine.trace().clear();
        AddVibrations::VibrateHaptic(c.code);
        EXPECT_EQ(texts("log"), (std::vector<std::string>{"VibrateHaptic->" + std::to_string(c.code)}));
        EXPECT_EQ(texts("haptic"), c.preset ? std::vector<std::string>{c.preset} : std::vector<std::string>{})
            << "code " << c.code;
    }
}

TEST_F(ShellTest, VibrateTimeAndTheHelperSelectionDoNothingVibrateLogsAndVibrates) {
    AddVibrations::VibrateTime(20);
    AddVibrations::SelectionVibration();
    EXPECT_TRUE(engine.trace().lines().empty());
    AddVibrations::Vibrate();
    EXPECT_EQ(texts("log"), (std::vector<std::string>{"SimpleVibrate"}));
    EXPECT_EQ(texts("haptic"), (std::vector<std::string>{"vibrate"}));
}

TEST_F(ShellTest, ServicePresetsWorkWithAndWithoutAPlacedService) {
    auto all = [] {
        VibrationManager& v = VibrationManager::Instance();
        v.SoftVibration();
        v.LightVibration();
        v.MediumVibration();
        v.HeavyVibration();
        v.SelectionVibration();
        v.FailureVibration();
        v.TransientHaptic();
        v.PlayAHAP(3);
    };
    all();
    std::vector<std::string> loose = texts("haptic");
    // Eight calls give seven lines, because PlayAHAP leaves no haptic line. The service's
    // SelectionVibration does play its preset, unlike the helper of the same name.
    EXPECT_EQ(loose, (std::vector<std::string>{"preset soft", "preset light", "preset medium", "preset heavy",
                                               "preset selection", "preset failure", "transient 0.5 0.5"}));
    engine.trace().clear();
    auto& placed = make<VibrationManager>("Haptics");
    engine.step();
    EXPECT_EQ(&VibrationManager::Instance(), &placed);
    all();
    EXPECT_EQ(texts("haptic"), loose);
}

TEST_F(ShellTest, APlacedServiceIsKeptAndALaterOneRemovesItself) {
    auto& first = make<VibrationManager>("Haptics");
    engine.step();
    make<VibrationManager>("Haptics2");
    engine.step();
    EXPECT_EQ(&VibrationManager::Instance(), &first);
    // The later service takes its whole object away, not just its component, so the lookup by name
    // finds nothing.
    EXPECT_EQ(find("Haptics2"), nullptr);
    EXPECT_EQ(first.object().scene(), &engine.keptScene());
}

TEST_F(ShellTest, AContinuousHapticRunsUntilItsDurationOrItsStop) {
    HapticsLibrary& lib = HapticsLibrary::get();
    VibrationManager::Instance().ContinueVibaration(0.2f, 0.2f, 2);
    EXPECT_TRUE(lib.continuousPlaying());
    VibrationManager::Instance().StopContinueVibration();
    EXPECT_FALSE(lib.continuousPlaying());
    VibrationManager::Instance().ContinueVibaration(0.2f, 0.2f, 0.5f);
    // The 0.5 s haptic is probed on both sides of its end: still playing after 0.4 s, over after
    // 0.6 s.
    engine.runFor(0.4);
    EXPECT_TRUE(lib.continuousPlaying());
    engine.runFor(0.2);
    EXPECT_FALSE(lib.continuousPlaying());
    VibrationManager::Instance().StopVibration();
    // The second haptic is followed by a single stop line, although it ran out and StopVibration
    // was called as well.
    EXPECT_EQ(texts("haptic"),
              (std::vector<std::string>{"continuous 0.2 0.2 2", "stop", "continuous 0.2 0.2 0.5", "stop"}));
}
