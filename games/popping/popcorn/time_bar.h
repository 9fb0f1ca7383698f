// The countdown widget: seconds left as "mm:ss" on a label, stopping at
// 00:00, and a bar whose fill shrinks by an equal share every second.
#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace games {

class TimeBar : public platform::Component {
  public:
    float totalTime = 0;
    platform::Handle<platform::TextLabel> txtTimer;
    platform::Handle<platform::Image> timerBar;
    // Called when the countdown reaches 00:00, when set.
    std::function<void()> OnGameOver;

    void onStart() override;
    void onFrame() override;

    // Writes the label; at 00:00 (and for any time below zero) it stops the countdown.
    void UpdateLevelTimer(float totalSeconds);

    bool running() const { return isTimerWork; }

    static void describe(platform::Describe<TimeBar>& d);

  private:
    platform::Routine Bar();
    float curentvalue = 0;
    bool isTimerWork = true;
};

} // namespace games
